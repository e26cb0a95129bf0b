// Strip step ②: the footing slab. Expected values are worked by hand from the
// sheet's formulas; where a value sits on a rounding tie the comment says so.
#include "strip_fixture.h"

namespace fundolo::test {
namespace {

using Footing = StripTest;

TEST_F(Footing, WorkedExample) {
  step1();
  step2();
  EXPECT_TRUE(takeBoxes().empty());
  // at = 100 / 20 x 1.27 = 6.35
  EXPECT_EQ(text("Panel16"), "6.35");
  EXPECT_EQ(text("Panel23"), "6.35");
  EXPECT_EQ(text("Panel212"), "1.3");
  EXPECT_EQ(text("Panel17"), "0.45");
  EXPECT_EQ(text("Panel18"), "0.15");
  EXPECT_EQ(text("Panel32"), "11.11");
  EXPECT_EQ(text("Panel21"), "15");
  EXPECT_EQ(text("Panel31"), "6");
  EXPECT_EQ(text("Panel24"), "19667");
  // ((0.45 - 0.15) / 2)² x 11.11 / 2 x 1000 = 124.9875
  EXPECT_EQ(text("Panel19"), "125");
  // (15 - 6 - 0.65) x 0.875 = 7.30625
  EXPECT_EQ(text("Panel22"), "7.306");
  EXPECT_EQ(text("Panel25"), "7.306");
  // 20000 x 6.35 x 7.306 / 100 = 9278.62
  EXPECT_EQ(text("Panel26"), "9124");
  EXPECT_EQ(text("Panel27"), "≧");
  EXPECT_EQ(text("Panel28"), "OK");
  EXPECT_EQ(c("Panel28").fontColor(), kBlue);
  EXPECT_EQ(text("Edit11"), "45");
  EXPECT_EQ(text("Edit12"), "15");

  EXPECT_EQ(mem("StripB"), 0.45);
  EXPECT_EQ(mem("StripSigmaE"), 11.11);
  EXPECT_EQ(mem("StripPhi"), 1.3);
  EXPECT_EQ(mem("StripFootingAt"), 6.35);
  EXPECT_EQ(mem("StripRiseWidth"), 0.15);
  EXPECT_EQ(mem("StripD"), 15);
  EXPECT_EQ(mem("StripCover"), 6);
  EXPECT_EQ(mem("StripFootingM"), 125);
  EXPECT_EQ(mem("StripJ"), 7.306);
  EXPECT_EQ(mem("StripFootingMa"), 9124);
}

TEST_F(Footing, BarsAndCovers) {
  struct Case {
    const char* name;
    int index;          // -1: the bar text typed, not chosen
    const char* typed;  // the text typed then
    const char* cover;
    const char *at, *phi, *j, *Ma;
  } cases[] = {
      // 100 / 20 x 0.71 = 3.55; (15 - 6 - 0.5) x 0.875 = 7.4375 is a tie, up to 7.438
      {"D10", 0, "", "6", "3.55", "1", "7.438", "5193"},
      // 100 / 20 x 1.99 = 9.95; (15 - 6 - 0.8) x 0.875 = 7.175; 19667 x 9.95 x 7.175 / 100 =
      // 14040.77
      {"D16", 2, "", "6", "9.95", "1.6", "7.175", "14041"},
      // a typed name of a bar means that bar, in any case and width
      {"typed D16", -1, "D16", "6", "9.95", "1.6", "7.175", "14041"},
      {"typed d16", -1, "d16", "6", "9.95", "1.6", "7.175", "14041"},
      {"typed full-width D16", -1, "Ｄ１６", "6", "9.95", "1.6", "7.175", "14041"},
      // a text that names no bar counts as D10
      {"typed D19", -1, "D19", "6", "3.55", "1", "7.438", "5193"},
      {"typed D 16", -1, "D 16", "6", "3.55", "1", "7.438", "5193"},
      // an omitted cover: (15 - 7) x 0.875 = 7; 19667 x 6.35 x 7 / 100 = 8741.98
      {"cover -", 1, "", "-", "6.35", "1.3", "7", "8742"},
  };
  step1();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    if (k.index >= 0)
      choose("ComboBox1", k.index);
    else
      type("ComboBox1", k.typed);
    type("Edit8", "20");
    type("Edit7", k.cover);
    click("Button1");
    EXPECT_TRUE(takeBoxes().empty());
    EXPECT_EQ(text("Panel16"), k.at);
    EXPECT_EQ(text("Panel212"), k.phi);
    EXPECT_EQ(text("Panel22"), k.j);
    EXPECT_EQ(text("Panel26"), k.Ma);
  }
  EXPECT_EQ(mem("StripCover"), 0);
  // Step ② keeps the form of the lever-arm line that step ① chose.
  EXPECT_EQ(text("Label11"), "j=7/8×(          -          -          /2)=           cm");
  EXPECT_EQ(text("Panel31"), "-");
}

TEST_F(Footing, EccentricFootingTakesTheWholeProjection) {
  step1();
  check("CheckBox5", true);
  step2();
  // (0.45 - 0.15)² x 11.11 / 2 x 1000 = 499.95
  EXPECT_EQ(text("Panel19"), "500");
  EXPECT_EQ(mem("StripFootingM"), 500);
}

TEST_F(Footing, AllowableMomentAtTheTieAndJustBelow) {
  // Ma = ft x 6.35 x 7.306 / 100: ft 269 gives 124.797 -> 125 = M, ft 268 gives 124.33 -> 124.
  struct Case {
    const char *ft, *Ma, *relation, *verdict;
    Color color;
  } cases[] = {
      {"269", "125", "≧", "OK", kBlue},
      {"268", "124", "＜", "atを増す", kRed},
  };
  step1();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.ft);
    type("Edit9", k.ft);
    step2();
    EXPECT_EQ(text("Panel19"), "125");
    EXPECT_EQ(text("Panel26"), k.Ma);
    EXPECT_EQ(text("Panel27"), k.relation);
    EXPECT_EQ(text("Panel28"), k.verdict);
    EXPECT_EQ(c("Panel28").fontColor(), k.color);
  }
}

TEST_F(Footing, BIsReadFromItsFieldAndSigmaFromTheCell) {
  step1();
  // A new B without step ①: the old σe with the new B; Panel17 still copies step ①'s cell.
  type("Edit3", "60");
  step2();
  EXPECT_EQ(text("Panel17"), "0.45");
  // ((0.6 - 0.15) / 2)² x 11.11 / 2 x 1000 = 281.221875
  EXPECT_EQ(text("Panel19"), "281");
  EXPECT_EQ(mem("StripB"), 0.6);
  EXPECT_EQ(text("Edit11"), "60");
}

TEST_F(Footing, FailuresBeforeTheGuardedBody) {
  // Without step ①: the empty σe cell is a conversion error, after the copies.
  type("Edit3", "45");
  type("Edit6", "15");
  type("Edit9", "30000");
  click("Button1");
  EXPECT_EQ(takeBoxes(), std::vector<std::string>{"error:" + std::string(kEmptyConversion)});
  EXPECT_EQ(text("Panel24"), "30000");
  EXPECT_EQ(text("Panel21"), "15");
  EXPECT_EQ(text("Panel32"), "");
  EXPECT_EQ(mem("StripB"), 0.45);
  EXPECT_EQ(text("Panel16"), "");

  // B empty: the error names the empty text; nothing of the body runs.
  step1();
  type("Edit3", "");
  type("Edit8", "20");
  click("Button1");
  EXPECT_EQ(takeBoxes(), std::vector<std::string>{"error:" + std::string(kEmptyConversion)});
  EXPECT_EQ(text("Panel32"), "11.11");
  EXPECT_EQ(text("Panel16"), "");
  EXPECT_EQ(text("Edit11"), "");
}

TEST_F(Footing, MissingInputsInsideTheBodyKeepWhatWasWritten) {
  step1();
  // An empty cover fails at s, after at and b have been shown.
  type("Edit7", "");
  choose("ComboBox1", 1);
  type("Edit8", "20");
  click("Button1");
  EXPECT_EQ(takeBoxes(), std::vector<std::string>{"none:" + std::string(kMissing)});
  EXPECT_EQ(text("Panel16"), "6.35");
  EXPECT_EQ(text("Panel212"), "1.3");
  EXPECT_EQ(text("Panel18"), "0.15");
  EXPECT_EQ(mem("StripD"), 15);
  EXPECT_EQ(text("Panel19"), "");
  EXPECT_EQ(text("Edit11"), "");
  EXPECT_EQ(text("Edit12"), "");

  // A zero spacing fails at once: no bar diameter yet.
  type("Edit7", "6");
  type("Edit8", "0");
  choose("ComboBox1", 2);
  click("Button1");
  EXPECT_EQ(takeBoxes(), std::vector<std::string>{"none:" + std::string(kMissing)});
  EXPECT_EQ(text("Panel212"), "1.3");
  EXPECT_EQ(mem("StripPhi"), 1.3);

  // An empty ft fails at Ma, after j; the hand-over does not happen.
  type("Edit8", "20");
  type("Edit9", "");
  type("Edit11", "typed");
  click("Button1");
  EXPECT_EQ(takeBoxes(), std::vector<std::string>{"none:" + std::string(kMissing)});
  EXPECT_EQ(text("Panel22"), "7.175");
  EXPECT_EQ(text("Panel26"), "");
  EXPECT_EQ(text("Edit11"), "typed");
}

}  // namespace
}  // namespace fundolo::test
