// A copy of a window takes over what the original shows, and pressing its steps
// leaves the original as it was.
#include <gtest/gtest.h>

#include "checks/headless.h"
#include "checks/sheet_checks.h"
#include "desk.h"
#include "sheet/numbers.h"

namespace fundolo::test {
namespace {

struct Window {
  Desk desk;
  Form form{desk, desk};
  Window() { form.FormCreate(); }
};

// Every control's state and every remembered value, for comparing two windows.
std::string Snapshot(const Form& f) {
  std::string out;
  for (const Control* c : f.model.controls.all())
    out += c->name() + "=" + c->text() + "|" + std::to_string(c->fontColor()) + "|" +
           std::to_string(c->visible()) + std::to_string(c->enabled()) +
           std::to_string(c->checked()) + "|" + std::to_string(c->index()) + "|" +
           std::to_string(c->left()) + "," + std::to_string(c->top()) + "," +
           std::to_string(c->width()) + "," + std::to_string(c->height()) + "\n";
  for (const auto& [name, value] : f.model.memory.all())
    out += name + ":" + FormatNumber(value) + "\n";
  return out + "mode " + f.model.eccentricMode + " screen " +
         std::to_string(static_cast<int>(f.screen()));
}

void TypeStripExample(Form& f) {
  f.click("Panel3");
  for (auto [name, text] : {std::pair{"Edit1", "50"}, {"Edit2", "1000"}, {"Edit3", "45"},
                            {"Edit4", "30"}, {"Edit5", "24"}, {"Edit6", "15"}, {"Edit15", "15"},
                            {"Edit8", "20"}, {"Edit10", "364"}, {"Edit13", "60"}})
    f.type(name, text);
  f.choose("ComboBox1", 1);
}

TEST(HeadlessCopy, ShowsWhatTheOriginalShowsAndPressesItsOwnSteps) {
  Window original;
  TypeStripExample(original.form);
  original.form.click("Button3");  // ① only: ② and ③ not yet pressed
  const std::string before = Snapshot(original.form);

  auto copy = CopyOf(original.form);
  EXPECT_EQ(Snapshot(copy->form), before);

  const StepsRun run = RunSteps(*copy);
  EXPECT_EQ(run.failedStep, 0) << BoxTexts(run.boxes);
  EXPECT_EQ(Snapshot(original.form), before) << "the original must not change";
  EXPECT_NE(copy->form.model.text("Panel28"), original.form.model.text("Panel28"));

  // The same steps pressed on the original give exactly the copy's sheet.
  original.form.click("Button1");
  original.form.click("Button5");
  EXPECT_EQ(Snapshot(original.form), Snapshot(copy->form));
}

TEST(HeadlessCopy, StopsAtTheLastStepAskedAndAtTheFirstMessage) {
  Window original;
  TypeStripExample(original.form);
  auto upToTwo = CopyOf(original.form);
  EXPECT_EQ(RunSteps(*upToTwo, 2).failedStep, 0);
  EXPECT_EQ(upToTwo->form.model.text("Panel54"), original.form.model.text("Panel54"))
      << "step ③ must not have run";

  original.form.type("Edit5", "");  // Df empty: step ① fails
  auto failing = CopyOf(original.form);
  const StepsRun run = RunSteps(*failing);
  EXPECT_EQ(run.failedStep, 1);
  EXPECT_EQ(run.failedCaption, "① 計算");
}

TEST(HeadlessCopy, MatSheetAndItsChecks) {
  Window original;
  original.form.click("Panel210");
  auto copy = CopyOf(original.form);
  EXPECT_EQ(copy->form.screen(), Screen::Mat);
  RunSteps(*copy);
  const auto checks = SheetChecks(copy->form.model, Screen::Mat, 0);
  ASSERT_FALSE(checks.empty());
  EXPECT_EQ(checks.front().step, 1);
}

}  // namespace
}  // namespace fundolo::test
