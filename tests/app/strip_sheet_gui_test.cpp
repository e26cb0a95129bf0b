// The strip sheet through the real widgets: the worked footing typed, chosen and
// clicked in both layouts, with what the user then reads off the cells, their
// colours, the greyed shear controls, the window size, the torsion rows and the
// section figures, and nothing on the sheet overlapping or cut off.
#include <algorithm>

#include "sheet_gui_fixture.h"
#include "strip/strip_controls.h"

namespace fundolo::gui::test {
namespace {

class StripSheetGui : public SheetGuiTest {
 protected:
  void SetUp() override {
    SheetGuiTest::SetUp();
    clickWidget("Panel3");
  }

  // Step ①: W 50 kN on a run of 10 m, B 45, fe 30, Df 24, d 15, b 15.
  void stepOne() {
    typeWorkedStrip();
    press("Button3", "① 計算");
    expectShown({{"Panel7", "50"},
                 {"Panel8", "10"},
                 {"Panel9", "0.45"},
                 {"Panel10", "11.11"},
                 {"Panel11", "30"},
                 {"Panel12", "0.24"},
                 {"Panel13", "25.2"},
                 {"Panel14", "≧"},
                 {"Edit19", "70"}});
    expectVerdict("Panel15", "OK", kOkBlue);
  }
  // Step ②: D13 at 20 cm.
  void stepTwo() {
    chooseItem("ComboBox1", 1);
    typeInto("Edit8", QStringLiteral("20"));
    press("Button1", "② 計算");
    expectShown({{"Panel16", "6.35"},
                 {"Panel212", "1.3"},
                 {"Panel22", "7.306"},
                 {"Panel24", "19667"},
                 {"Panel26", "9124"},
                 {"Panel27", "≧"},
                 {"Edit11", "45"},
                 {"Edit12", "15"}});
    expectVerdict("Panel28", "OK", kOkBlue);
  }
  // Step ③ over 364 cm with h 60, 1-D13 top and bottom; first with 1-D10 on top,
  // which is too weak for the mid-span moment.
  void stepThree() {
    typeAll({{"Edit10", "364"}, {"Edit13", "60"}});
    expectShown({{"Edit14", "3"}, {"Edit16", "6"}, {"Edit19", "70"}});
    chooseItem("ComboBox3", 1);
    EXPECT_EQ(shown("Panel72"), QStringLiteral("1.27"));
    press("Button5", "③ 計算");
    EXPECT_TRUE(boxes.boxes.empty());
    expectVerdict("Panel55", "atを増す", kAdviceRed);
    expectVerdict("Panel57", "OK", kOkBlue);

    chooseItem("ComboBox2", 1);
    EXPECT_EQ(shown("Panel71"), QStringLiteral("1.27"));  // at once, before the step
    press("Button5", "③ 計算");
    expectShown({{"Panel33", "11110"},
                 {"Panel34", "0.45"},
                 {"Panel35", "3.64"},
                 {"Panel36", "8280"},
                 {"Panel37", "5520"},
                 {"Panel47", "49.306"},
                 {"Panel48", "46.681"},
                 {"Panel52", "19667"},
                 {"Panel54", "12315"},
                 {"Panel59", "11660"},
                 {"Panel41", "9099"},
                 {"Panel63", "15"},
                 {"Panel65", "70"},
                 {"Panel66", "0"},
                 {"Panel67", "51771"},
                 {"Panel68", "≧"}});
    expectVerdict("Panel55", "OK", kOkBlue);
    expectVerdict("Panel57", "OK", kOkBlue);
    expectVerdict("Panel69", "OK", kOkBlue);
  }
  // The shear option: greyed until its box is clicked; D10 at 20 cm.
  void shearReinforcement() {
    const std::vector<const char*> shear{"ComboBox4", "Edit17", "Panel74", "Panel200", "Panel214"};
    expectGreyed(shear, true);
    clickCheckBox("CheckBox1", true);
    expectGreyed(shear, false);
    typeInto("Edit17", QStringLiteral("30"));
    press("Button5", "③ 計算");
    expectShown({{"Panel74", "0.00158"}, {"Panel200", "＜"}});
    expectVerdict("Panel214", "NG", kAdviceRed);
    typeInto("Edit17", QStringLiteral("20"));
    press("Button5", "③ 計算");
    expectShown(
        {{"Panel74", "0.00237"}, {"Panel200", "≧"}, {"Panel66", "3.61"}, {"Panel67", "54441"}});
    expectVerdict("Panel214", "OK", kOkBlue);
    expectVerdict("Panel69", "OK", kOkBlue);
    EXPECT_TRUE(boxes.boxes.empty());
  }
};

TEST_F(StripSheetGui, OrdinaryFootingThroughTheThreeSteps) {
  expectWindow({576, 619}, {560, 583});
  EXPECT_FALSE(onScreen("Label83"));
  EXPECT_FALSE(onScreen("Edit45"));

  // Too little bearing capacity first: the advice to widen B, in red.
  typeAll({{"Edit1", "50"},
           {"Edit2", "1000"},
           {"Edit3", "45"},
           {"Edit4", "10"},
           {"Edit5", "24"},
           {"Edit15", "15"}});
  press("Button3", "① 計算");
  expectShown({{"Panel13", "5.2"}, {"Panel14", "＜"}});
  expectVerdict("Panel15", "Bを広げる", kAdviceRed);

  stepOne();
  stepTwo();
  expectShown({{"Panel19", "125"}});
  EXPECT_TRUE(model().drawings.find("Image3") == model().drawings.end() ||
              model().drawings["Image3"].empty());
  stepThree();
  shearReinforcement();

  // The figures for the report: the inverted T, the beam zone shaded in the second.
  expectSketch("Image3", {92, 60}, Qt::white);
  expectSketch("Image4", {92, 60}, QColor(170, 213, 213));
  expectWindow({576, 619}, {560, 583});
  EXPECT_FALSE(onScreen("Label83"));
  expectCleanLayout("Panel1");
}

TEST_F(StripSheetGui, EccentricFootingWithItsTorsionRows) {
  clickCheckBox("CheckBox5", true);
  expectWindow({576, 711}, {560, 675});
  EXPECT_EQ(shown("Label8").toStdString(), strip_text::kFootingMomentEccentric);
  for (const char* row :
       {"Label83", "Label87", "Edit43", "Edit45", "Label94", "Edit47", "Panel244"})
    EXPECT_TRUE(onScreen(row)) << row;

  stepOne();
  stepTwo();
  expectShown({{"Panel19", "500"}});  // the whole projection B - b is the cantilever
  stepThree();
  shearReinforcement();

  typeAll({{"Edit43", "364"}, {"Edit45", "349"}, {"Edit46", "273"}, {"Edit47", "259"}});
  press("Button5", "③ 計算");
  EXPECT_TRUE(boxes.boxes.empty());
  expectShown({{"Panel232", "1.31"},
               {"Panel233", "3.62"},
               {"Panel234", "8.72"},
               {"Panel235", "54.44"},
               {"Panel236", "0.97"},
               {"Panel237", "3.62"},
               {"Panel238", "6.47"},
               {"Panel239", "54.44"},
               {"Panel243", "1.31"},
               {"Panel242", "0.97"},
               {"Panel244", "2.28"},
               {"Panel240", "12.3"},
               {"Label84", strip_text::kTorsionCheckOk},
               {"Label94", strip_text::kTorsionCheckOk},
               {"Label89", strip_text::kTorsionSumOk}});

  // The L-shaped footing in both figures.
  expectSketch("Image3", {73, 60}, Qt::white);
  expectSketch("Image4", {73, 60}, QColor(170, 213, 213));
  EXPECT_EQ(widget("Image3")->grab().toImage().pixelColor(92, 60), QColor(174, 253, 220));
  expectCleanLayout("Panel1");

  // Back to the ordinary footing: the rows go out of sight and keep what they show.
  clickCheckBox("CheckBox5", false);
  expectWindow({576, 619}, {560, 583});
  EXPECT_FALSE(onScreen("Label83"));
  EXPECT_FALSE(onScreen("Panel244"));
  EXPECT_EQ(shown("Panel244"), QStringLiteral("2.28"));
  EXPECT_EQ(shown("Label8").toStdString(), strip_text::kFootingMomentOrdinary);
  expectCleanLayout("Panel1");
}

// Long values widen their gaps and the rest of the line moves on; the cells keep
// their order and every exponent stays clear of the characters after it.
// Each Fc item gives its fs in the beam group, capped at Fc + 49; a typed fs stays
// until ① is pressed again.
TEST_F(StripSheetGui, ConcreteStrengthGivesTheBeamsFs) {
  stepOne();
  const struct {
    int item;
    const char* fs;
  } items[] = {{2, "73"}, {0, "60"}, {1, "70"}};
  for (const auto& k : items) {
    chooseItem("ComboBox13", k.item);
    press("Button3", "① 計算");
    EXPECT_TRUE(boxes.boxes.empty());
    expectShown({{"Edit19", k.fs}});
  }
  typeAll({{"Edit19", "80"}});
  expectShown({{"Edit19", "80"}});
  typeAll({{"ComboBox13", "22"}});
  press("Button3", "① 計算");
  expectShown({{"Edit19", "71"}});
}

TEST_F(StripSheetGui, LongValuesPushTheRestOfTheirLineInOrder) {
  auto* label16 = widget<CaptionLabel>("Label16");
  ASSERT_NE(label16, nullptr);
  const int designWidth = label16->flow().width();
  stepOne();
  stepTwo();
  stepThree();
  std::vector<int> lefts;
  for (const char* cell :
       {"Panel33", "Panel34", "Panel35", "Panel36", "Panel45", "Panel46", "Panel228", "Panel47"})
    lefts.push_back(widget(cell)->x());
  EXPECT_TRUE(std::is_sorted(lefts.begin(), lefts.end()));
  // The line has opened room for the values.
  EXPECT_GT(label16->flow().width(), designWidth + 20);
  // The exponent of l sits just after its cell, and the "=" after the exponent.
  QWidget* square = widget("Label19");
  EXPECT_EQ(square->x(), widget("Panel35")->x() + widget("Panel35")->width());
  const qsizetype equals = label16->text().indexOf(QLatin1Char('='), 10);
  EXPECT_GE(label16->x() + label16->flow().x(equals, true), square->x() + square->width());
  // The line beside the end moment moved out of the way of the grown one.
  EXPECT_GE(widget("Label78")->x(), widget("Panel37")->x() + widget("Panel37")->width());

  // Back to the design texts, the lines close up again.
  press("Button4", "新　規");
  EXPECT_EQ(label16->flow().width(), designWidth);
  EXPECT_EQ(widget("Label78")->x(), model()["Label78"].left());
  expectCleanLayout("Panel1");
}

// The orange "-" buttons switch to j = 7/8 (d - 7): shorter captions, cells
// hidden, the lever-arm cells moved to the new gaps.
TEST_F(StripSheetGui, TheShortLeverArmFormsLayOutCleanly) {
  stepOne();
  stepTwo();
  stepThree();
  clickWidget("Panel245");
  clickWidget("Panel247");
  expectShown({{"Edit7", "-"}, {"Edit14", "-"}, {"Edit16", "-"}});
  press("Button3", "① 計算");
  press("Button1", "② 計算");
  press("Button5", "③ 計算");
  EXPECT_TRUE(boxes.boxes.empty());
  expectShown({{"Label11", strip_text::kFootingLeverArmWithoutCover},
               {"Label16", strip_text::kBeamMidMomentWithoutCovers},
               {"Label78", strip_text::kBeamBottomLeverArmWithoutCovers},
               {"Panel22", "7"},
               {"Panel47", "46.375"},
               {"Panel48", "46.375"}});
  for (const char* hidden : {"Panel31", "Panel212", "Panel46", "Panel49", "Panel228", "Panel229"})
    EXPECT_FALSE(widget(hidden)->isVisible()) << hidden;
  EXPECT_LT(widget("Panel47")->x(),
            widget<CaptionLabel>("Label16")->x() + widget<CaptionLabel>("Label16")->flow().width());
  expectCleanLayout("Panel1");
}

}  // namespace
}  // namespace fundolo::gui::test
