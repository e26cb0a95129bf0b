// Over many generated sheets of both kinds: a ratio above 1.00 is exactly a
// failing verdict, and the ratio is demand ÷ capacity of the values the step
// compared (its remembered values, an independent reading of the same sheet).
#include <gtest/gtest.h>

#include <map>

#include "assist/sheets.h"
#include "checks/sheet_checks.h"

namespace fundolo::test {
namespace {

// The remembered demand and capacity behind each verdict; a capacity of nullptr
// is a ratio compared with 1 itself, "0.002" the minimum of pw.
struct Memo {
  const char* demand;
  const char* capacity;
};
const std::map<std::string, Memo> kRemembered = {
    {"Panel15", {"StripSigmaE", "StripFeEff"}},   {"Panel28", {"StripFootingM", "StripFootingMa"}},
    {"Panel214", {"0.002", "StripPw"}},           {"Panel55", {"StripMMid", "StripMaMid"}},
    {"Panel57", {"StripMEnd", "StripMaEnd"}},     {"Panel69", {"StripQ", "StripQa"}},
    {"Label84", {"StripTorsionLeft", nullptr}},   {"Label94", {"StripTorsionRight", nullptr}},
    {"Label89", {"StripMe", "StripMaKn"}},        {"Panel83", {"MatSigmaE", "MatFeEff"}},
    {"Panel98", {"MatM1x", "MatMa1x"}},           {"Panel123", {"MatM2x", "MatMa2x"}},
    {"Panel122", {"MatM1y", "MatMa1y"}},          {"Panel130", {"MatM2y", "MatMa2y"}},
    {"Panel216", {"0.002", "MatPw"}},             {"Panel154", {"MatMMid", "MatMaMid"}},
    {"Panel156", {"MatMEnd", "MatMaEnd"}},        {"Panel168", {"MatShearQ", "MatShearQa"}},
};

double Value(const Model& m, const char* name) {
  return std::string(name) == "0.002" ? 0.002 : m.memory[name];
}

void HoldRatiosToVerdicts(bool strip, unsigned seed, int sheets) {
  std::mt19937 rng(seed);
  std::map<std::string, int> failing, passing;
  for (int n = 0; n < sheets; ++n) {
    Window w;
    const Inputs in = strip ? RandomStrip(rng) : RandomMat(rng);
    Show(w, strip, in);
    auto copy = CopyOf(w.form);
    const StepsRun run = RunSteps(*copy);
    if (run.failedStep) continue;
    const Model& m = copy->form.model;
    for (const CheckResult& c : SheetChecks(m, copy->form.screen(), 0)) {
      SCOPED_TRACE("sheet " + std::to_string(n) + " " + c.name + ": " + c.left + " " + c.relation +
                   " " + c.right + " " + c.verdict);
      ASSERT_TRUE(c.computed);
      ASSERT_TRUE(kRemembered.count(c.cell)) << c.cell;
      const Memo memo = kRemembered.at(c.cell);
      const double demand = Value(m, memo.demand);
      const double capacity = memo.capacity ? Value(m, memo.capacity) : 1.0;
      if (capacity <= 0) {
        EXPECT_FALSE(c.ratio);
        continue;
      }
      ASSERT_TRUE(c.ratio);
      EXPECT_NEAR(*c.ratio, demand / capacity, 1e-12 * std::max(1.0, demand / capacity));
      const std::string shown = FormatRatio(c);
      // Above "1.00" exactly when the check fails, and exactly when the values the
      // step compared put the demand above the capacity.
      EXPECT_EQ(std::stod(shown) > 1.0, !c.ok()) << shown;
      EXPECT_EQ(demand > capacity, !c.ok());
      (c.ok() ? passing : failing)[c.cell]++;
    }
  }
  // The generated sheets reach both verdicts of the main checks.
  for (const char* cell : strip ? std::vector<const char*>{"Panel15", "Panel28", "Panel55", "Panel69"}
                                : std::vector<const char*>{"Panel83", "Panel98", "Panel123", "Panel154"}) {
    EXPECT_GT(failing[cell], 0) << cell;
    EXPECT_GT(passing[cell], 0) << cell;
  }
}

TEST(RatioAgainstVerdict, GeneratedStripSheets) { HoldRatiosToVerdicts(true, 18, 600); }
TEST(RatioAgainstVerdict, GeneratedMatSheets) { HoldRatiosToVerdicts(false, 81, 600); }

// pw exactly at its minimum (0.71 cm² at 35.5 cm over a 10 cm beam): the tie
// passes on both sheets and reads 1.00, and one step wider reads above it.
TEST(RatioAgainstVerdict, StirrupRatioAtItsMinimum) {
  struct Case {
    bool strip;
    const char* spacing;
    const char* verdict;
    const char* ratio;
  } cases[] = {
      {true, "35.5", "OK", "1.00"},  {true, "36", "NG", "1.02"},
      {false, "35.5", "OK", "1.00"}, {false, "36", "NG", "1.02"},
  };
  for (const Case& c : cases) {
    Window w;
    Inputs in = c.strip ? StripExample() : MatExample();
    if (c.strip)
      in.insert(in.end(), {{"Edit15", "10"}, {"CheckBox1", "1"}, {"Edit17", c.spacing}});
    else
      in.insert(in.end(), {{"Edit35", "10"}, {"CheckBox2", "1"}, {"Edit39", c.spacing}});
    Show(w, c.strip, in);
    auto copy = CopyOf(w.form);
    ASSERT_EQ(RunSteps(*copy).failedStep, 0);
    const char* cell = c.strip ? "Panel214" : "Panel216";
    bool seen = false;
    for (const CheckResult& r : SheetChecks(copy->form.model, copy->form.screen(), 0))
      if (r.cell == cell) {
        seen = true;
        EXPECT_EQ(r.verdict, c.verdict) << c.spacing;
        EXPECT_EQ(FormatRatio(r), c.ratio) << c.spacing;
      }
    EXPECT_TRUE(seen) << cell;
  }
}

// The torsion sum compares Me = Me左 + Me右 as stored, which its cell shows to 15
// digits only: 0.1 + 0.2 reads "0.3" and is above an Ma' of 0.3.
TEST(RatioAgainstVerdict, TorsionSumJudgedOnTheStoredSum) {
  Window w;
  w.form.click("Panel3");
  Model& m = w.form.model;
  w.form.check("CheckBox5", true);
  m.memory["StripMe"] = 0.1 + 0.2;
  m.memory["StripMaKn"] = 0.3;
  m["Panel244"].setText("0.3");
  m["Panel240"].setText("0.3");
  m["Label89"].setText("+            =           ＞           → NG");
  const auto checks = SheetChecks(m, Screen::Strip, 0);
  const CheckResult* sum = nullptr;
  for (const CheckResult& c : checks)
    if (c.cell == "Label89") sum = &c;
  ASSERT_NE(sum, nullptr);
  EXPECT_EQ(sum->left, "0.3") << "the row shows what the sheet shows";
  EXPECT_EQ(sum->verdict, "NG");
  ASSERT_TRUE(sum->ratio);
  EXPECT_GT(*sum->ratio, 1.0);
  EXPECT_EQ(FormatRatio(*sum), "1.01");

  m.memory["StripMe"] = 0.3;  // equal: a tie passes and reads 1.00
  m["Label89"].setText("+            =           ≦           → OK");
  for (const CheckResult& c : SheetChecks(m, Screen::Strip, 0))
    if (c.cell == "Label89") {
      EXPECT_EQ(FormatRatio(c), "1.00");
    }
}

}  // namespace
}  // namespace fundolo::test
