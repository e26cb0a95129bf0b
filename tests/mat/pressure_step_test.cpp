// Mat step ①: contact pressure, effective bearing capacity, and what it prepares
// for step ② (spans, lever-arm form) and step ③ (fs).
#include "mat_fixture.h"

namespace fundolo::test {
namespace {

using MatStep1 = MatTest;

// clang-format off
constexpr const char* kLong =
    "ju=7/8×         =          cm   jd=7/8×         =          cm             ju'=          cm           jd'=          cm";
// clang-format on
constexpr const char* kShort = "j=7/8×(           -7 )=           cm";

TEST_F(MatStep1, WorkedExample) {
  step1();
  EXPECT_TRUE(desk.boxes.empty());
  expectTexts({{"Panel75", "100"},
               {"Panel76", "3"},
               {"Panel77", "5"},
               {"Panel78", "6.67"},
               {"Panel79", "20"},
               {"Panel80", "0.15"},
               {"Panel81", "16.4"},
               {"Panel82", "≧"},
               {"Panel83", "OK"},
               {"Edit40", "70"},
               // the spans of the sigma-ex line
               {"Panel106", "3"},
               {"Panel105", "5"},
               {"Panel107", "5"},
               // with covers step ② fills du; the line keeps its full form
               {"Panel110", "du"},
               {"Label41", kLong},
               {"Edit24", "3"},
               {"Edit27", "6"}});
  EXPECT_EQ(c("Panel83").fontColor(), kBlue);
  EXPECT_EQ(c("Label41").left(), 9);
  EXPECT_EQ(c("Panel110").left(), 54);
  EXPECT_EQ(c("Panel112").left(), 99);
  EXPECT_TRUE(c("Panel111").visible());
  EXPECT_EQ(mem("MatW"), 100);
  EXPECT_EQ(mem("MatLx"), 3);
  EXPECT_EQ(mem("MatLy"), 5);
  EXPECT_EQ(mem("MatQa"), 20);
  EXPECT_EQ(mem("MatDf"), 0.3);
  EXPECT_EQ(mem("MatSigmaE"), 6.67);
  EXPECT_EQ(mem("MatFeEff"), 16.4);
  EXPECT_EQ(mem("MatD"), 15);
}

TEST_F(MatStep1, VerdictAtTheTieAndJustAbove) {
  // fe' = 20 - 24 x 0.15 = 16.4; W / 15 ㎡ gives 16.4 and 16.41.
  struct Case {
    const char* W;
    const char* sigmaE;
    const char* relation;
    const char* verdict;
    Color color;
  } cases[] = {{"246", "16.4", "≧", "OK", kBlue}, {"246.15", "16.41", "＜", "NG", kRed}};
  step1();
  for (const auto& k : cases) {
    SCOPED_TRACE(k.W);
    type("Edit20", k.W);
    click("Button6");
    expectTexts({{"Panel78", k.sigmaE},
                 {"Panel81", "16.4"},
                 {"Panel82", k.relation},
                 {"Panel83", k.verdict}});
    EXPECT_EQ(c("Panel83").fontColor(), k.color);
  }
}

TEST_F(MatStep1, EffectiveCapacityIsEvaluatedInExtendedPrecision) {
  // 20.005 - 24 x 19 / 100 and 30.015 - 24 x 13.5 / 100 end in a 5 in decimals; the
  // extended evaluation from the stored 20.005 and 30.015 rounds them so (a binary64
  // evaluation gives 15.45 and 26.77).
  struct Case {
    const char *qa, *d, *dm, *fe;
  } cases[] = {{"20.005", "19", "0.19", "15.44"}, {"30.015", "13.5", "0.135", "26.78"}};
  step1();
  for (const auto& k : cases) {
    type("Edit23", k.qa);
    type("Edit25", k.d);
    click("Button6");
    EXPECT_EQ(text("Panel80"), k.dm);
    EXPECT_EQ(text("Panel81"), k.fe) << k.qa;
  }
}

TEST_F(MatStep1, EmbedmentDepthEntersNoResult) {
  step1();
  std::vector<std::string> before;
  for (const char* p : {"Panel78", "Panel80", "Panel81", "Panel82", "Panel83"})
    before.push_back(text(p));
  type("Edit26", "500");
  click("Button6");
  int i = 0;
  for (const char* p : {"Panel78", "Panel80", "Panel81", "Panel82", "Panel83"})
    EXPECT_EQ(text(p), before[i++]) << p;
  EXPECT_EQ(mem("MatDf"), 5);
}

// fs is Fc / 3 x 10 N/cm² capped at Fc + 49; the cap bites above Fc 21 only.
TEST_F(MatStep1, ConcreteStrengthGivesFs) {
  struct Case {
    int index;  // -1: typed
    const char* fc;
    const char* fs;
  } cases[] = {
      {0, "18", "60"},
      {1, "21", "70"},
      {2, "24", "73"},                 // 80 capped at Fc + 49
      {-1, "20", "66.6666666666667"},  // below 21: Fc / 3 x 10, not rounded
      {-1, "12", "40"},
      {-1, "21", "70"},                // the tie
      {-1, "21.6", "70.6"},            // 72 capped
      {-1, "22", "71"},
      {-1, "30", "79"},
  };
  step1();
  for (const auto& k : cases) {
    if (k.index >= 0)
      choose("ComboBox14", k.index);
    else
      type("ComboBox14", k.fc);
    click("Button6");
    EXPECT_EQ(text("Edit40"), k.fs) << k.fc;
  }
}

TEST_F(MatStep1, CoversChooseTheLeverArmLine) {
  struct Case {
    const char *su, *sd;  // typed, or nullptr for the "-" button
    const char *suAfter, *sdAfter;
    bool full;
  } cases[] = {
      {"3", "6", "3", "6", true},
      {"3", "", "-", "-", false},  // one missing cover switches both off
      {"-", "6", "-", "-", false},
      {" -", "6", " -", "6", true},  // a blank before the dash is a given cover
      {nullptr, nullptr, "-", "-", false},
      {"3", "6", "3", "6", true},  // and back
  };
  step1();
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.suAfter) + "/" + k.sdAfter);
    if (k.su) {
      type("Edit24", k.su);
      type("Edit27", k.sd);
    } else {
      const std::string label = text("Label41");
      click("Panel246");
      expectTexts({{"Edit24", "-"}, {"Edit27", "-"}});
      EXPECT_EQ(text("Label41"), label) << "the button alone changes nothing else";
    }
    c("Panel110").setText("du");  // with covers the step leaves it alone
    click("Button6");
    EXPECT_TRUE(desk.boxes.empty());
    expectTexts({{"Edit24", k.suAfter},
                 {"Edit27", k.sdAfter},
                 {"Label41", k.full ? kLong : kShort},
                 {"Panel110", k.full ? "du" : "15"}});
    EXPECT_EQ(c("Label41").left(), k.full ? 9 : 20);
    EXPECT_EQ(c("Panel110").left(), k.full ? 54 : 68);
    EXPECT_EQ(c("Panel112").left(), k.full ? 99 : 134);
    for (const char* p : {"Panel111", "Panel113", "Panel114", "Panel115", "Panel226", "Panel227"})
      EXPECT_EQ(c(p).visible(), k.full) << p;
    EXPECT_TRUE(c("Panel110").visible());
    EXPECT_TRUE(c("Panel112").visible());
  }
}

TEST_F(MatStep1, ShortFormShowsTheThicknessAsTyped) {
  step1();
  type("Edit27", "-");
  type("Edit25", "15.0");
  click("Button6");
  EXPECT_EQ(text("Panel110"), "15.0");
  EXPECT_EQ(text("Panel80"), "0.15");
}

TEST_F(MatStep1, FailuresStopWhereTheyHappen) {
  // An empty Df is read with the first inputs: no cell is written.
  typeAll({{"Edit20", "100"},
           {"Edit21", "300"},
           {"Edit22", "500"},
           {"Edit23", "20"},
           {"Edit25", "15"}});
  click("Button6");
  Message b = takeBox();
  EXPECT_EQ(b.text, "'' は浮動小数点数ではありません.");
  EXPECT_EQ(b.icon, MessageIcon::Error);
  expectTexts({{"Panel75", "W"}, {"Panel76", "Lx"}, {"Panel77", "Ly"}, {"Panel78", ""}});
  EXPECT_EQ(mem("MatQa"), 20);  // kept as each is read

  // An empty d: sigma-e and its line are updated, fe' and the verdict are not.
  type("Edit26", "30");
  type("Edit25", "");
  click("Button6");
  EXPECT_EQ(takeBox().text, "'' は浮動小数点数ではありません.");
  expectTexts({{"Panel75", "100"},
               {"Panel78", "6.67"},
               {"Panel79", "20"},
               {"Edit40", "70"},
               {"Panel80", "d"},
               {"Panel81", ""},
               {"Panel83", "判　定"},
               {"Panel106", "Lx"}});

  // A text that is no number names itself; an empty Fc fails after the first line.
  type("Edit25", "15");
  type("ComboBox14", "");
  type("Edit20", "1,5");
  click("Button6");
  EXPECT_EQ(takeBox().text, "'1,5' は浮動小数点数ではありません.");
  type("Edit20", "100");
  click("Button6");
  EXPECT_EQ(takeBox().text, "'' は浮動小数点数ではありません.");
  EXPECT_EQ(text("Panel79"), "20");
  EXPECT_EQ(text("Edit40"), "70");

  // A zero span fails the division once the spans are shown; 0 / 0 is invalid.
  type("ComboBox14", "21");
  type("Edit21", "0");
  click("Button6");
  EXPECT_EQ(takeBox().text, "0 による浮動小数点数除算.");
  EXPECT_EQ(text("Panel76"), "0");
  EXPECT_EQ(text("Panel78"), "6.67");
  type("Edit20", "0");
  click("Button6");
  EXPECT_EQ(takeBox().text, "不正な浮動小数点数演算命令.");
}

TEST_F(MatStep1, HugeValuesFailInsteadOfShowingInfinity) {
  step1();
  type("Edit20", "1e400");
  click("Button6");
  EXPECT_EQ(takeBox().text, "浮動小数点数のオーバーフロー.");
  type("Edit20", "1e300");
  type("Edit21", "1e-300");
  type("Edit22", "1e-300");
  click("Button6");
  EXPECT_EQ(takeBox().text, "浮動小数点数のオーバーフロー.");
  EXPECT_EQ(text("Panel78"), "6.67");
}

}  // namespace
}  // namespace fundolo::test
