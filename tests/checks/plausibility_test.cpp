// Inputs the formulas cannot mean are flagged, and the steps compute with them
// exactly as they always have.
#include "checks/plausibility.h"

#include <gtest/gtest.h>

#include "checks/headless.h"
#include "checks/staleness.h"
#include "desk.h"
#include "worked_examples.h"

namespace fundolo::test {
namespace {


// Every cell and caption of the sheet, to see that a warning changes nothing.
std::string Shown(const Form& f) {
  std::string out;
  for (const Control* c : f.model.controls.all())
    out += c->name() + "=" + c->text() + "/" + std::to_string(c->fontColor()) + "\n";
  return out;
}

struct Window {
  Desk desk;
  Form form{desk, desk};
  explicit Window(bool mat) {
    form.FormCreate();
    form.click(mat ? "Panel210" : "Panel3");
    for (auto [name, text] : mat ? kMat : kStrip) form.type(name, text);
  }
};

TEST(Plausibility, TheWorkedExamplesHaveNoWarnings) {
  for (bool mat : {false, true}) {
    Window w(mat);
    EXPECT_TRUE(InputWarnings(w.form).empty()) << InputWarnings(w.form).front().message;
    EXPECT_EQ(PressAllSteps(w.form), 0);
    EXPECT_TRUE(InputWarnings(w.form).empty());
  }
}

TEST(Plausibility, EachImplausibleInputIsFlaggedOnItsField) {
  struct Case {
    bool mat;
    Inputs typed;
    const char* field;  // the field that carries the warning
    int step;
    const char* message;
  } cases[] = {
      {false, {{"Edit1", "-50"}}, "Edit1", 1, "鉛直荷重Wが負の値です"},
      {false, {{"Edit2", "0"}}, "Edit2", 1, "基礎長さLが0以下です。正の値を入力してください"},
      {false, {{"Edit3", "-45"}}, "Edit3", 1, "ﾌｰﾁﾝｸﾞ幅Bが0以下です。正の値を入力してください"},
      {false, {{"Edit5", "-1"}}, "Edit5", 1, "根入深さDfが負の値です"},
      {false, {{"Edit6", "0"}}, "Edit6", 2, "ﾌｰﾁﾝｸﾞ厚dが0以下です。正の値を入力してください"},
      {false, {{"Edit15", "60"}}, "Edit15", 2, "立上り幅bがﾌｰﾁﾝｸﾞ幅B以上です"},
      {false, {{"Edit15", "45"}}, "Edit15", 2, "立上り幅bがﾌｰﾁﾝｸﾞ幅B以上です"},  // equal
      {false, {{"Edit8", "0"}}, "Edit8", 2, "主筋の間隔@が0以下です。正の値を入力してください"},
      // d = 15 with s = 14.5 and half a D10: nothing left of the depth
      {false,
       {{"Edit7", "14.5"}},
       "Edit7",
       2,
       "かぶり厚と鉄筋径の半分がﾌｰﾁﾝｸﾞ厚d以上です。有効せいが0以下になります"},
      {false,
       {{"Edit7", "-"}, {"Edit6", "7"}},
       "Edit6",
       2,
       "ﾌｰﾁﾝｸﾞ厚dが7cm以下です。j=7/8(d-7)が0以下になります"},
      {false, {{"ComboBox1", "D22"}}, "ComboBox1", 2, "一覧にない鉄筋です。D10 として計算されます"},
      {false,
       {{"Edit10", "-364"}},
       "Edit10",
       3,
       "開口幅の最大スパンlが0以下です。正の値を入力してください"},
      {false, {{"Edit13", "0"}}, "Edit13", 3, "梁せいhが0以下です。正の値を入力してください"},
      {false, {{"Edit11", "30"}, {"Edit12", "30"}}, "Edit12", 3, "梁幅bが負担幅B以上です"},
      {false,
       {{"Edit13", "10"}, {"Edit16", "9.5"}},
       "Edit16",
       3,
       "かぶり厚と鉄筋径の半分が梁せいh以上です。有効せいが0以下になります"},
      {false,
       {{"ComboBox3", "3-D10"}},
       "ComboBox3",
       3,
       "一覧にない鉄筋です。1-D10 として計算されます"},
      {true, {{"Edit20", "-100"}}, "Edit20", 1, "鉛直荷重Wが負の値です"},
      {true, {{"Edit21", "0"}}, "Edit21", 1, "短辺Lxが0以下です。正の値を入力してください"},
      {true, {{"Edit25", "-15"}}, "Edit25", 1, "ｽﾗﾌﾞ厚dが0以下です。正の値を入力してください"},
      {true,
       {{"Edit24", "15"}},
       "Edit24",
       2,
       "かぶり厚と鉄筋径の半分がｽﾗﾌﾞ厚d以上です。有効せいが0以下になります"},
      {true,
       {{"Edit42", "-20"}},
       "Edit42",
       2,
       "下端筋Ly方向の間隔@が0以下です。正の値を入力してください"},
      {true, {{"Edit44", "0"}}, "Edit44", 3, "負担幅B'が0以下です。正の値を入力してください"},
      {true,
       {{"Edit36", "5"}, {"Edit37", "-"}},
       "Edit36",
       3,
       "梁せいhが7cm以下です。j=7/8(d-7)が0以下になります"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.typed.front().second);
    Window w(c.mat);
    for (auto [name, text] : c.typed) w.form.type(name, text);
    const auto warnings = InputWarnings(w.form);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].field, c.field);
    EXPECT_EQ(warnings[0].step, c.step);
    EXPECT_EQ(warnings[0].message, c.message);
    std::vector<int> doubted;
    for (int s = c.step; s <= 3; ++s) doubted.push_back(s);
    EXPECT_EQ(DoubtedSteps(warnings), doubted);
    // Flagging changes nothing of the sheet.
    const std::string before = Shown(w.form);
    InputWarnings(w.form);
    StaleSteps(w.form);
    EXPECT_EQ(Shown(w.form), before);
  }
}

TEST(Plausibility, TheStepsComputeAsAlwaysWithImplausibleInputs) {
  // W = -50: a negative σe that every check lets pass, exactly as before.
  Window w(false);
  w.form.type("Edit1", "-50");
  ASSERT_EQ(PressAllSteps(w.form), 0);
  EXPECT_EQ(w.form.model.text("Panel10"), "-11.11");
  EXPECT_EQ(w.form.model.text("Panel15"), "OK");
  EXPECT_EQ(w.form.model.text("Panel19"), "-124");  // rounded toward zero
  EXPECT_EQ(w.form.model.text("Panel28"), "OK");
  ASSERT_EQ(InputWarnings(w.form).size(), 1u);

  // A cover deeper than the footing: a negative lever arm, as before.
  Window deep(false);
  deep.form.type("Edit7", "20");
  ASSERT_EQ(PressAllSteps(deep.form), 0);
  EXPECT_EQ(deep.form.model.text("Panel22"), "-4.812");  // (15 - 20 - 0.5) × 7/8, toward zero
  EXPECT_EQ(InputWarnings(deep.form).front().field, "Edit7");
}

TEST(Plausibility, TextsThatAreNoNumberAreLeftToTheStepsOwnErrorBoxes) {
  Window w(false);
  w.form.type("Edit1", "abc");
  w.form.type("Edit3", "");
  w.form.type("Edit7", "-");  // an omitted cover is no warning while d > 7
  EXPECT_TRUE(InputWarnings(w.form).empty());
  // Greyed shear reinforcement is not read: its empty spacing is no warning.
  w.form.type("Edit17", "0");
  EXPECT_TRUE(InputWarnings(w.form).empty());
  w.form.check("CheckBox1", true);
  ASSERT_EQ(InputWarnings(w.form).size(), 1u);
  EXPECT_EQ(InputWarnings(w.form).front().field, "Edit17");
}

}  // namespace
}  // namespace fundolo::test
