// The judgements a sheet offers as shown agree with what its steps computed and
// remembered, and a file from disk reports what it shows, not what the steps
// would compute today.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "assist/sheets.h"
#include "checks/sheet_checks.h"
#include "mat/mat_names.h"
#include "mat/mat_results.h"
#include "mat/mat_steps.h"
#include "sheet/numbers.h"
#include "strip/strip_names.h"
#include "strip/strip_results.h"
#include "strip/strip_steps.h"

namespace fundolo::test {
namespace {

namespace sn = strip_names;
namespace mn = mat_names;

// The remembered values behind the two sides of each judgement, left and right
// as the sheet shows them; a number is the constant the step compares with.
struct Sides {
  const char* left;
  const char* right;
};
const std::map<std::string, Sides> kStepValues = {
    {sn::kContactPressureVerdict, {"StripFeEff", "StripSigmaE"}},
    {sn::kFootingMomentVerdict, {"StripFootingMa", "StripFootingM"}},
    {sn::kStirrupPwVerdict, {"StripPw", "0.002"}},
    {sn::kMidMomentVerdict, {"StripMaMid", "StripMMid"}},
    {sn::kEndMomentVerdict, {"StripMaEnd", "StripMEnd"}},
    {sn::kShearVerdict, {"StripQa", "StripQ"}},
    {sn::kLeftTorsionLine, {"StripTorsionLeft", "1"}},
    {sn::kRightTorsionLine, {"StripTorsionRight", "1"}},
    {sn::kTorsionSumLine, {"StripMe", "StripMaKn"}},
    {mn::kContactPressureVerdict, {"MatFeEff", "MatSigmaE"}},
    {mn::kMa1xVerdict, {"MatMa1x", "MatM1x"}},
    {mn::kMa2xVerdict, {"MatMa2x", "MatM2x"}},
    {mn::kMa1yVerdict, {"MatMa1y", "MatM1y"}},
    {mn::kMa2yVerdict, {"MatMa2y", "MatM2y"}},
    {mn::kPwVerdict, {"MatPw", "0.002"}},
    {mn::kMaMidVerdict, {"MatMaMid", "MatMMid"}},
    {mn::kMaEndVerdict, {"MatMaEnd", "MatMEnd"}},
    {mn::kShearQaVerdict, {"MatShearQa", "MatShearQ"}},
};

std::string StepText(const Model& m, const char* value) {
  return IsNumber(value) ? std::string(value) : FormatNumber(m.memory[value]);
}

// Step ① computed again from the inputs it remembered, apart from the sheet.
void HoldContactPressure(const Model& m, bool strip, const ShownJudgement& j) {
  if (strip) {
    const ContactPressureResult r = ComputeContactPressure(
        {m.memory["StripW"], m.memory["StripL"], m.memory["StripB"], m.memory["StripFe"],
         m.memory["StripDf"]});
    ASSERT_TRUE(r.sigmaE && r.feEff);
    EXPECT_EQ(j.right, FormatNumber(*r.sigmaE));
    EXPECT_EQ(j.left, FormatNumber(*r.feEff));
    EXPECT_EQ(j.verdict == "OK", r.holds);
    return;
  }
  const MatContactPressureResult r = ComputeMatContactPressure(
      {m.text(mn::kLoadW), m.text(mn::kLx), m.text(mn::kLy), m.text(mn::kQa), m.text(mn::kDf),
       m.text(mn::kFc), m.text(mn::kSlabD)});
  ASSERT_TRUE(r.sigmaE && r.feEff);
  EXPECT_EQ(j.right, FormatNumber(*r.sigmaE));
  EXPECT_EQ(j.left, FormatNumber(*r.feEff));
  EXPECT_EQ(j.verdict == "OK", r.holds);
}

void HoldShownToSteps(bool strip, unsigned seed, int sheets) {
  std::mt19937 rng(seed);
  std::map<std::string, int> seen;
  for (int n = 0; n < sheets; ++n) {
    Window w;
    Show(w, strip, strip ? RandomStrip(rng) : RandomMat(rng));
    auto copy = CopyOf(w.form);
    if (RunSteps(*copy).failedStep) continue;
    const Model& m = copy->form.model;
    const std::vector<ShownJudgement> shown = strip ? ShownStripResults(m) : ShownMatResults(m);
    const std::vector<const char*> verdicts = strip ? StripVerdictControls() : MatVerdictControls();
    ASSERT_EQ(shown.size(), verdicts.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const ShownJudgement& j = shown[i];
      SCOPED_TRACE("sheet " + std::to_string(n) + " " + j.name + ": " + j.left + " " +
                   j.relation + " " + j.right + " " + j.verdict);
      EXPECT_STREQ(j.verdictControl, verdicts[i]);
      if (!j.applies || !j.shown) continue;
      ASSERT_TRUE(kStepValues.count(j.verdictControl)) << j.verdictControl;
      const Sides s = kStepValues.at(j.verdictControl);
      EXPECT_EQ(j.left, StepText(m, s.left));
      EXPECT_EQ(j.right, StepText(m, s.right));
      // The verdict is the step's comparison of the remembered values: the
      // capacity on the left for ≧ and ＜, the demand for ≦ and ＞.
      const double left = IsNumber(s.left) ? std::stod(s.left) : m.memory[s.left];
      const double right = IsNumber(s.right) ? std::stod(s.right) : m.memory[s.right];
      const bool demandLeft = j.relation == "≦" || j.relation == "＞";
      EXPECT_EQ(j.verdict == "OK", demandLeft ? !(left > right) : !(left < right));
      EXPECT_EQ(j.relation, demandLeft ? (j.verdict == "OK" ? "≦" : "＞")
                                       : (j.verdict == "OK" ? "≧" : "＜"));
      if (std::string(j.verdictControl) == sn::kTorsionSumLine) {
        EXPECT_EQ(std::stod(j.exactLeft), m.memory["StripMe"]);
        EXPECT_EQ(std::stod(j.exactRight), m.memory["StripMaKn"]);
      } else {
        EXPECT_TRUE(j.exactLeft.empty() && j.exactRight.empty());
      }
      if (i == 0) HoldContactPressure(m, strip, j);
      seen[j.verdictControl]++;
    }
  }
  // Every judgement of the sheet was met on the generated sheets.
  for (const char* v : strip ? StripVerdictControls() : MatVerdictControls())
    EXPECT_GT(seen[v], 0) << v;
}

TEST(ShownResults, AgreeWithTheStepsOnGeneratedStripSheets) { HoldShownToSteps(true, 16, 400); }
TEST(ShownResults, AgreeWithTheStepsOnGeneratedMatSheets) { HoldShownToSteps(false, 61, 400); }

// The least pw a stirrup line prints before its arrow, as the check reads it.
std::string PrintedLeastPw(const std::string& caption) {
  const auto arrow = caption.rfind("→");
  if (arrow == std::string::npos) return {};
  std::string before = caption.substr(0, arrow);
  while (!before.empty() && before.back() == ' ') before.pop_back();
  return before.substr(before.find_last_of(' ') + 1);
}

// The pw limit the checks report is the constant both stirrup lines print, in
// every state a sheet gets into: made, computed, opened from any data file kept
// here (older ones too), and after the sheet's New.
TEST(ShownResults, TheLeastPwIsWhatTheStirrupLinesPrint) {
  auto hold = [](const Model& m, const std::string& state) {
    EXPECT_EQ(PrintedLeastPw(m.text(sn::kStirrupLine)), kLeastStirrupRatio) << state;
    EXPECT_EQ(PrintedLeastPw(m.text(mn::kPwLine)), kLeastStirrupRatio) << state;
  };
  for (bool strip : {true, false}) {
    Window w;
    hold(w.form.model, "made");
    Show(w, strip, strip ? StripExample() : MatExample());
    auto copy = CopyOf(w.form);
    RunSteps(*copy);
    hold(copy->form.model, "computed");
  }
  int files = 0;
  for (const auto& e :
       std::filesystem::recursive_directory_iterator(std::filesystem::path(FUNDOLO_TESTDATA))) {
    const std::string ext = e.path().extension().string();
    if (ext != ".nuk" && ext != ".bek") continue;
    HeadlessForm w(e.path().string());
    if (OpenFile(w)) continue;
    ++files;
    hold(w.form.model, e.path().string());
    w.form.click(w.form.screen() == Screen::Strip ? sn::kBeamResetButton : mn::kBeamResetButton);
    hold(w.form.model, "the beam's reset after " + e.path().string());
    w.form.runAction("NewAction");
    hold(w.form.model, "New after " + e.path().string());
  }
  EXPECT_GT(files, 3);
}

// A file saved before Mae was taken in kN·m shows both torsion lines "≦1 → OK"
// with Mae 13.25: opened, that is what it reports; pressed again, today's NG.
TEST(ShownResults, AnOlderFileReportsTheVerdictsItShows) {
  const auto path = std::filesystem::path(FUNDOLO_TESTDATA) / "older-files" / "strip-torsion.nuk";
  HeadlessForm w(path.string());
  ASSERT_EQ(OpenFile(w), std::nullopt);
  const Model& m = w.form.model;
  auto line = [](const std::vector<ShownJudgement>& js, const char* verdict) {
    for (const ShownJudgement& j : js)
      if (std::string(j.verdictControl) == verdict) return j;
    ADD_FAILURE() << verdict;
    return ShownJudgement{};
  };
  const std::vector<ShownJudgement> opened = ShownStripResults(m);
  for (const char* side : {sn::kLeftTorsionLine, sn::kRightTorsionLine}) {
    const ShownJudgement j = line(opened, side);
    EXPECT_TRUE(j.applies && j.shown);
    EXPECT_EQ(j.relation, "≦");
    EXPECT_EQ(j.right, "1");
    EXPECT_EQ(j.verdict, "OK");
  }
  EXPECT_EQ(line(opened, sn::kLeftTorsionLine).name, "左側ｽﾊﾟﾝ");
  EXPECT_EQ(line(opened, sn::kTorsionSumLine).name, "直交基礎梁主筋");
  // The checks of the opened file are these judgements as shown (no shear
  // reinforcement here: its pw is not one of them).
  EXPECT_FALSE(line(opened, sn::kStirrupPwVerdict).applies);
  std::vector<ShownJudgement> listed;
  for (const ShownJudgement& j : opened)
    if (j.applies && j.shown) listed.push_back(j);
  const std::vector<CheckResult> checks = SheetChecks(m, Screen::Strip, 0);
  ASSERT_EQ(checks.size(), listed.size());
  for (std::size_t i = 0; i < checks.size(); ++i) {
    EXPECT_EQ(checks[i].cell, listed[i].verdictControl);
    EXPECT_EQ(checks[i].name, listed[i].name);
    EXPECT_EQ(checks[i].left + checks[i].relation + checks[i].right + checks[i].verdict,
              listed[i].left + listed[i].relation + listed[i].right + listed[i].verdict);
  }

  ASSERT_EQ(RunSteps(w).failedStep, 0);
  for (const char* side : {sn::kLeftTorsionLine, sn::kRightTorsionLine}) {
    const ShownJudgement j = line(ShownStripResults(m), side);
    EXPECT_EQ(j.relation, "＞");
    EXPECT_EQ(j.verdict, "NG");
  }
}

}  // namespace
}  // namespace fundolo::test
