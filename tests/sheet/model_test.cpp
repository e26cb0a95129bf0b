// Judgement, failure reporting and the control model.
#include <gtest/gtest.h>

#include "sheet/failure.h"
#include "sheet/model.h"
#include "sheet/numbers.h"

namespace fundolo {
namespace {

// Stands in for the message boxes, so a test can read what the user would have been shown.
class Recorder : public MessageSink {
 public:
  std::vector<Message> shown;
  void show(const Message& m) override { shown.push_back(m); }
  // Records the question like any other message and answers no, so nothing that waits for a
  // confirmation goes ahead.
  bool confirm(const Message& m) override {
    shown.push_back(m);
    return false;
  }
};

const ControlSpec kSpecs[] = {
    {"Cell", ControlKind::Cell, "", ""},
    {"Verdict", ControlKind::Cell, "", "判　定"},
    {"Combo", ControlKind::Selector, "", "D10", 0, 0, 0, 0, "D10|D13|D16"},
};

class ModelTest : public testing::Test {
 protected:
  ModelTest() {
    // The controls must exist before a test looks one up by name.
    m.controls.add(kSpecs);
    // The model keeps a pointer to rec, set here in the body because rec is declared after m and
    // is constructed by now.
    m.messages = &rec;
  }
  Model m;
  Recorder rec;
};

// The left value must be at least the right one: 25.2 against 25.2 still passes, 25.21 fails and
// puts the given advice in the verdict cell in place of OK.
TEST_F(ModelTest, JudgementPassesTiesAndFailsInRed) {
  struct Case {
    double left, right;
    const char* relation;
    Color color;
    const char* verdict;
  } cases[] = {
      {25.2, 11.11, "≧", kBlue, "OK"},
      {25.2, 25.2, "≧", kBlue, "OK"},
      {25.2, 25.21, "＜", kRed, "Bを広げる"},
  };
  for (const auto& c : cases) {
    Judge(c.left, c.right, m["Cell"], m["Verdict"], "Bを広げる");
    EXPECT_EQ(m.text("Cell"), c.relation);
    EXPECT_EQ(m.text("Verdict"), c.verdict);
    EXPECT_EQ(m["Verdict"].fontColor(), c.color);
  }
}

TEST_F(ModelTest, HandlerFailureShowsTheErrorBoxAndKeepsWhatWasWritten) {
  // RunHandler catches the failure itself. The text set before it stays because nothing is rolled
  // back, and the statement after it is skipped.
  RunHandler(m, [&] {
    m["Cell"].setText("written");
    ParseNumber("");
    m["Cell"].setText("not reached");
  });
  // ASSERT, not EXPECT, since the next lines index shown[0].
  ASSERT_EQ(rec.shown.size(), 1u);
  EXPECT_EQ(rec.shown[0].text, "'' は浮動小数点数ではありません.");
  EXPECT_EQ(rec.shown[0].icon, MessageIcon::Error);
  EXPECT_EQ(m.text("Cell"), "written");
}

TEST_F(ModelTest, GuardedBodyShowsThePlainMissingInputBox) {
  bool after = false;
  RunHandler(m, [&] {
    // RunGuarded swallows the failure and reports it by returning false, so the outer handler sees
    // none and shows no second box. The division's own text is replaced by the missing-input one.
    EXPECT_FALSE(RunGuarded(m, [&] { Div(1, 0); }));
    after = true;  // what follows the guarded body still runs
  });
  EXPECT_TRUE(after);
  ASSERT_EQ(rec.shown.size(), 1u);
  EXPECT_EQ(rec.shown[0].text, "未記入のものがあります");
  EXPECT_EQ(rec.shown[0].icon, MessageIcon::None);
}

TEST_F(ModelTest, SelectorIndexAndText) {
  Control& c = m["Combo"];
  // The design text D10 matches the first item, but a text alone selects nothing.
  EXPECT_EQ(c.index(), -1);
  EXPECT_EQ(c.effectiveIndex(), 0);  // no item counts as the first
  c.setIndex(2);
  EXPECT_EQ(c.text(), "D16");
  c.setIndex(-1);  // dropping a chosen item empties the text
  EXPECT_EQ(c.text(), "");
  c.setText("D13");
  EXPECT_EQ(c.effectiveIndex(), 0);  // a typed text still counts as the first item
}

TEST_F(ModelTest, ChangesNotifyTheView) {
  std::vector<std::string> seen;
  // The list is captured by reference and gathers one name per notice; a colour change notifies
  // just as a text change does.
  m.controls.onChanged = [&](const Control& c) { seen.push_back(c.name()); };
  m["Cell"].setText("x");
  m["Cell"].setText("x");  // no change, no notice
  m["Verdict"].setFontColor(kRed);
  EXPECT_EQ(seen, (std::vector<std::string>{"Cell", "Verdict"}));
}

TEST(WindowSize, ColumnsByPlatformVersion) {
  struct Case {
    PlatformVersion v;
    bool found;
    int w, h;
  } cases[] = {
      {{5, 1}, true, 305, 211},  {{6, 1}, true, 314, 214}, {{6, 0}, true, 314, 214},
      {{5, 0}, true, 304, 203},  {{4, 10}, true, 304, 203}, {{4, 90}, true, 304, 203},
      {{6, 10}, true, 304, 203},  // a later column overrides an earlier one
      {{5, 2}, false, 0, 0},     {{10, 0}, false, 0, 0},
  };
  for (const auto& c : cases) {
    WindowSize s{0, 0};
    SCOPED_TRACE(std::to_string(c.v.major) + "." + std::to_string(c.v.minor));
    // Versions are matched exactly, not to the nearest: 5.1 and 5.0 have sizes, but 5.2 has none.
    EXPECT_EQ(WindowSizeFor(WindowScreen::Start, c.v, s), c.found);
    if (c.found) {
      EXPECT_EQ(s.width, c.w);
      EXPECT_EQ(s.height, c.h);
    }
  }
}

}  // namespace
}  // namespace fundolo
