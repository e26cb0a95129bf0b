// The beam check both sheets make, run stage by stage as the sheets run it. The
// expected values are what the strip and the mat sheet stored and showed for the
// same inputs: the clamps of α, pw at the minimum ratio, ties of the roundings; the
// cases with ft 29500 count 19500 in the stirrup term.
#include "sheet/beam_check.h"

#include <gtest/gtest.h>

#include <cfloat>

#include "sheet/failure.h"
#include "sheet/numbers.h"

namespace fundolo {
namespace {

// The mat sheet's beam width in cm: its stored width in m times 100.
Ext FromMetres(double b) { return static_cast<Ext>(b) * 100; }

// The values in the order the stages give them. They are compared exactly, so they are the rounded
// figures a sheet stores; α alone is kept unrounded. pw and its verdict are read just for the rows
// with stirrups. In the first row pw = 0.71 / (20 × 30) = 0.00118 and Q = 0.5 × 11.11 × 0.45 ×
// 3.64 × 1000 = 9099.
struct Expected {
  double pw;
  bool pwMeetsMinimum;
  // The lever arms are in cm, to three places: 0.875 × (60 − 5 − 1.3/2) = 47.556 in the first row.
  double stirrupTerm, leverTop, leverBottom, designMid, designEnd, allowableMid, allowableEnd;
  bool midHolds, endHolds;
  // α is held between 1 and 2. Where it falls between them all its digits count: 1.53846… × 70.3 =
  // 108.15, and Qa = 30 × 47.556 × 108.15 = 154295.
  double q, alpha, alphaFs, qa;
  bool qaHolds;
};

// The inputs of one beam, filled by position, so a new field has to be added in each row at the
// same place. Spans and the loaded width are in metres, the section and the covers in cm.
struct BeamCase {
  const char* name;
  BeamMomentGrouping grouping;
  double sigmaE, loadedWidth, span, h;
  // When false the two cover values and the bar diameters play no part and a flat 7 cm is taken
  // off: 0.875 × (60 − 7) = 46.375.
  bool covers;
  double coverTop, coverBottom, diameterTop, diameterBottom, areaTop, areaBottom, ft, fs;
  bool stirrups;
  double aw;
  Ext spacing;
  // The width is given twice because the stirrup stage takes metres and the shear stage cm. This
  // one is not read in the rows without stirrups, so some of them hold 0.
  double widthM;
  // The strip rows parse it from text and the mat rows multiply the metres in Ext, as each sheet
  // does. The two ways need not agree in the last digit, which can matter at a tie.
  Ext widthCm;
  Expected expected;
};

// clang-format off
const BeamCase kCases[] = {
    {"strip: the worked beam, alpha clamped to 1", BeamMomentGrouping::LoadTimesSpanSquared,
     11.11, 0.45, 3.64, 60.0, true, 5.0, 5.0,
     1.3, 1.3, 2.54, 2.54, 29500.0, 70.0,
     true, 0.71, ParseNumber("20"), 0.3, ParseNumber("30"),
     {0.00118, false, -7.99, 47.556, 47.556, 8280.0, 5520.0,
      35634.0, 35634.0, true, true, 9099.0, 1.0, 70.0, 88468.0, true}},
    {"strip: a short span: alpha clamped to 2", BeamMomentGrouping::LoadTimesSpanSquared,
     11.11, 0.45, 0.05, 60.0, true, 5.0, 5.0,
     1.3, 1.6, 1.27, 1.99, 29500.0, 70.0,
     false, 0, 0, 0.3, ParseNumber("30"),
     {0, false, 0.0, 47.556, 47.425, 2.0, 1.0,
      17817.0, 27841.0, true, true, 125.0, 2.0, 140.0, 199735.0, true}},
    {"strip: a span between the clamps", BeamMomentGrouping::LoadTimesSpanSquared,
     11.11, 0.45, 0.1, 60.0, true, 5.0, 5.0,
     1.3, 1.6, 1.27, 1.99, 29500.0, 70.3,
     false, 0, 0, 0.3, ParseNumber("30"),
     {0, false, 0.0, 47.556, 47.425, 6.0, 4.0,
      17817.0, 27841.0, true, true, 250.0, 1.5384615384615385, 108.15, 154295.0, true}},
    {"strip: stirrups below the minimum ratio", BeamMomentGrouping::LoadTimesSpanSquared,
     11.11, 0.45, 3.64, 60.0, true, 5.0, 5.0,
     1.9, 1.6, 5.74, 3.98, 29500.0, 70.0,
     true, 0.71, ParseNumber("24"), 0.3, ParseNumber("30"),
     {0.00099, false, -9.84, 47.294, 47.425, 8280.0, 5520.0,
      80083.0, 55682.0, true, true, 9099.0, 1.0, 70.0, 85356.0, true}},
    {"strip: pw exactly at the minimum ratio", BeamMomentGrouping::LoadTimesSpanSquared,
     11.11, 0.45, 3.0, 60.0, true, 5.0, 5.0,
     1.3, 1.3, 2.54, 2.54, 29500.0, 70.0,
     true, 0.71, ParseNumber("10"), 0.355, ParseNumber("35.5"),
     {0.002, true, 0.0, 47.556, 47.556, 5624.0, 3750.0,
      35634.0, 35634.0, true, true, 7499.0, 1.0, 70.0, 118177.0, true}},
    {"strip: covers omitted, Qa at a tie", BeamMomentGrouping::LoadTimesSpanSquared,
     11.11, 0.45, 3.64, 60.0, false, 0.0, 0.0,
     1.3, 1.3, 2.54, 2.54, 29500.0, 70.0,
     false, 0, 0, 0.3, ParseNumber("30"),
     {0, false, 0.0, 46.375, 46.375, 8280.0, 5520.0,
      34749.0, 34749.0, true, true, 9099.0, 1.0, 70.0, 97388.0, true}},
    {"strip: the lever arms at a tie of the third place", BeamMomentGrouping::LoadTimesSpanSquared,
     11.11, 0.45, 3.64, 60.0, true, 5.346, 5.346,
     1.3, 1.3, 1.27, 1.27, 29500.0, 10.125,
     false, 0, 0, 0.3, ParseNumber("30"),
     {0, false, 0.0, 47.254, 47.254, 8280.0, 5520.0,
      17704.0, 17704.0, true, true, 9099.0, 1.0, 10.13, 14360.0, true}},
    {"strip: covers omitted, the lever arm at a tie", BeamMomentGrouping::LoadTimesSpanSquared,
     11.11, 0.605, 1.825, 60.004, false, 0.0, 0.0,
     1.9, 1.0, 2.87, 0.71, 19500.0, 50.5,
     true, 1.27, ParseNumber("15"), 0.25, ParseNumber("25"),
     {0.00339, true, 13.55, 46.378, 46.378, 2798.0, 1866.0,
      25955.0, 6421.0, true, true, 6133.0, 1.0, 50.5, 74263.0, true}},
    {"mat: the worked beam, alpha clamped to 1", BeamMomentGrouping::SpanSquaredFirst,
     6.67, 1.5, 3.64, 60.0, true, 5.0, 5.0,
     1.9, 1.6, 8.61, 3.98, 29500.0, 70.0,
     true, 1.27, ParseNumber("20"), 0.3, FromMetres(0.3),
     {0.00212, true, 1.17, 47.294, 47.425, 16570.0, 11047.0,
      120124.0, 55682.0, true, true, 18209.0, 1.0, 70.0, 100977.0, true}},
    {"mat: a short span: alpha clamped to 2", BeamMomentGrouping::SpanSquaredFirst,
     6.67, 1.5, 0.05, 60.0, true, 5.0, 5.0,
     1.3, 1.6, 1.27, 1.99, 29500.0, 70.0,
     false, 0, 0, 0, FromMetres(0.3),
     {0, false, 0.0, 47.556, 47.425, 3.0, 2.0,
      17817.0, 27841.0, true, true, 250.0, 2.0, 140.0, 199735.0, true}},
    {"mat: a span between the clamps", BeamMomentGrouping::SpanSquaredFirst,
     6.67, 1.5, 0.1, 60.0, true, 5.0, 5.0,
     1.3, 1.6, 1.27, 1.99, 29500.0, 70.3,
     false, 0, 0, 0, FromMetres(0.3),
     {0, false, 0.0, 47.556, 47.425, 13.0, 8.0,
      17817.0, 27841.0, true, true, 500.0, 1.5384615384615385, 108.15, 154295.0, true}},
    {"mat: stirrups below the minimum ratio", BeamMomentGrouping::SpanSquaredFirst,
     6.67, 1.5, 3.64, 60.0, true, 5.0, 5.0,
     1.9, 1.3, 5.74, 2.54, 29500.0, 70.0,
     true, 0.71, ParseNumber("24"), 0.3, FromMetres(0.3),
     {0.00099, false, -9.84, 47.294, 47.556, 16570.0, 11047.0,
      80083.0, 35634.0, true, true, 18209.0, 1.0, 70.0, 85356.0, true}},
    {"mat: pw exactly at the minimum ratio", BeamMomentGrouping::SpanSquaredFirst,
     6.67, 1.5, 3.0, 60.0, true, 5.0, 5.0,
     1.9, 1.9, 2.87, 2.87, 29500.0, 70.0,
     true, 0.71, ParseNumber("10"), 0.355, FromMetres(0.355),
     {0.002, true, 0.0, 47.294, 47.294, 11256.0, 7504.0,
      40041.0, 40041.0, true, true, 15008.0, 1.0, 70.0, 117526.0, true}},
    {"mat: covers omitted, Qa at a tie", BeamMomentGrouping::SpanSquaredFirst,
     6.67, 1.5, 3.64, 60.0, false, 0.0, 0.0,
     1.3, 1.3, 2.54, 2.54, 29500.0, 70.0,
     false, 0, 0, 0, FromMetres(0.3),
     {0, false, 0.0, 46.375, 46.375, 16570.0, 11047.0,
      34749.0, 34749.0, true, true, 18209.0, 1.0, 70.0, 97388.0, true}},
    {"mat: the lever arms at a tie of the third place", BeamMomentGrouping::SpanSquaredFirst,
     6.67, 1.825, 3.64, 60.0, true, 5.346, 5.346,
     1.3, 1.3, 1.27, 1.27, 29500.0, 10.125,
     false, 0, 0, 0, FromMetres(0.3),
     {0, false, 0.0, 47.254, 47.254, 20161.0, 13440.0,
      17704.0, 17704.0, false, true, 22154.0, 1.0, 10.13, 14360.0, false}},
    {"mat: covers omitted, the lever arm at a tie", BeamMomentGrouping::SpanSquaredFirst,
     6.67, 0.605, 1.825, 60.004, false, 0.0, 0.0,
     1.0, 1.0, 2.14, 0.71, 19500.0, 50.5,
     true, 1.43, ParseNumber("15"), 0.25, FromMetres(0.25),
     {0.00381, true, 17.65, 46.378, 46.378, 1680.0, 1120.0,
      19354.0, 6421.0, true, true, 3682.0, 1.0, 50.5, 79017.0, true}},
};
// clang-format on

TEST(BeamCheck, StoresWhatEachSheetStores) {
  // The stages run in the order of the sheets, since each later one is fed with the stored,
  // rounded results of the earlier ones: the lever arms and design moments go into the allowable
  // moments, and the end moment, the top lever arm and the stirrup term into the shear.
  for (const BeamCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const Expected& e = c.expected;
    // Without stirrups the shear stage gets a term of 0, and Qa rests on α fs alone.
    double term = 0;
    if (c.stirrups) {
      const BeamStirrups s = ComputeBeamStirrups(c.aw, c.spacing, c.widthM, c.ft);
      // need() returns the value, or raises the stage's failure if the value was never reached.
      EXPECT_EQ(s.need(s.pw), e.pw);
      EXPECT_EQ(s.pwMeetsMinimum, e.pwMeetsMinimum);
      term = s.need(s.term);
    }
    EXPECT_EQ(term, e.stirrupTerm);

    const BeamLeverArms j = ComputeBeamLeverArms(c.h, c.covers, c.coverTop, c.coverBottom,
                                                 c.diameterTop, c.diameterBottom);
    // Two rows sit on a tie here and go opposite ways: 47.2535 is stored as 47.254 but 46.3785 as
    // 46.378. A change in the order of the arithmetic could turn either of them.
    EXPECT_EQ(j.need(j.top), e.leverTop);
    EXPECT_EQ(j.need(j.bottom), e.leverBottom);

    const BeamDesignMoments m =
        ComputeBeamDesignMoments(c.span, c.sigmaE, c.loadedWidth, c.grouping);
    EXPECT_EQ(m.need(m.mid), e.designMid);
    EXPECT_EQ(m.need(m.end), e.designEnd);

    // The top bars answer for the mid-span moment and the bottom bars for the end moment: 5.74 ×
    // 29500 × 47.294 / 100 = 80083. ft is used in full here; the bound of 19500 belongs to the
    // stirrup term.
    const BeamAllowableMoments a =
        ComputeBeamAllowableMoments(c.areaTop, c.areaBottom, c.ft, j.need(j.top), j.need(j.bottom),
                                    m.need(m.mid), m.need(m.end));
    EXPECT_EQ(a.need(a.mid), e.allowableMid);
    EXPECT_EQ(a.need(a.end), e.allowableEnd);
    // The two verdicts are independent. In the mat row with the lever arms at a tie 20161 exceeds
    // 17704 at mid-span, while 13440 at the ends still holds.
    EXPECT_EQ(a.midHolds, e.midHolds);
    EXPECT_EQ(a.endHolds, e.endHolds);

    // Qa is the width times the top lever arm times the sum of α fs and the term. In the first row
    // the term is negative and lowers it: 30 × 47.556 × (70 − 7.99) = 88468.
    const BeamShear s = ComputeBeamShear(c.sigmaE, c.loadedWidth, c.span, m.need(m.end), c.fs,
                                         c.widthCm, j.need(j.top), term);
    EXPECT_EQ(s.need(s.q), e.q);
    EXPECT_EQ(s.need(s.alpha), e.alpha);
    EXPECT_EQ(s.need(s.alphaFs), e.alphaFs);
    EXPECT_EQ(s.need(s.qa), e.qa);
    EXPECT_EQ(s.qaHolds, e.qaHolds);
  }
}

// The stirrup term counts pw up to 0.012 and ft up to 19500: below, at and above
// each bound. The pw verdict still reads the ratio itself.
TEST(BeamCheck, TheStirrupTermIsBounded) {
  // A row gives the section, the ft and the two results. The width is in metres and the spacing in
  // cm, so 0.12 and 10 give an area of 120 cm².
  struct Case {
    const char* name;
    double aw;
    Ext spacing;
    double widthM;
    Ext ft;
    double pw, term;
  };
  // clang-format off
  const Case cases[] = {
      // b 12, 2-D13 @10: pw 2.117 %; unbounded the term was 191.7.
      {"pw above 0.012, ft above 19500", 2.54, 10, 0.12, 20000, 0.02117, 97.5},
      {"pw above 0.012, ft below 19500", 2.54, 10, 0.12, 19000, 0.02117, 95},
      {"pw at 0.012", 1.44, 10, 0.12, 19500, 0.012, 97.5},
      {"pw just below 0.012", 1.4399, 10, 0.12, 19500, 0.012, 97.5},
      {"pw below 0.012, ft at 19500", 0.71, 10, 0.12, 19500, 0.00592, 38.22},
      {"pw below 0.012, ft above 19500", 0.71, 10, 0.12, 19667, 0.00592, 38.22},
      {"pw below 0.012, ft below 19500", 0.71, 10, 0.12, 19000, 0.00592, 37.24},
      {"pw below the minimum, ft above 19500", 0.84, 30, 0.2, 20000, 0.0014, -5.85},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BeamStirrups s = ComputeBeamStirrups(c.aw, c.spacing, c.widthM, c.ft);
    // The ratio itself is reported without the bound: 2.54 / 120 = 0.02117, although the term
    // counts it as 0.012.
    EXPECT_EQ(s.need(s.pw), c.pw);
    // The term works from the rounded ratio. 1.4399 / 120 = 0.0119992 is stored as 0.012 and gives
    // the full 97.5; the unrounded ratio would give 97.49.
    EXPECT_EQ(s.need(s.term), c.term);
    // The minimum is inclusive. The last row is the one below it, 0.84 / (30 × 20) = 0.0014, and
    // its term is negative.
    EXPECT_EQ(s.pwMeetsMinimum, c.pw >= 0.002);
  }
}

// The two groupings of the design moments round apart at some ties; each sheet's
// stored moments follow its own grouping.
TEST(BeamCheck, EachSheetKeepsItsGroupingOfTheMoments) {
  // Both sheets' expected moments for the same load, span and width.
  struct Case {
    double sigmaE, span, width;
    double stripMid, stripEnd, matMid, matEnd;
  };
  // Each row has one moment that is a tie on paper: 28397.5 at mid-span in the first, 45027.5 and
  // 6142.5 at the ends in the others. The strip's grouping lands lower in the first two and higher
  // in the third, so neither sheet's result can be derived from the other's by a fixed correction.
  const Case cases[] = {
      {3.07, 5, 2.96, 28397, 18932, 28398, 18932},
      {13.02, 5, 1.66, 67541, 45027, 67541, 45028},
      {29.25, 1.2, 1.75, 9214, 6143, 9214, 6142},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sigmaE);
    // The two calls differ in nothing but the grouping, so a difference between the results comes
    // from the order of the multiplications.
    const BeamDesignMoments strip = ComputeBeamDesignMoments(
        c.span, c.sigmaE, c.width, BeamMomentGrouping::LoadTimesSpanSquared);
    const BeamDesignMoments mat =
        ComputeBeamDesignMoments(c.span, c.sigmaE, c.width, BeamMomentGrouping::SpanSquaredFirst);
    EXPECT_EQ(strip.need(strip.mid), c.stripMid);
    EXPECT_EQ(strip.need(strip.end), c.stripEnd);
    EXPECT_EQ(mat.need(mat.mid), c.matMid);
    EXPECT_EQ(mat.need(mat.end), c.matEnd);
  }
}

// A value that cannot be computed ends the stage there: the values before it are
// kept, need() raises the failure for it and for every value after it.
TEST(BeamCheck, AFailureKeepsTheValuesBeforeIt) {
  {
    SCOPED_TRACE("no load: Q is 0 and α is 0 ÷ 0");
    // The load and the end moment are both zero. The shear force is still a valid 0 and has to
    // stay readable.
    const BeamShear s = ComputeBeamShear(0, 0.45, 3.64, 0, 70, 30, 47.556, 0);
    EXPECT_EQ(s.need(s.q), 0);
    // The exception is caught by hand because its kind is checked too; a plain throw check could
    // not tell an invalid operation from an overflow.
    try {
      s.need(s.alpha);
      ADD_FAILURE() << "α computed";
    } catch (const StepFailure& f) {
      EXPECT_EQ(f.kind(), FailureKind::InvalidOp);
    }
    // Qa comes after α in the stage, so it has no value either.
    EXPECT_THROW(s.need(s.qa), StepFailure);
  }
  {
    SCOPED_TRACE("α fs beyond a double");
    const BeamShear s = ComputeBeamShear(11.11, 0.45, 3.64, 1, DBL_MAX, 30, 47.556, 0);
    EXPECT_EQ(s.need(s.q), 9099);
    // An end moment of 1 is tiny beside a shear of 9099, so α stops at its upper limit of 2, and
    // twice DBL_MAX no longer fits a double.
    EXPECT_EQ(s.need(s.alpha), 2);
    try {
      s.need(s.alphaFs);
      ADD_FAILURE() << "α fs computed";
    } catch (const StepFailure& f) {
      EXPECT_EQ(f.kind(), FailureKind::Overflow);
    }
  }
  {
    SCOPED_TRACE("a zero spacing of the stirrups");
    // The stage itself returns normally even though pw would need a division by zero; the failure
    // is raised when a value is asked for.
    const BeamStirrups s = ComputeBeamStirrups(0.71, 0, 0.3, 29500);
    EXPECT_FALSE(s.pw.has_value());
    // The term is built on pw and is lost with it.
    EXPECT_FALSE(s.term.has_value());
    EXPECT_THROW(s.need(s.pw), StepFailure);
  }
  {
    SCOPED_TRACE("a mid-span moment beyond a double");
    // The huge top bar area makes the mid-span moment overflow, while the bottom bars have
    // ordinary values.
    const BeamAllowableMoments a =
        ComputeBeamAllowableMoments(DBL_MAX, 1.27, 29500, 47.556, 47.425, 0, 0);
    EXPECT_THROW(a.need(a.mid), StepFailure);
    // The end moment could have been computed by itself, but the stage stopped before reaching it.
    EXPECT_FALSE(a.end.has_value());
  }
  {
    SCOPED_TRACE("only the bottom lever arm beyond a double");
    // The top cover cancels the height, DBL_MAX − DBL_MAX = 0, while the negative bottom cover
    // doubles it, and 0.875 of that is still beyond a double. The top arm is computed first, so
    // its 0 survives.
    const BeamLeverArms j = ComputeBeamLeverArms(DBL_MAX, true, DBL_MAX, -DBL_MAX, 0, 0);
    EXPECT_EQ(j.need(j.top), 0);
    EXPECT_THROW(j.need(j.bottom), StepFailure);
  }
}

}  // namespace
}  // namespace fundolo
