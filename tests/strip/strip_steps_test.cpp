// The computations of the strip sheet's steps, fed the values the sheet keeps after
// the step, give exactly the numbers and verdicts the sheet shows; a computation
// that fails stops where the step stops.
#include "strip/strip_steps.h"

#include <string>

#include "sheet/failure.h"
#include "sheet/numbers.h"
#include "strip/rebar.h"
#include "strip_fixture.h"

namespace fundolo::test {
namespace {

// Drives the sheet through a step, then hands the values it remembered to the matching Compute
// function and compares the results with the memory and the cells. The sheet has to run first,
// because the inputs are read from its memory. Memory is compared for exact equality and cells
// through FormatNumber, so a change in rounding or in the order of operations shows up. The
// failing cases check how far a computation gets: results after the failing one stay unset, just
// as the step leaves its later cells unwritten.
class StripSteps : public StripTest {
 protected:
  ContactPressureInputs pressureInputs() {
    return {mem("StripW"), mem("StripL"), mem("StripB"), mem("StripFe"), mem("StripDf")};
  }
};

TEST_F(StripSteps, ContactPressureIsWhatStepOneShows) {
  struct Case {
    const char *W, *L, *B, *fe, *Df, *verdict;
  };
  // The first case gives 50 / (10 × 0.45) = 11.11, below 25.2, and holds. The second gives 111.11
  // and fails. The last gives 7.77 / (3.33 × 0.31) = 7.53 against 20.5 − 20 × 0.03 = 19.9.
  const Case cases[] = {
      {"50", "1000", "45", "30", "24", "OK"},
      {"500", "1000", "45", "30", "24", "Bを広げる"},
      // σe = 126 / (10 × 0.5) = 25.2 = fe' = 30 − 20 × 0.24: a tie holds.
      {"126", "1000", "50", "30", "24", "OK"},
      {"7.77", "333", "31", "20.5", "3", "OK"},
  };
  for (const Case& k : cases) {
    typeAll({{"Edit1", k.W},
             {"Edit2", k.L},
             {"Edit3", k.B},
             {"Edit4", k.fe},
             {"Edit5", k.Df},
             {"Edit15", "15"}});
    click("Button3");
    EXPECT_TRUE(takeBoxes().empty()) << k.W;
    const ContactPressureResult r = ComputeContactPressure(pressureInputs());
    ASSERT_TRUE(r.sigmaE && r.feEff) << k.W;
    EXPECT_EQ(*r.sigmaE, mem("StripSigmaE")) << k.W;
    EXPECT_EQ(FormatNumber(*r.sigmaE), text("Panel10")) << k.W;
    EXPECT_EQ(*r.feEff, mem("StripFeEff")) << k.W;
    EXPECT_EQ(FormatNumber(*r.feEff), text("Panel13")) << k.W;
    EXPECT_EQ(text("Panel15"), k.verdict) << k.W;
    // The verdict is wrapped in a std::string because == on two char pointers would compare
    // addresses, not text.
    EXPECT_EQ(r.holds, std::string(k.verdict) == "OK") << k.W;
  }
}

TEST_F(StripSteps, ContactPressureOverZeroAreaFailsAsTheStep) {
  typeAll({{"Edit1", "50"}, {"Edit2", "0"}, {"Edit3", "45"}, {"Edit4", "30"}, {"Edit5", "24"}});
  click("Button3");
  const Message box = takeBox();
  const ContactPressureResult r = ComputeContactPressure(pressureInputs());
  EXPECT_FALSE(r.sigmaE);
  // fe' does not depend on the area and could be had as 30 − 20 × 0.24. It stays unset because it
  // comes after σe, and the computation stops there.
  EXPECT_FALSE(r.feEff);
  // Caught by hand instead of with EXPECT_THROW, because the text carried by the exception has to
  // match the box the sheet raised.
  try {
    r.need(r.sigmaE);
    ADD_FAILURE() << "no failure";
  } catch (const StepFailure& f) {
    EXPECT_EQ(box.text, f.boxText());
  }
  // The step wrote the cells before σe and none after it.
  EXPECT_EQ(text("Panel9"), "0.45");
  EXPECT_EQ(text("Panel10"), "");
  EXPECT_EQ(text("Panel13"), "");
}

TEST_F(StripSteps, FootingIsWhatStepTwoShows) {
  struct Case {
    int bar;
    const char *spacing, *cover;
    bool eccentric;
  };
  const Case cases[] = {
      {1, "20", "6", false},
      {0, "15", "-", false},
      {2, "25", "5.5", true},
      {0, "7.5", "6", true},
  };
  for (const Case& k : cases) {
    check("CheckBox5", k.eccentric);
    type("Edit7", k.cover);
    step1();
    choose("ComboBox1", k.bar);
    type("Edit8", k.spacing);
    click("Button1");
    EXPECT_TRUE(takeBoxes().empty()) << k.spacing;

    // The three computations form a chain: the diameter found here goes into the arms, and the
    // steel area, j and M go into the allowable moment. Each result is checked for presence before
    // it is dereferenced.
    const FootingBars bars =
        ComputeFootingBars(strip_rebar::kFooting[k.bar], ParseNumber(k.spacing));
    ASSERT_TRUE(bars.phi && bars.at) << k.spacing;
    EXPECT_EQ(*bars.phi, mem("StripPhi")) << k.spacing;
    EXPECT_EQ(FormatNumber(*bars.at), text("Panel16")) << k.spacing;

    FootingArmInputs in;
    in.B = mem("StripB");
    in.sigmaE = mem("StripSigmaE");
    in.b = mem("StripRiseWidth");
    in.d = mem("StripD");
    in.s = mem("StripCover");
    in.phi = *bars.phi;
    // Taken from the typed text, since a dash is not a number. It selects the short formula with
    // the fixed 7.
    in.coverGiven = CoverGiven(k.cover);
    in.eccentric = k.eccentric;
    const FootingArms arms = ComputeFootingArms(in);
    ASSERT_TRUE(arms.M && arms.j) << k.spacing;
    EXPECT_EQ(*arms.M, mem("StripFootingM")) << k.spacing;
    EXPECT_EQ(FormatNumber(*arms.M), text("Panel19")) << k.spacing;
    EXPECT_EQ(*arms.j, mem("StripJ")) << k.spacing;
    EXPECT_EQ(FormatNumber(*arms.j), text("Panel22")) << k.spacing;

    const FootingAllowable allowable =
        ComputeFootingAllowable(ParseNumber(text("Edit9")), *bars.at, *arms.j, *arms.M);
    ASSERT_TRUE(allowable.Ma) << k.spacing;
    EXPECT_EQ(*allowable.Ma, mem("StripFootingMa")) << k.spacing;
    EXPECT_EQ(FormatNumber(*allowable.Ma), text("Panel26")) << k.spacing;
    EXPECT_EQ(text("Panel28"), allowable.holds ? "OK" : "atを増す") << k.spacing;
  }
}

TEST_F(StripSteps, FootingBarsOverZeroSpacingKeepNoDiameter) {
  // The spacing fails before the diameter is kept: the step leaves φ as it was.
  const FootingBars bars = ComputeFootingBars(strip_rebar::kFooting[2], 0);
  EXPECT_FALSE(bars.phi);
  EXPECT_FALSE(bars.at);
  step1();
  choose("ComboBox1", 2);
  type("Edit8", "0");
  click("Button1");
  EXPECT_EQ(takeBox().text, kMissing);
  // No earlier step ② ran in this test, so 0 is what the memory gives for a value that was never
  // kept.
  EXPECT_EQ(mem("StripPhi"), 0);
  EXPECT_EQ(text("Panel212"), "φ");
  EXPECT_EQ(text("Panel16"), "");
}

TEST_F(StripSteps, TorsionIsWhatStepThreeShows) {
  struct Case {
    const char *left, *leftClear, *right, *rightClear;
  };
  // Both sides, left only, right only (a clear span without its span does not count), and a long
  // pair. That last one gives (3.37 / 3.62)² + (22.5 / 54.51)² = 1.04 on each side, so both ratios
  // fail while the sum 6.74 stays below 12.5.
  const Case cases[] = {
      {"364", "349", "273", "259"},
      {"364", "349", "", ""},
      {"", "300", "455", "440"},
      {"910", "900", "910", "900"},
  };
  for (const Case& k : cases) {
    check("CheckBox5", true);
    step1();
    step2();
    check("CheckBox1", true);
    type("Edit17", "20");
    typeAll({{"Edit43", k.left},
             {"Edit45", k.leftClear},
             {"Edit46", k.right},
             {"Edit47", k.rightClear}});
    step3();
    EXPECT_TRUE(takeBoxes().empty()) << k.left << k.right;

    TorsionInputs in;
    in.leftSpan = mem("StripLeftSpan");
    in.leftClear = mem("StripLeftClear");
    in.rightSpan = mem("StripRightSpan");
    in.rightClear = mem("StripRightClear");
    in.sigmaE = mem("StripSigmaE");
    in.B = mem("StripBeamB");
    in.b = mem("StripBeamWidth");
    in.h = mem("StripBeamH");
    in.fs = mem("StripFs");
    in.Qa = mem("StripQa");
    in.MaMid = mem("StripMaMid");
    const TorsionResult r = ComputeTorsion(in);
    ASSERT_TRUE(r.e && r.mae && r.qaKn && r.me && r.maKn) << k.left << k.right;
    EXPECT_EQ(*r.e, mem("StripEcc"));
    EXPECT_EQ(*r.mae, mem("StripMae"));
    EXPECT_EQ(*r.qaKn, mem("StripQaKn"));
    const struct {
      const TorsionSide& side;
      const char *me, *q, *ratio, *meCell, *qCell, *label;
    } sides[] = {{r.left, "StripMeLeft", "StripQLeft", "StripTorsionLeft", "Panel232", "Panel234",
                  "Label84"},
                 {r.right, "StripMeRight", "StripQRight", "StripTorsionRight", "Panel236",
                  "Panel238", "Label94"}};
    for (const auto& s : sides) {
      // This holds for a side without spans as well: its results are set, and only its cells show
      // a dash. An unset result means the computation stopped early.
      ASSERT_TRUE(s.side.me && s.side.q && s.side.ratio) << s.me;
      EXPECT_EQ(s.side.meKept(), mem(s.me)) << s.me;
      EXPECT_EQ(*s.side.q, mem(s.q)) << s.me;
      EXPECT_EQ(*s.side.ratio, mem(s.ratio)) << s.me;
      if (s.side.hasSpans) {
        EXPECT_EQ(FormatNumber(*s.side.me), text(s.meCell)) << s.me;
        EXPECT_EQ(FormatNumber(*s.side.q), text(s.qCell)) << s.me;
        // A ratio of exactly 1 still counts as OK; the sum below treats a tie in the same way.
        EXPECT_EQ(text(s.label).find(*s.side.ratio > 1 ? "NG" : "OK") != std::string::npos, true)
            << s.me;
      } else {
        EXPECT_EQ(text(s.meCell), "-") << s.me;
      }
    }
    EXPECT_EQ(*r.me, mem("StripMe"));
    EXPECT_EQ(FormatNumber(*r.me), text("Panel244"));
    EXPECT_EQ(*r.maKn, mem("StripMaKn"));
    EXPECT_EQ(text("Label89").find(*r.me > *r.maKn ? "NG" : "OK") != std::string::npos, true);
  }
}

TEST_F(StripSteps, TorsionWithoutCapacityFailsAtTheFirstRatio) {
  // Qa of 0 N: Q ÷ Qa fails on the first side with spans, after Me, Mae and Q are kept.
  TorsionInputs in;
  in.leftSpan = in.leftClear = in.rightSpan = in.rightClear = 3;
  in.sigmaE = 11.11;
  in.B = 0.45;
  in.b = 0.15;
  in.h = 60;
  in.fs = 70;
  in.Qa = 0;
  in.MaMid = 12524;
  const TorsionResult r = ComputeTorsion(in);
  EXPECT_TRUE(r.e && r.left.me && r.right.me && r.mae && r.left.q && r.right.q && r.qaKn);
  EXPECT_EQ(*r.qaKn, 0);
  // The left ratio is the one that fails. The right ratio and the sum Me come later in the order,
  // so they are unset without having failed themselves.
  EXPECT_FALSE(r.left.ratio);
  EXPECT_FALSE(r.right.ratio);
  EXPECT_FALSE(r.me);
  EXPECT_THROW(r.need(r.left.ratio), StepFailure);
}

}  // namespace
}  // namespace fundolo::test
