// Strip step ①: contact pressure, effective bearing capacity, and what it prepares
// for step ②.
#include "form_fixture.h"

namespace fundolo::test {
namespace {

class StripStep1 : public FormTest {
 protected:
  void SetUp() override { click("Panel3"); }
  void inputs(const char* W, const char* L, const char* B, const char* fe, const char* Df,
              const char* b = "15", const char* d = "15") {
    type("Edit1", W);
    type("Edit2", L);
    type("Edit3", B);
    type("Edit4", fe);
    type("Edit5", Df);
    type("Edit15", b);
    type("Edit6", d);
  }
};

TEST_F(StripStep1, WorkedExample) {
  inputs("50", "1000", "45", "30", "24");
  click("Button3");
  EXPECT_TRUE(desk.boxes.empty());
  EXPECT_EQ(text("Panel7"), "50");
  EXPECT_EQ(text("Panel8"), "10");
  EXPECT_EQ(text("Panel9"), "0.45");
  EXPECT_EQ(text("Panel10"), "11.11");
  EXPECT_EQ(text("Panel11"), "30");
  EXPECT_EQ(text("Panel12"), "0.24");
  EXPECT_EQ(text("Panel13"), "25.2");
  EXPECT_EQ(text("Panel14"), "≧");
  EXPECT_EQ(text("Panel15"), "OK");
  EXPECT_EQ(m()["Panel15"].fontColor(), 16711680);
  EXPECT_EQ(text("Edit19"), "70");
  EXPECT_EQ(text("Panel17"), "0.45");
  EXPECT_EQ(text("Panel18"), "0.15");
  EXPECT_EQ(text("Panel21"), "15");
  EXPECT_EQ(text("Panel31"), "6");
  EXPECT_EQ(m().memory["StripW"], 50);
  EXPECT_EQ(m().memory["StripL"], 10);
  EXPECT_EQ(m().memory["StripB"], 0.45);
  EXPECT_EQ(m().memory["StripFe"], 30);
  EXPECT_EQ(m().memory["StripDf"], 0.24);
  EXPECT_EQ(m().memory["StripSigmaE"], 11.11);
  EXPECT_EQ(m().memory["StripFeEff"], 25.2);
  EXPECT_EQ(m().memory["StripRiseWidth"], 0.15);
}

TEST_F(StripStep1, VerdictAtTheTieAndJustAbove) {
  // fe' = 30 - 20 x 0.24 = 25.2; W chosen so that sigma-e is 25.2 and 25.21.
  struct Case {
    const char* W;
    const char* relation;
    const char* verdict;
    Color color;
  } cases[] = {
      {"113.4", "≧", "OK", kBlue},
      {"113.445", "＜", "Bを広げる", kRed},
  };
  for (const auto& c : cases) {
    inputs(c.W, "1000", "45", "30", "24");
    click("Button3");
    SCOPED_TRACE(c.W);
    EXPECT_EQ(text("Panel10"), c.W == std::string("113.4") ? "25.2" : "25.21");
    EXPECT_EQ(text("Panel14"), c.relation);
    EXPECT_EQ(text("Panel15"), c.verdict);
    EXPECT_EQ(m()["Panel15"].fontColor(), c.color);
  }
}

// fs = Fc / 3 x 10 N/cm², but not more than Fc + 49 (0.49 + Fc/100 N/mm²): the cap
// bites above Fc 21 only, where both are 70.
TEST_F(StripStep1, FcGivesFs) {
  struct Case {
    const char* fc;
    int index;
    const char* fs;
  } cases[] = {
      {"18", 0, "60"},
      {"21", 1, "70"},
      {"24", 2, "73"},                 // 80 capped at 24 + 49
      {"20", -1, "66.6666666666667"},  // below 21: unchanged, not rounded
      {"15", -1, "50"},
      {"21", -1, "70"},                // the tie: 70 both ways
      {"21.3", -1, "70.3"},            // 71 capped at 70.3
      {"22", -1, "71"},
      {"27", -1, "76"},
      {"36", -1, "85"},
  };
  inputs("50", "1000", "45", "30", "24");
  for (const auto& c : cases) {
    if (c.index >= 0) {
      ASSERT_EQ(form->choose("ComboBox13", c.index), EventError::None);
    } else {
      type("ComboBox13", c.fc);
    }
    click("Button3");
    EXPECT_EQ(text("Edit19"), c.fs) << c.fc;
  }
}

TEST_F(StripStep1, CoverFormsOfTheLeverArmLine) {
  inputs("50", "1000", "45", "30", "24");
  struct Case {
    const char* cover;  // nullptr: the "-" button
    const char* after;
    bool longForm;
  } cases[] = {{"6", "6", true}, {"", "-", false}, {" -", " -", true}, {nullptr, "-", false}};
  for (const auto& c : cases) {
    if (c.cover) {
      type("Edit7", c.cover);
    } else {
      type("Edit7", "6");
      click("Panel245");
      EXPECT_EQ(text("Edit7"), "-");
      EXPECT_EQ(text("Label11"), "j=7/8×(          -          -          /2)=           cm")
          << "the button alone changes nothing else";
    }
    click("Button3");
    SCOPED_TRACE(c.after);
    EXPECT_EQ(text("Edit7"), c.after);
    EXPECT_EQ(text("Panel31"), c.after);
    EXPECT_EQ(m()["Panel31"].visible(), c.longForm);
    EXPECT_EQ(m()["Panel212"].visible(), c.longForm);
    EXPECT_EQ(m()["Panel22"].left(), c.longForm ? 218 : 134);
    EXPECT_EQ(text("Label11"), c.longForm ? "j=7/8×(          -          -          /2)=           cm"
                                          : "j=7/8×(           -7 )=           cm");
  }
}

TEST_F(StripStep1, FailuresStopWhereTheyHappen) {
  // An empty Df: nothing is written, since every input is read first.
  inputs("50", "1000", "45", "30", "");
  click("Button3");
  ASSERT_EQ(desk.boxes.size(), 1u);
  EXPECT_EQ(desk.boxes[0].text, "'' は浮動小数点数ではありません.");
  EXPECT_EQ(desk.boxes[0].icon, MessageIcon::Error);
  EXPECT_EQ(text("Panel7"), "W");
  EXPECT_EQ(text("Panel10"), "");
  EXPECT_EQ(m().memory["StripFe"], 30);  // values are kept as each is read

  // An empty b, read last: every other cell is already updated.
  desk.boxes.clear();
  inputs("50", "1000", "45", "30", "24", "");
  click("Button3");
  ASSERT_EQ(desk.boxes.size(), 1u);
  EXPECT_EQ(text("Panel10"), "11.11");
  EXPECT_EQ(text("Panel15"), "OK");
  EXPECT_EQ(text("Panel21"), "15");
  EXPECT_EQ(text("Panel18"), "b");

  // A zero L fails the division after the first cells are shown.
  desk.boxes.clear();
  inputs("50", "0", "45", "30", "24");
  click("Button3");
  ASSERT_EQ(desk.boxes.size(), 1u);
  EXPECT_EQ(desk.boxes[0].text, "0 による浮動小数点数除算.");
  EXPECT_EQ(text("Panel8"), "0");

  // 0 / 0 is an invalid operation.
  desk.boxes.clear();
  inputs("0", "0", "45", "30", "24");
  click("Button3");
  ASSERT_EQ(desk.boxes.size(), 1u);
  EXPECT_EQ(desk.boxes[0].text, "不正な浮動小数点数演算命令.");

  // A text that is no number names itself.
  desk.boxes.clear();
  inputs("1,5", "1000", "45", "30", "24");
  click("Button3");
  ASSERT_EQ(desk.boxes.size(), 1u);
  EXPECT_EQ(desk.boxes[0].text, "'1,5' は浮動小数点数ではありません.");

  // An empty Fc fails after the first line is done.
  desk.boxes.clear();
  inputs("50", "1000", "45", "30", "24");
  type("ComboBox13", "");
  click("Button3");
  ASSERT_EQ(desk.boxes.size(), 1u);
  EXPECT_EQ(text("Panel12"), "0.24");
  EXPECT_EQ(text("Panel13"), "25.2");  // from the run before
}

TEST_F(StripStep1, EmptyThicknessOnlyLeavesItsCellEmpty) {
  inputs("50", "1000", "45", "30", "24", "15", "");
  click("Button3");
  EXPECT_TRUE(desk.boxes.empty());
  EXPECT_EQ(text("Panel21"), "");
}

TEST_F(StripStep1, HugeValuesFailInsteadOfShowingInfinity) {
  inputs("1e400", "1000", "45", "30", "24");
  click("Button3");
  ASSERT_EQ(desk.boxes.size(), 1u);
  EXPECT_EQ(desk.boxes[0].text, "浮動小数点数のオーバーフロー.");
  desk.boxes.clear();
  inputs("1e300", "1e-300", "1e-300", "30", "24");
  click("Button3");
  ASSERT_EQ(desk.boxes.size(), 1u);
  EXPECT_EQ(desk.boxes[0].text, "浮動小数点数のオーバーフロー.");
  EXPECT_EQ(text("Panel10"), "");
}

}  // namespace
}  // namespace fundolo::test
