// Mat step ②: bar areas, sigma-ex, effective depths, lever arms, the moments of the
// four support conditions, allowable moments and verdicts.
#include "mat_fixture.h"

namespace fundolo::test {
namespace {

class MatStep2 : public MatTest {
 protected:
  void SetUp() override { step1(); }
};

TEST_F(MatStep2, WorkedExample) {
  slabBars();
  click("Button7");
  EXPECT_TRUE(desk.boxes.empty());
  expectTexts({
      // bars per metre: 100/20 x 1.27, 100/15 x 0.71, 100/20 x 0.99, 100/20 x 0.71
      {"Panel87", "6.35"},
      {"Panel213", "4.73"},
      {"Panel104", "4.95"},
      {"Panel217", "3.55"},
      // 5^4 / (3^4 + 5^4) x 6.67 x 1000 = 5904.7...
      {"Panel105", "5"},
      {"Panel106", "3"},
      {"Panel107", "5"},
      {"Panel108", "6.67"},
      {"Panel109", "5905"},
      // du = 15 - 3 - 1.3/2, dd = 15 - 6 - 1.3/2, du' = 15 - 3 - 1.3 - 1/2, dd' = 15 - 6 - 1.3 -
      // 1/2
      {"Panel110", "11.35"},
      {"Panel113", "8.35"},
      {"Panel111", "10.2"},
      {"Panel114", "7.2"},
      // 7/8 of them: three decimals on top, two below
      {"Panel112", "9.931"},
      {"Panel115", "7.31"},
      {"Panel226", "8.925"},
      {"Panel227", "6.3"},
      // four fixed edges: 5905 x 3² / 12 and / 18; 6670 x 3² / 24 and / 36
      {"Panel88", "5905"},
      {"Panel90", "5905"},
      {"Panel93", "6670"},
      {"Panel96", "6670"},
      {"Panel89", "3"},
      {"Panel92", "3"},
      {"Panel94", "3"},
      {"Panel97", "3"},
      {"Panel101", "4429"},
      {"Panel99", "2953"},
      {"Panel95", "2501"},
      {"Panel116", "1668"},
      // allowable moments
      {"Panel117", "4.95"},
      {"Panel118", "19667"},
      {"Panel119", "7.31"},
      {"Panel120", "7116"},
      {"Panel128", "6.35"},
      {"Panel127", "19667"},
      {"Panel126", "9.931"},
      {"Panel125", "12402"},
      {"Panel218", "3.55"},
      {"Panel219", "19667"},
      {"Panel220", "6.3"},
      {"Panel221", "4399"},
      {"Panel222", "4.73"},
      {"Panel223", "19667"},
      {"Panel224", "8.925"},
      {"Panel225", "8302"},
      {"Panel100", "≧"},
      {"Panel98", "OK"},
      {"Panel124", "≧"},
      {"Panel123", "OK"},
      {"Panel121", "≧"},
      {"Panel122", "OK"},
      {"Panel129", "≧"},
      {"Panel130", "OK"},
  });
  for (const char* v : {"Panel98", "Panel122", "Panel123", "Panel130"})
    EXPECT_EQ(c(v).fontColor(), kBlue) << v;
  struct Kept {
    const char* name;
    double value;
  } kept[] = {
      {"MatD", 15},      {"MatSd", 6},          {"MatSu", 3},          {"MatLx", 3},
      {"MatLy", 5},      {"MatSigmaE", 6.67},   {"MatAu", 6.35},       {"MatAuPrime", 4.73},
      {"MatAd", 4.95},   {"MatAdPrime", 3.55},  {"MatPhiU", 1.3},      {"MatPhiUPrime", 1.0},
      {"MatPhiD", 1.3},  {"MatPhiDPrime", 1.0}, {"MatFt", 19667},      {"MatSigmaEx", 5905},
      {"MatJu", 9.931},  {"MatJd", 7.31},       {"MatJuPrime", 8.925}, {"MatJdPrime", 6.3},
      {"MatM1x", 4429},  {"MatM2x", 2953},      {"MatM1y", 2501},      {"MatM2y", 1668},
      {"MatMa1x", 7116}, {"MatMa2x", 12402},    {"MatMa1y", 4399},     {"MatMa2y", 8302}};
  for (const auto& k : kept) EXPECT_EQ(mem(k.name), k.value) << k.name;
  EXPECT_EQ(mem("MatDu"), 11.35);
  EXPECT_EQ(mem("MatDdPrime"), 7.2);
}

TEST_F(MatStep2, BarAreasPerMetre) {
  struct Case {
    int item;
    const char* spacing;
    const char* area;
  } cases[] = {
      {2, "20", "6.35"},
      {1, "20", "4.95"},
      {0, "15", "4.73"},
      {3, "25", "7.96"},
      // 2.5 x 0.71 is 1.775 in decimals and just below it in binary; the rounding
      // scales in extended precision and keeps that
      {0, "40", "1.77"},
      {2, "40", "3.17"},
  };
  for (const auto& k : cases) {
    choose("ComboBox5", k.item);
    type("Edit28", k.spacing);
    type("Edit31", "20");
    type("Edit30", "20");
    type("Edit42", "20");
    click("Button7");
    EXPECT_EQ(text("Panel87"), k.area) << k.item << " @" << k.spacing;
    EXPECT_EQ(text("Panel128"), k.area);
  }
  // A typed name of a bar chooses it, in any case and width...
  type("ComboBox5", "ｄ１６");
  type("Edit28", "20");
  click("Button7");
  EXPECT_EQ(text("ComboBox5"), "D16");
  EXPECT_EQ(text("Panel87"), "9.95");
  EXPECT_EQ(mem("MatPhiU"), 1.6);
  // ...a text that names no bar counts as the first item, whatever it reads.
  type("ComboBox5", "D16 ");
  click("Button7");
  EXPECT_EQ(text("ComboBox5"), "D16 ");
  EXPECT_EQ(text("Panel87"), "3.55");
  EXPECT_EQ(mem("MatPhiU"), 1.0);
}

TEST_F(MatStep2, EqualSpansShareThePressureEvenly) {
  type("Edit22", "300");
  click("Button6");
  slabBars();
  click("Button7");
  EXPECT_EQ(text("Panel78"), "11.11");
  EXPECT_EQ(text("Panel109"), "5555");  // 11.11 x 1000 / 2
}

TEST_F(MatStep2, LeverArms) {
  struct Case {
    const char *d, *su, *sd;
    bool single;
    Texts cells;
    double su_;
  } cases[] = {
      // without covers: j = 7/8 (d - 7) for all four, and the line shows d
      {"15",
       "-",
       "-",
       false,
       {{"Panel110", "15"},
        {"Panel112", "7"},
        {"Panel115", "7"},
        {"Panel226", "7"},
        {"Panel227", "7"}},
       0},
      // 7/8 x 13 = 11.375: three decimals on top, half up to two below
      {"20",
       "-",
       "-",
       false,
       {{"Panel110", "20"},
        {"Panel112", "11.375"},
        {"Panel115", "11.38"},
        {"Panel226", "11.375"},
        {"Panel227", "11.38"}},
       0},
      {"15",
       "3",
       "6",
       false,
       {{"Panel110", "11.5"},
        {"Panel113", "8.5"},
        {"Panel111", "10.5"},
        {"Panel114", "7.5"},
        {"Panel112", "10.063"},
        {"Panel115", "7.44"},
        {"Panel226", "9.188"},
        {"Panel227", "6.56"}},
       3},
      // one mesh sd above the bottom: su = 15 - 6 - 1
      {"15",
       "3",
       "6",
       true,
       {{"Panel110", "6.5"},
        {"Panel113", "8.5"},
        {"Panel111", "7.5"},
        {"Panel114", "7.5"},
        {"Panel112", "5.688"},
        {"Panel115", "7.44"},
        {"Panel226", "6.563"},
        {"Panel227", "6.56"}},
       8},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.d) + " " + k.su + "/" + k.sd + (k.single ? " single" : ""));
    typeAll({{"Edit25", k.d}, {"Edit24", k.su}, {"Edit27", k.sd}});
    click("Button6");
    check("CheckBox3", k.single);
    for (const char* s : {"Edit28", "Edit31", "Edit30", "Edit42"}) type(s, "20");
    click("Button7");
    EXPECT_TRUE(desk.boxes.empty());
    expectTexts(k.cells);
    EXPECT_EQ(mem("MatSu"), k.su_);
  }
}

TEST_F(MatStep2, SingleMeshReadsNoBottomBars) {
  // The bottom fields stay empty and are not read; the top mesh stands for them.
  for (const char* s : {"Edit28", "Edit31"}) type(s, "20");
  choose("ComboBox12", 3);
  check("CheckBox3", true);
  for (const char* p :
       {"Edit24", "ComboBox7", "ComboBox12", "Edit30", "Panel104", "Edit42", "Panel217"}) {
    EXPECT_FALSE(c(p).enabled()) << p;
    EXPECT_EQ(c(p).background(), kSilver) << p;
  }
  const double phiDPrime = mem("MatPhiDPrime");
  c("Panel104").setText("old");
  click("Button7");
  EXPECT_TRUE(desk.boxes.empty());
  expectTexts({{"Panel87", "3.55"},
               {"Panel213", "3.55"},
               {"Panel104", ""},
               {"Panel217", ""},
               {"Panel117", "3.55"},
               {"Panel218", "3.55"},
               {"Panel128", "3.55"},
               {"Panel222", "3.55"},
               {"Panel120", "5194"}});  // 3.55 x 20000 x 7.44 / 100
  EXPECT_EQ(mem("MatAd"), 3.55);
  EXPECT_EQ(mem("MatPhiDPrime"), phiDPrime);
  EXPECT_EQ(text("Edit24"), "3");  // greyed, kept as it was

  check("CheckBox3", false);
  for (const char* p :
       {"Edit24", "ComboBox7", "ComboBox12", "Edit30", "Panel104", "Edit42", "Panel217"}) {
    EXPECT_TRUE(c(p).enabled()) << p;
    EXPECT_EQ(c(p).background(), kWhite) << p;
  }
}

TEST_F(MatStep2, SupportConditions) {
  struct Case {
    int item;  // -1: the text typed, no item
    const char* block;
    Texts cells;
    const char* endVerdictLy;
  } cases[] = {
      {0,
       "Panel86",
       {{"Panel88", "5905"},
        {"Panel93", "6670"},
        {"Panel89", "3"},
        {"Panel101", "4429"},
        {"Panel99", "2953"},
        {"Panel95", "2501"},
        {"Panel116", "1668"}},
       "OK"},
      {-1, "Panel86", {{"Panel101", "4429"}, {"Panel116", "1668"}}, "OK"},
      // one pinned edge: / 9 and / 14 at the ends
      {1,
       "Panel173",
       {{"Panel174", "5905"},
        {"Panel176", "5905"},
        {"Panel178", "6670"},
        {"Panel181", "6670"},
        {"Panel175", "3"},
        {"Panel177", "3"},
        {"Panel179", "3"},
        {"Panel182", "3"},
        {"Panel186", "5905"},
        {"Panel184", "2953"},
        {"Panel180", "4288"},
        {"Panel187", "1668"}},
       "OK"},
      // two pinned edges: / 8 and / 12; 6670 x 9 / 12 = 5002.5 rounds up beyond Ma1' = 4473
      {2,
       "Panel183",
       {{"Panel185", "5905"},
        {"Panel189", "5905"},
        {"Panel191", "6670"},
        {"Panel194", "6670"},
        {"Panel188", "3"},
        {"Panel190", "3"},
        {"Panel192", "3"},
        {"Panel195", "3"},
        {"Panel197", "6643"},
        {"Panel196", "2953"},
        {"Panel193", "5003"},
        {"Panel198", "1668"}},
       "NG"},
      // four pinned edges: no end moments, centre / 8 and / 27
      {3,
       "Panel199",
       {{"Panel202", "5905"},
        {"Panel207", "6670"},
        {"Panel203", "3"},
        {"Panel208", "3"},
        {"Panel209", "6643"},
        {"Panel211", "2223"}},
       "OK"},
  };
  slabBars();
  for (const auto& k : cases) {
    SCOPED_TRACE(k.block);
    if (k.item >= 0)
      choose("ComboBox6", k.item);
    else
      type("ComboBox6", "四辺固定");
    for (const char* b : {"Panel86", "Panel173", "Panel183", "Panel199"})
      EXPECT_EQ(c(b).visible(), b == std::string(k.block)) << b;
    click("Button7");
    expectTexts(k.cells);
    EXPECT_EQ(text("Panel98"), "OK");
    EXPECT_EQ(text("Panel122"), k.endVerdictLy);
    EXPECT_EQ(c("Panel122").fontColor(), k.endVerdictLy == std::string("OK") ? kBlue : kRed);
    EXPECT_EQ(text("Panel121"), k.endVerdictLy == std::string("OK") ? "≧" : "＜");
  }
  EXPECT_EQ(mem("MatM1x"), 0);
  EXPECT_EQ(mem("MatM1y"), 0);
  // The hidden blocks keep what an earlier condition wrote.
  EXPECT_EQ(text("Panel193"), "5003");
  EXPECT_EQ(text("Panel101"), "4429");
}

TEST_F(MatStep2, ChangingTheConditionChangesNoResult) {
  slabBars();
  click("Button7");
  choose("ComboBox6", 1);
  EXPECT_TRUE(c("Panel173").visible());
  EXPECT_EQ(text("Panel186"), "");
  EXPECT_EQ(text("Panel98"), "OK");
}

TEST_F(MatStep2, MomentEqualToItsAllowableMomentPasses) {
  // Ma1 = 4.95 x ft x 7.31 / 100 against M1 = 4429: 12240 gives 4428.98, 12238 4428.26.
  slabBars();
  struct Case {
    const char* ft;
    const char* ma;
    const char* relation;
    const char* verdict;
    Color color;
  } cases[] = {{"12240", "4429", "≧", "OK", kBlue}, {"12238", "4428", "＜", "NG", kRed}};
  for (const auto& k : cases) {
    type("Edit29", k.ft);
    click("Button7");
    expectTexts({{"Panel101", "4429"},
                 {"Panel120", k.ma},
                 {"Panel100", k.relation},
                 {"Panel98", k.verdict}});
    EXPECT_EQ(c("Panel98").fontColor(), k.color);
  }
}

TEST_F(MatStep2, StepOneMustComeFirst) {
  // A fresh sheet: the span cell still holds its caption.
  Form fresh(desk, desk);
  fresh.FormCreate();
  fresh.click("Panel210");
  fresh.type("Edit25", "15");
  desk.boxes.clear();
  fresh.click("Button7");
  Message b = takeBox();
  EXPECT_EQ(b.text, "'Lx' は浮動小数点数ではありません.");
  EXPECT_EQ(b.icon, MessageIcon::Error);
  EXPECT_EQ(fresh.model.text("Panel106"), "Lx");

  // An empty d or a non-numeric given sd is read before the guarded part.
  type("Edit25", "");
  click("Button7");
  EXPECT_EQ(takeBox().text, "'' は浮動小数点数ではありません.");
  type("Edit25", "15");
  type("Edit27", "x");
  click("Button7");
  EXPECT_EQ(takeBox().text, "'x' は浮動小数点数ではありません.");
}

TEST_F(MatStep2, MissingInputsInTheGuardedPart) {
  slabBars();
  click("Button7");
  // Change the pressure, then leave a spacing empty: nothing of this run shows.
  type("Edit20", "120");
  click("Button6");
  type("Edit28", "");
  click("Button7");
  Message b = takeBox();
  EXPECT_EQ(b.text, kMissing);
  EXPECT_EQ(b.icon, MessageIcon::None);
  expectTexts({{"Panel108", "6.67"}, {"Panel109", "5905"}, {"Panel87", "6.35"}});
  EXPECT_EQ(mem("MatSigmaE"), 8);  // the preparation has run

  struct Case {
    const char* field;
    const char* text;
  } cases[] = {{"Edit28", "0"}, {"Edit42", ""}, {"Edit29", ""}, {"Edit24", "x"}};
  for (const auto& k : cases) {
    slabBars();
    type("Edit29", "19667");
    type("Edit24", "3");
    type(k.field, k.text);
    click("Button7");
    EXPECT_EQ(takeBox().text, kMissing) << k.field;
  }
  // The empty ft fails after the bar rows were written.
  slabBars();
  type("Edit29", "");
  click("Button7");
  takeBox();
  expectTexts({{"Panel87", "6.35"}, {"Panel108", "8"}, {"Panel118", ""}, {"Panel109", "5905"}});
}

TEST_F(MatStep2, ShortCoversTakeEffectAtStepTwo) {
  // After the "新　規" of step ③ the line is in its full form; step ② with the
  // covers at "-" computes j = 7/8 (d - 7) and shows that form.
  slabBars();
  click("Panel246");
  click("Button9");
  EXPECT_EQ(c("Label41").left(), 9);
  click("Button7");
  EXPECT_EQ(text("Label41"), "j=7/8×(           -7 )=           cm");
  EXPECT_EQ(c("Label41").left(), 20);
  EXPECT_EQ(c("Panel110").left(), 68);
  EXPECT_EQ(c("Panel112").left(), 134);
  EXPECT_FALSE(c("Panel113").visible());
  expectTexts({{"Panel110", "15"}, {"Panel112", "7"}, {"Edit24", "-"}, {"Edit27", "-"}});
}

}  // namespace
}  // namespace fundolo::test
