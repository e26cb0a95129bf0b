// Inputs the formulas cannot mean are flagged, and the steps compute with them
// exactly as they always have.
#include "checks/plausibility.h"

#include <gtest/gtest.h>

#include <set>

#include "checks/headless.h"
#include "checks/staleness.h"
#include "checks/step_inputs.h"
#include "desk.h"
#include "mat/mat_controls.h"
#include "strip/strip_controls.h"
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

// A value beyond the range of a double, typed into a sheet: an error of its field
// by the first step that reads it, whatever else is wrong with the sheet.
TEST(Plausibility, AValueBeyondTheRangeIsAnErrorOfItsFirstStep) {
  struct Case {
    bool mat;
    const char* field;
    int step;
    const char* label;
  } cases[] = {{false, "Edit14", 3, "上端主筋かぶり厚su"}, {false, "Edit16", 3, "下端主筋かぶり厚sd"},
               {false, "Edit15", 1, "立上り幅b"},          {false, "Edit9", 2, "ﾌｰﾁﾝｸﾞ主筋のft"},
               {true, "Edit25", 1, "ｽﾗﾌﾞ厚d"},             {true, "Edit29", 2, "ｽﾗﾌﾞ筋のft"}};
  for (const Case& c : cases)
    for (const char* typed : {"1e309", "-1e309"}) {
      SCOPED_TRACE(std::string(c.field) + " = " + typed);
      Window w(c.mat);
      w.form.type(c.mat ? "Edit20" : "Edit1", "-50");  // a warning of step ① besides
      w.form.type(c.field, typed);
      const std::vector<InputWarning> warnings = InputWarnings(w.form);
      ASSERT_EQ(warnings.size(), 2u);
      for (std::size_t i = 1; i < warnings.size(); ++i)
        EXPECT_LE(warnings[i - 1].step, warnings[i].step) << "in the order of the steps";
      const InputWarning& e = warnings[warnings[0].unusable ? 0 : 1];
      EXPECT_TRUE(e.unusable);
      EXPECT_EQ(e.field, c.field);
      EXPECT_EQ(e.step, c.step);
      EXPECT_EQ(e.message,
                std::string(c.label) +
                    "が大きすぎて計算できません (絶対値 1.7976931348623157E+308 まで)");
      EXPECT_EQ(DoubtedSteps(warnings).front(), 1);
    }
}

// The range check goes by the table of what the steps read: with every optional
// part switched on, that table holds each numeric field of the sheet and its Fc
// selector, once, by the first step that reads it.
TEST(Plausibility, EveryNumericFieldOfEitherSheetIsReadByAStep) {
  for (bool mat : {false, true}) {
    Window w(mat);
    for (const char* option : mat ? std::vector<const char*>{"CheckBox2"}
                                  : std::vector<const char*>{"CheckBox1", "CheckBox5"})
      w.form.check(option, true);
    std::set<std::string> read;
    for (const StepInput& in : StepInputs(w.form)) {
      EXPECT_TRUE(read.insert(in.field).second) << in.field;
      EXPECT_FALSE(in.label.empty()) << in.field;
    }
    std::set<std::string> numeric = {mat ? "ComboBox14" : "ComboBox13"};
    const ControlSpec* table = mat ? kMatControls : kStripControls;
    for (size_t i = 0; i < (mat ? kMatControlCount : kStripControlCount); ++i)
      if (table[i].kind == ControlKind::Edit && IsNumericField(table[i].name))
        numeric.insert(table[i].name);
    EXPECT_EQ(read, numeric) << (mat ? "mat" : "strip");
  }
}

}  // namespace
}  // namespace fundolo::test
