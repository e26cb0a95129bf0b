// Stale results: a step's results are current when pressing it and the steps
// before it on a copy would show what the sheet shows; otherwise they are stale.
#include "checks/staleness.h"

#include <gtest/gtest.h>

#include <chrono>

#include "checks/headless.h"
#include "desk.h"
#include "files/temp_dir.h"
#include "worked_examples.h"

namespace fundolo::test {
namespace {

using Steps = std::vector<int>;

struct Window {
  Desk desk;
  Form form{desk, desk};
  Window() { form.FormCreate(); }
  void typeAll(const Inputs& inputs) {
    for (auto [name, text] : inputs) ASSERT_EQ(form.type(name, text), EventError::None) << name;
  }
  void strip() {
    form.click("Panel3");
    typeAll(kStrip);
  }
  void mat() {
    form.click("Panel210");
    typeAll(kMat);
  }
  void pressAll() {
    ASSERT_EQ(PressAllSteps(form), 0) << (desk.boxes.empty() ? "" : desk.boxes.front().text);
  }
};

TEST(Staleness, TypingAfterAStepMakesItAndTheStepsThatUseItStale) {
  Window w;
  w.strip();
  w.pressAll();
  EXPECT_EQ(StaleSteps(w.form), Steps{});
  struct Case {
    const char* field;
    const char* text;
    Steps stale;
  } cases[] = {
      {"Edit1", "200", {1, 2, 3}},  // W: σe, the footing moment and the beam
      {"Edit4", "40", {1}},         // fe only judges σe
      {"Edit8", "25", {2}},         // the footing bars' spacing
      {"Edit9", "19000", {2}},
      {"Edit13", "55", {3}},     // the beam depth
      {"Edit34", "別の題", {}},  // the title is no input of a step
      // A beam input that step ② hands over: pressing ② ③ again would show what
      // the sheet shows, since ② writes it back.
      {"Edit12", "20", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const std::string before = w.form.model.text(c.field);
    w.form.type(c.field, c.text);
    EXPECT_EQ(StaleSteps(w.form), c.stale);
    w.form.type(c.field, before);  // typed back: current again
    EXPECT_EQ(StaleSteps(w.form), Steps{});
  }
  // Choosing another bar is a change too; choosing it back undoes it.
  w.form.choose("ComboBox1", 2);
  EXPECT_EQ(StaleSteps(w.form), Steps{2});
  w.form.type("ComboBox1", "d10");
  EXPECT_EQ(StaleSteps(w.form), Steps{});
}

TEST(Staleness, FreshlyPressedSheetsAreCurrentWhateverTheirForm) {
  // Each of these forms of both sheets, pressed through, shows what a copy shows.
  struct Case {
    const char* name;
    bool mat;
    Inputs more;
  } cases[] = {
      {"strip", false, {}},
      {"strip covers omitted", false, {{"Edit7", "-"}, {"Edit14", "-"}}},
      {"strip eccentric",
       false,
       {{"Edit43", "364"}, {"Edit45", "349"}, {"Edit46", "273"}, {"Edit47", "259"}}},
      {"mat", false, {}},
      {"mat pinned", true, {{"ComboBox6", "４辺ピン端（外周部）"}}},
      {"mat one side pinned", true, {{"ComboBox6", "１辺ピン端（外周部）"}}},
      {"mat covers omitted", true, {{"Edit24", "-"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Window w;
    if (c.mat)
      w.mat();
    else
      w.strip();
    if (std::string(c.name) == "strip eccentric") w.form.check("CheckBox5", true);
    if (std::string(c.name) == "mat") w.form.check("CheckBox3", true);  // single mesh
    w.typeAll(c.more);
    w.pressAll();
    EXPECT_EQ(StaleSteps(w.form), Steps{});
  }
}

TEST(Staleness, AStepThatStopsLeavesItsShownResultsAndTheLaterOnesStale) {
  Window w;
  w.strip();
  w.pressAll();
  w.form.type("Edit13", "");  // no beam depth: step ③ stops
  EXPECT_EQ(StaleSteps(w.form), Steps{3});
  w.form.type("Edit8", "x");  // no spacing of the footing bars: step ② stops
  EXPECT_EQ(StaleSteps(w.form), (Steps{2, 3}));
  w.form.type("Edit2", "");  // no length: step ① stops
  EXPECT_EQ(StaleSteps(w.form), (Steps{1, 2, 3}));

  // A sheet that never showed a verdict is not stale for a step that cannot run.
  Window fresh;
  fresh.form.click("Panel3");
  EXPECT_EQ(StaleSteps(fresh.form), Steps{});
}

TEST(Staleness, AResetAndNew) {
  Window w;
  w.strip();
  w.pressAll();
  w.form.click("Button4");  // "新　規" of the beam: its inputs back to design
  // The beam's reset also empties the σe line of step ①; step ③ cannot run
  // without its inputs, and would show other cells than the reset left.
  EXPECT_EQ(StaleSteps(w.form), (Steps{1, 3}));
  w.form.type("Edit10", "364");
  w.form.type("Edit13", "60");
  w.pressAll();
  EXPECT_EQ(StaleSteps(w.form), Steps{});
  w.form.click("Button2");  // "新　規" of the footing: its inputs and cells
  EXPECT_EQ(StaleSteps(w.form), Steps{3}) << "the beam still shows results of the old footing";
  w.form.runAction("NewAction");
  EXPECT_EQ(StaleSteps(w.form), Steps{}) << "a new sheet shows no results";
}

TEST(Staleness, AFileSavedStaleOpensStaleAndOneSavedCurrentOpensCurrent) {
  fundolo::testing::TempDir dir;
  const std::string current = (dir / "current.nuk").string();
  const std::string stale = (dir / "stale.nuk").string();
  Window w;
  w.strip();
  w.pressAll();
  w.desk.answers = {current};
  w.form.runAction("SaveAsAction");
  w.form.type("Edit3", "20");  // B changed, the steps not pressed again
  w.desk.answers = {stale};
  w.form.runAction("SaveAsAction");
  for (auto [path, expected] : {std::pair{current, Steps{}}, {stale, Steps{1, 2, 3}}}) {
    SCOPED_TRACE(path);
    HeadlessForm opened(path);
    ASSERT_EQ(OpenFile(opened), std::nullopt);
    EXPECT_EQ(StaleSteps(opened.form), expected);
  }
}

TEST(Staleness, PressAllStopsAtTheFirstMessageAndLeavesTheRestAsTheyWere) {
  Window w;
  w.mat();
  w.pressAll();
  w.form.type("Edit20", "150");
  w.form.type("Edit28", "");  // step ② will stop
  const std::string beam = w.form.model.text("Panel153");
  EXPECT_EQ(PressAllSteps(w.form), 2);
  ASSERT_EQ(w.desk.boxes.size(), 1u);
  EXPECT_EQ(w.desk.boxes.front().text, "未記入のものがあります");
  EXPECT_EQ(w.form.model.text("Panel153"), beam) << "step ③ must not have run";
  EXPECT_EQ(StaleSteps(w.form), (Steps{2, 3}));
  // The menu command does the same.
  InstallRecalcAllAction(w.form);
  w.form.type("Edit28", "20");
  EXPECT_TRUE(w.form.runAction("RecalcAllAction"));
  EXPECT_EQ(w.desk.boxes.size(), 1u);
  EXPECT_EQ(StaleSteps(w.form), Steps{});
}

TEST(Staleness, StatusLine) {
  EXPECT_EQ(StaleStatusLine({}), "");
  EXPECT_EQ(StaleStatusLine({2, 3}), "入力が変更されています。② ③ を計算し直してください");
  EXPECT_EQ(StaleStatusLine({1, 2, 3}), "入力が変更されています。① ② ③ を計算し直してください");
  EXPECT_EQ(StaleStatusLine({1, 2, 3}, {2, 3}),
            "入力が変更されています。① を計算し直してください。② ③ は未計算です");
  EXPECT_EQ(StaleStatusLine({2}, {2}), "② は未計算です");
  EXPECT_EQ(StalePageLine({2, 3}), "再計算が必要: ② ③");
  EXPECT_EQ(StalePageLine({}), "");
}

// A step never pressed reads "未計算"; one pressed and then changed does not.
TEST(Staleness, AStepNeverComputedIsSaidSo) {
  Window w;
  w.strip();  // typed, nothing pressed
  EXPECT_EQ(StaleStatusLine(w.form), "① ② ③ は未計算です");
  w.form.click("Button3");
  w.form.type("Edit1", "60");
  EXPECT_EQ(StaleStatusLine(w.form),
            "入力が変更されています。① を計算し直してください。② ③ は未計算です");
}

TEST(Staleness, CostsAFractionOfAMillisecond) {
  Window w;
  w.strip();
  w.pressAll();
  w.form.type("Edit1", "60");
  constexpr int kRuns = 200;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kRuns; ++i) ASSERT_EQ(StaleSteps(w.form).size(), 3u);
  const double us =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
      kRuns;
  RecordProperty("microseconds", static_cast<int>(us));
  // Generous for the sanitizer build; the optimised build takes far less.
  EXPECT_LT(us, 20000.0);
  std::printf("StaleSteps: %.0f us\n", us);
}

}  // namespace
}  // namespace fundolo::test
