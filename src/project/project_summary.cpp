/*
 * Turns a project's list of sheet files into one LineSummary each and gathers the house data for
 * the cover. SummarizeProject shares the lines out among threads; each calls SummarizeLine, which
 * opens the file in a form of its own, presses the steps again and collects checks, stale steps
 * and marks. The rules and the survey are reached through Hooks(), the one object all threads
 * share, so a hook must be replaced before a run starts and not during it.
 */
#include "project/project_summary.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "checks/headless.h"
#include "ground/sws.h"
#include "ground/sws_csv.h"
#include "rules/rules.h"
#include "checks/staleness.h"
#include "files/text_file.h"
#include "mat/mat_names.h"
#include "sheet/numbers.h"
#include "strip/strip_names.h"

namespace fundolo::project {

namespace fs = std::filesystem;

const CheckResult* LineSummary::governing() const {
  const CheckResult* best = nullptr;
  // Strict comparison keeps the first of equal ratios, and checks without a ratio are passed over.
  // The pointer leads into checks, so it is good only until that vector changes or the summary
  // goes away.
  for (const CheckResult& c : checks)
    if (c.ratio && (!best || *c.ratio > *best->ratio)) best = &c;
  return best;
}

bool LineSummary::passes() const {
  // all_of is true for an empty list, so a sheet without checks has to be refused separately.
  return state == LineState::Read && !failedStep && !checks.empty() &&
         std::all_of(checks.begin(), checks.end(), [](const CheckResult& c) { return c.ok(); });
}

std::string LineSummary::verdict() const {
  switch (state) {
    case LineState::Missing:
      return "ファイルなし";
    case LineState::Unreadable:
      return "読めません";
    case LineState::Read:
      break;
  }
  if (passes()) return "OK";
  const bool notComputed =
      std::any_of(checks.begin(), checks.end(), [](const CheckResult& c) { return !c.computed; });
  const bool fails = std::any_of(checks.begin(), checks.end(),
                                 [](const CheckResult& c) { return c.computed && !c.ok(); });
  // A computed failure outweighs a missing result: one failed and one uncomputed check give NG,
  // one passed and one uncomputed give kNotComputed. A sheet with no checks, or one whose step
  // stopped though all its checks are fine, also ends as NG.
  return fails || !notComputed ? "NG" : kNotComputed;
}

HouseSettings HouseOf(const RuleSettings& rules) {
  HouseSettings h;
  // Any value other than One becomes Two.
  h.storeys = rules.storeys == Storeys::One ? fundolo::Storeys::One : fundolo::Storeys::Two;
  h.frostDepthCm = rules.frostDepth;
  return h;
}

std::vector<std::string> RuleMarks(const RuleSettings&, const Form& line) {
  const Screen screen = line.screen();
  if (screen != Screen::Strip && screen != Screen::Mat) return {};
  const rules::RuleSheet sheet =
      screen == Screen::Strip ? rules::RuleSheet::Strip : rules::RuleSheet::Mat;
  if (!rules::AnyRuleFails(line.model, sheet)) return {};
  return {"仕様規定 不適合"};
}

std::optional<double> SurveyQa(const fs::path& surveyFile, const Form* line) {
  const SwsRead read = ReadSwsFile(surveyFile);
  if (!read.ok() || !SwsSurveyFault(read.survey).empty()) return std::nullopt;
  // Without a form the depth stays 0, which is the survey's ground level. With one, a depth that
  // is no number gives no qa at all, rather than a qa for the wrong depth.
  long double df = 0;
  if (line) {
    const char* field = line->screen() == Screen::Mat ? mat_names::kDf : strip_names::kDepthDf;
    const std::string& text = line->model.controls[field].text();
    if (!IsNumber(text)) return std::nullopt;
    df = ParseNumber(text);
  }
  const std::optional<double> base = SwsBaseDepth(df, read.groundLevel);
  if (!base) return std::nullopt;
  const std::optional<double> qa = ComputeSws(read.survey, *base).qa();
  if (!qa) return std::nullopt;
  return SwsBearingForSheet(*qa);
}

ProjectHooks& Hooks() {
  // Built on the first call, which the language makes safe across threads; later changes through
  // the reference are not guarded.
  static ProjectHooks hooks;
  return hooks;
}

std::optional<double> SurveyBearing(const Project& p, const fs::path& projectFile) {
  if (p.ground.survey.empty() || !Hooks().surveyQa) return std::nullopt;
  return Hooks().surveyQa(SurveyFile(projectFile, p.ground), nullptr);
}

std::vector<std::string> CoverLines(const Project& p, std::optional<double> surveyQa) {
  std::vector<std::string> lines;
  if (!p.name.empty()) lines.push_back("物件名　" + p.name);
  if (!p.address.empty()) lines.push_back("所在地　" + p.address);
  if (!p.designer.empty()) lines.push_back("設計者　" + p.designer);
  lines.push_back(std::string("階数　") + StoreysText(p.rules.storeys));
  // Only one ground line is printed: the survey's qa, else the typed bearing, else the bare survey
  // name. A survey that gives no qa is therefore not mentioned when a bearing was typed.
  if (surveyQa)
    lines.push_back("地耐力　" + FormatNumber(*surveyQa) + " kN/㎡ (地盤調査 " + p.ground.survey +
                    ")");
  else if (p.ground.bearing)
    lines.push_back("地耐力　" + FormatNumber(*p.ground.bearing) + " kN/㎡");
  else if (!p.ground.survey.empty())
    lines.push_back("地盤調査　" + p.ground.survey);
  return lines;
}

std::optional<double> LineBearing(const Form& f) {
  const char* field = f.screen() == Screen::Strip ? strip_names::kBearingFe
                      : f.screen() == Screen::Mat ? mat_names::kQa
                                                  : nullptr;
  // The screen test comes first because field is null on any other screen.
  if (!field || !IsNumber(f.model.text(field))) return std::nullopt;
  return static_cast<double>(ParseNumber(f.model.text(field)));
}

LineSummary SummarizeLine(const fs::path& file, const RuleSettings& rules,
                          const fs::path& surveyFile) {
  LineSummary s;
  s.file = file;
  std::error_code ec;
  // With the error code, a path that cannot be examined counts as missing instead of throwing.
  if (!fs::exists(file, ec)) {
    s.state = LineState::Missing;
    s.problem = "ファイル \"" + PathToUtf8(file) + "\" が見つかりません";
    return s;
  }
  const std::string path = PathToUtf8(file);
  HeadlessForm w(path);
  if (const std::optional<std::string> problem = OpenFile(w)) {
    s.state = LineState::Unreadable;
    s.problem = *problem;
    return s;
  }
  // As `fundolo-cli check` reads a file: the staleness of what it shows, then
  // the steps pressed again in memory.
  s.sheet = w.form.screen();
  // The house of the project, not the user's, for the rules of every line.
  w.form.model.house = HouseOf(rules);
  s.title = SheetTitle(w.form.model, s.sheet);
  s.bearing = LineBearing(w.form);
  // Taken before RunSteps, since pressing the steps renews the results whose age is being judged.
  s.staleSteps = StaleSteps(w.form);
  const StepsRun run = RunSteps(w);
  s.failedStep = run.failedStep;
  if (run.failedStep) s.failedMessage = run.failedCaption + ": " + BoxTexts(run.boxes);
  s.checks = SheetChecks(w.form.model, s.sheet, run.failedStep);
  if (Hooks().ruleMarks) s.marks = Hooks().ruleMarks(rules, w.form);
  if (!surveyFile.empty() && Hooks().surveyQa) {
    const std::optional<double> qa = Hooks().surveyQa(surveyFile, &w.form);
    // An exact comparison, with a mark only when both numbers exist: typed 30 against a survey qa
    // of 28 is marked, an empty field is not.
    if (qa && s.bearing && *s.bearing != *qa) s.marks.push_back(kBearingDiffers);
  }
  return s;
}

std::vector<LineSummary> SummarizeProject(const Project& p, const fs::path& projectFile,
                                          unsigned threads) {
  const std::size_t n = p.lines.size();
  std::vector<LineSummary> out(n);
  const fs::path surveyFile = SurveyFile(projectFile, p.ground);
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
  threads = static_cast<unsigned>(std::min<std::size_t>(threads, n));
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    // The atomic increment gives each index to one thread, and out already has its full size, so
    // the slots are written without a lock and keep the project's order.
    for (std::size_t i; (i = next++) < n;) {
      const fs::path file = LineFile(projectFile, p.lines[i]);
      // An exception leaving a thread's function would end the program, so a failing line becomes
      // an Unreadable entry and the others go on.
      try {
        out[i] = SummarizeLine(file, p.rules, surveyFile);
      } catch (const std::exception& e) {
        out[i] = LineSummary{};
        out[i].file = file;
        out[i].state = LineState::Unreadable;
        out[i].problem = e.what();
      }
    }
  };
  std::vector<std::thread> pool;
  // Counts from 1 because the calling thread works too: threads = 4 starts three. With no lines
  // threads is 0, none start, and work() returns at once.
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  // The workers use this function's locals by reference, so they must finish before it returns.
  for (std::thread& t : pool) t.join();
  return out;
}

}  // namespace fundolo::project
