// The mat sheet through the real widgets: the worked mat typed, chosen and
// clicked through its three steps, the moment block of every support condition
// (and of a typed one), the single mesh with its greyed fields, the stirrups, the
// section figures, and nothing on the sheet overlapping or cut off.
#include "mat/mat_controls.h"
#include "sheet_gui_fixture.h"

namespace fundolo::gui::test {
namespace {

class MatSheetGui : public SheetGuiTest {
 protected:
  void SetUp() override {
    SheetGuiTest::SetUp();
    clickWidget("Panel210");
    expectWindow({576, 711}, {560, 675});
  }

  // Step ①: W 100 kN on a mat of 3 m x 5 m, qa 20, d 15, Df 30; covers 3 and 6.
  void stepOne() {
    typeAll({{"Edit20", "100"},
             {"Edit21", "300"},
             {"Edit22", "500"},
             {"Edit25", "15"},
             {"Edit26", "30"},
             {"Edit23", "20"}});
    press("Button6", "① 計算");
    expectShown({{"Panel75", "100"},
                 {"Panel76", "3"},
                 {"Panel77", "5"},
                 {"Panel78", "6.67"},
                 {"Panel79", "20"},
                 {"Panel80", "0.15"},
                 {"Panel81", "16.4"},
                 {"Panel82", "≧"},
                 {"Panel106", "3"},
                 {"Panel105", "5"},
                 {"Edit40", "70"}});
    expectVerdict("Panel83", "OK", kOkBlue);
  }
  // Step ② bars: D13 at 20 and D10 at 15 on top, "D10,D13" at 20 and D10 at 20 below.
  void slabBars() {
    chooseItem("ComboBox5", 2);
    typeInto("Edit28", QStringLiteral("20"));
    typeInto("Edit31", QStringLiteral("15"));
    chooseItem("ComboBox7", 1);
    typeInto("Edit30", QStringLiteral("20"));
    typeInto("Edit42", QStringLiteral("20"));
    expectShown({{"ComboBox5", "D13"}, {"ComboBox7", "D10,D13"}, {"ComboBox11", "D10"}});
  }
  void stepTwo() {
    press("Button7", "② 計算");
    EXPECT_TRUE(boxes.boxes.empty());
    expectShown({{"Panel87", "6.35"},
                 {"Panel213", "4.73"},
                 {"Panel104", "4.95"},
                 {"Panel217", "3.55"},
                 {"Panel108", "6.67"},
                 {"Panel109", "5905"},
                 {"Panel110", "11.35"},
                 {"Panel112", "9.931"},
                 {"Panel113", "8.35"},
                 {"Panel115", "7.31"},
                 {"Panel111", "10.2"},
                 {"Panel226", "8.925"},
                 {"Panel114", "7.2"},
                 {"Panel227", "6.3"},
                 {"Panel118", "19667"},
                 {"Panel120", "7116"},
                 {"Panel125", "12402"},
                 {"Panel221", "4399"},
                 {"Panel225", "8302"}});
    for (const char* v : {"Panel98", "Panel123", "Panel130"}) expectVerdict(v, "OK", kOkBlue);
  }
  // Step ③: l 364, b 30, h 60, B' 150, 1-D13 top and bottom, 2-D10 stirrups at 20.
  void stepThree() {
    typeAll({{"Edit33", "364"}, {"Edit35", "30"}, {"Edit36", "60"}, {"Edit44", "150"}});
    chooseItem("ComboBox8", 1);
    chooseItem("ComboBox9", 1);
    expectShown({{"Panel170", "1.27"}, {"Panel171", "1.27"}});
    const std::vector<const char*> stirrups{"ComboBox10", "Edit39", "Panel73", "Panel215",
                                            "Panel216"};
    expectGreyed(stirrups, true);
    clickCheckBox("CheckBox2", true);
    expectGreyed(stirrups, false);
    chooseItem("ComboBox10", 2);
    typeInto("Edit39", QStringLiteral("20"));
    press("Button10", "③ 計算");
    EXPECT_TRUE(boxes.boxes.empty());
    expectShown({{"Panel132", "6670"},
                 {"Panel133", "1.5"},
                 {"Panel134", "3.64"},
                 {"Panel135", "16570"},
                 {"Panel146", "49.306"},
                 {"Panel136", "11047"},
                 {"Panel147", "46.681"},
                 {"Panel151", "19667"},
                 {"Panel153", "12315"},
                 {"Panel155", "＜"},
                 {"Panel158", "11660"},
                 {"Panel140", "18209"},
                 {"Panel162", "30"},
                 {"Panel163", "49.306"},
                 {"Panel164", "70"},
                 {"Panel165", "3.71"},
                 {"Panel166", "109030"},
                 {"Panel73", "0.00238"},
                 {"Panel215", "≧"}});
    expectVerdict("Panel154", "atを増す", kAdviceRed);
    expectVerdict("Panel156", "OK", kOkBlue);
    expectVerdict("Panel168", "OK", kOkBlue);
    expectVerdict("Panel216", "OK", kOkBlue);
  }

  // Exactly the moment block of the condition is shown.
  void expectBlock(const char* block) {
    for (const char* b : {"Panel86", "Panel173", "Panel183", "Panel199"}) {
      EXPECT_EQ(widget(b)->isVisible(), std::string(b) == block) << b;
      EXPECT_EQ(onScreen(b), std::string(b) == block) << b;
    }
  }
};

TEST_F(MatSheetGui, TheWorkedMatThroughTheThreeSteps) {
  expectCleanLayout("Panel2");
  // The caption of the slab thickness, with one voiced mark.
  expectShown({{"~m5", "ｽﾗﾌﾞ厚d"}});
  EXPECT_TRUE(onScreen("~m5"));
  stepOne();
  slabBars();
  stepTwo();
  expectBlock("Panel86");
  expectShown({{"Panel88", "5905"},
               {"Panel89", "3"},
               {"Panel101", "4429"},
               {"Panel99", "2953"},
               {"Panel93", "6670"},
               {"Panel95", "2501"},
               {"Panel116", "1668"}});
  EXPECT_TRUE(model().drawings.find("Image3") == model().drawings.end() ||
              model().drawings["Image3"].empty());
  stepThree();
  // The mat section with its slab, and the beam zone shaded in the second figure.
  expectSketch("Image3", {77, 60}, Qt::white);
  expectSketch("Image4", {77, 60}, QColor(170, 213, 213));
  expectWindow({576, 711}, {560, 675});
  expectCleanLayout("Panel2");
}

TEST_F(MatSheetGui, ConcreteStrengthGivesTheBeamsFs) {
  stepOne();
  const struct {
    int item;
    const char* fs;
  } items[] = {{2, "73"}, {0, "60"}, {1, "70"}};
  for (const auto& k : items) {
    chooseItem("ComboBox14", k.item);
    press("Button6", "① 計算");
    EXPECT_TRUE(boxes.boxes.empty());
    expectShown({{"Edit40", k.fs}});
  }
  typeAll({{"ComboBox14", "20"}});
  press("Button6", "① 計算");
  expectShown({{"Edit40", "66.6666666666667"}});
}

TEST_F(MatSheetGui, EachSupportConditionShowsItsOwnMomentBlock) {
  struct Case {
    int item;  // -1: a condition typed into the selector, which reads as the first
    const char* block;
    Texts cells;
    const char* endVerdictLy;
  };
  const Case cases[] = {
      {0,
       "Panel86",
       {{"Panel88", "5905"}, {"Panel101", "4429"}, {"Panel99", "2953"}, {"Panel116", "1668"}},
       "OK"},
      {1,
       "Panel173",
       {{"Panel174", "5905"},
        {"Panel175", "3"},
        {"Panel186", "5905"},
        {"Panel184", "2953"},
        {"Panel180", "4288"},
        {"Panel187", "1668"}},
       "OK"},
      {2,
       "Panel183",
       {{"Panel185", "5905"},
        {"Panel188", "3"},
        {"Panel197", "6643"},
        {"Panel196", "2953"},
        {"Panel193", "5003"},
        {"Panel198", "1668"}},
       "NG"},
      {3,
       "Panel199",
       {{"Panel202", "5905"}, {"Panel207", "6670"}, {"Panel209", "6643"}, {"Panel211", "2223"}},
       "OK"},
      {-1, "Panel86", {{"Panel101", "4429"}, {"Panel116", "1668"}}, "OK"},
  };
  stepOne();
  slabBars();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.block);
    if (k.item >= 0) {
      chooseItem("ComboBox6", k.item);
    } else {
      typeInto("ComboBox6", QStringLiteral("三辺固定"));
      EXPECT_EQ(model()["ComboBox6"].index(), -1);
    }
    expectBlock(k.block);
    stepTwo();
    expectBlock(k.block);
    expectShown(k.cells);
    const bool ok = std::string(k.endVerdictLy) == "OK";
    expectShown({{"Panel121", ok ? "≧" : "＜"}});
    expectVerdict("Panel122", k.endVerdictLy, ok ? kOkBlue : kAdviceRed);
    expectCleanLayout("Panel2");
  }
  // With the last condition typed, step ③ runs as for any other.
  stepThree();
  expectBlock("Panel86");
  expectCleanLayout("Panel2");
}

TEST_F(MatSheetGui, TheSingleMeshGreysTheBottomBars) {
  const std::vector<const char*> bottom{"Edit24",   "ComboBox7", "ComboBox12", "Edit30",
                                        "Panel104", "Edit42",    "Panel217"};
  expectGreyed(bottom, false);
  clickCheckBox("CheckBox3", true);
  expectGreyed(bottom, true);
  stepOne();
  // The top mesh stands for both; the greyed bottom fields are not read.
  typeInto("Edit28", QStringLiteral("20"));
  typeInto("Edit31", QStringLiteral("20"));
  press("Button7", "② 計算");
  EXPECT_TRUE(boxes.boxes.empty());
  expectShown({{"Panel87", "3.55"},
               {"Panel213", "3.55"},
               {"Panel104", ""},
               {"Panel217", ""},
               {"Panel117", "3.55"},
               {"Panel218", "3.55"},
               {"Panel128", "3.55"},
               {"Panel222", "3.55"},
               {"Panel120", "5194"},
               {"Edit24", "3"}});
  expectCleanLayout("Panel2");

  clickCheckBox("CheckBox3", false);
  expectGreyed(bottom, false);
}

// Without covers the lever arms read j = 7/8 (d - 7) on the slab and the beam:
// shorter captions, six slab cells and four beam cells hidden.
TEST_F(MatSheetGui, TheShortLeverArmFormsLayOutCleanly) {
  clickWidget("Panel246");
  clickWidget("Panel248");
  expectShown({{"Edit24", "-"}, {"Edit27", "-"}, {"Edit37", "-"}, {"Edit38", "-"}});
  stepOne();
  EXPECT_EQ(shown("Label41").toStdString(), mat_text::kSlabLeverArmWithoutCovers);
  expectShown({{"Panel110", "15"}});
  typeAll({{"Edit28", "20"}, {"Edit31", "20"}, {"Edit30", "20"}, {"Edit42", "20"}});
  press("Button7", "② 計算");
  expectShown({{"Panel112", "7"}, {"Panel115", "7"}});
  typeAll({{"Edit33", "364"}, {"Edit35", "30"}, {"Edit36", "60"}, {"Edit44", "150"}});
  press("Button10", "③ 計算");
  EXPECT_TRUE(boxes.boxes.empty());
  expectShown({{"Label49", mat_text::kBeamMidMomentWithoutCovers},
               {"Label77", mat_text::kBeamBottomLeverArmWithoutCovers},
               {"Panel146", "46.375"},
               {"Panel147", "46.375"}});
  for (const char* hidden : {"Panel111", "Panel113", "Panel114", "Panel226", "Panel227", "Panel145",
                             "Panel148", "Panel230", "Panel231"})
    EXPECT_FALSE(widget(hidden)->isVisible()) << hidden;
  expectCleanLayout("Panel2");
}

}  // namespace
}  // namespace fundolo::gui::test
