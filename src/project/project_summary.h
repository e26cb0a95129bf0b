#pragma once
// A line of the project at a glance, read headless from its file: its sheet, its
// governing check (the largest utilisation ratio) and verdict as `fundolo-cli
// check` gives them, whether the file shows stale results, and why a line could
// not be read. What the project panel lists and `project list` prints.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "checks/sheet_checks.h"
#include "form/form.h"
#include "project/project_file.h"

namespace fundolo::project {

enum class LineState { Read, Missing, Unreadable };

struct LineSummary {
  std::filesystem::path file;  // where the line's file was looked for
  LineState state = LineState::Read;
  std::string problem;  // why the line could not be read, for the user
  Screen sheet = Screen::Start;
  std::string title;                // the sheet's title
  std::vector<CheckResult> checks;  // as `check` gives them: the steps pressed again
  int failedStep = 0;               // a step that stopped with a message
  std::string failedMessage;
  std::vector<int> staleSteps;  // the steps whose shown results the file no longer fits

  // The check of the largest ratio; nullptr when none has one.
  const CheckResult* governing() const;
  // True when every check passes ("OK").
  bool passes() const;
  // "OK", "NG", "未計算" or the problem's short word: what the panel's verdict says.
  std::string verdict() const;

  // The marks the rules and the survey add (ProjectHooks), and the bearing typed
  // in the sheet.
  std::vector<std::string> marks;
  std::optional<double> bearing;
};

// The marks of the rules beside the calculation (src/rules) for a line's window
// after its steps, its house already set from the project: "仕様規定 不適合" when
// a row fails.
std::vector<std::string> RuleMarks(const RuleSettings& rules, const Form& line);
// The survey's governing qa (kN/㎡, as 「反映」 types it: rounded down) from its
// file, for a line's window at the line's own base depth, or, with none, at the
// survey's ground level for the house as the cover states it; none when the file
// cannot be read.
std::optional<double> SurveyQa(const std::filesystem::path& surveyFile, const Form* line);
// The house of the rules as the project keeps it.
HouseSettings HouseOf(const RuleSettings& rules);

// Where the rules and the ground survey join the project: one named hook each,
// RuleMarks and SurveyQa unless a test puts others in. They are called on the
// summary's worker threads, each with a window of its own: they must not share
// state unguarded.
struct ProjectHooks {
  std::function<std::vector<std::string>(const RuleSettings&, const Form&)> ruleMarks = RuleMarks;
  std::function<std::optional<double>(const std::filesystem::path& surveyFile, const Form* line)>
      surveyQa = SurveyQa;
};
// The hooks every summary uses.
ProjectHooks& Hooks();

// The survey's governing qa of the house (no line's window), when it has a survey
// the hook reads.
std::optional<double> SurveyBearing(const Project& p, const std::filesystem::path& projectFile);

// What the document's cover prints of the house: its name, address, designer,
// storeys and ground (the survey's qa when there is one, else the typed bearing).
std::vector<std::string> CoverLines(const Project& p, std::optional<double> surveyQa);

// The bearing capacity typed in a line's sheet (fe on the strip sheet, qa on the
// mat sheet); none when it reads no number.
std::optional<double> LineBearing(const Form& f);

// The mark of a line whose bearing differs from the survey's governing qa: it is
// offered, never typed in unasked.
inline constexpr const char* kBearingDiffers = "地盤調査と違う地耐力";

// Reads one line's file headless, with the house's rule settings and its survey
// file (empty: none). Safe on a thread of its own.
LineSummary SummarizeLine(const std::filesystem::path& file, const RuleSettings& rules = {},
                          const std::filesystem::path& surveyFile = {});

// Every line of the project, in order, on up to `threads` threads (0: one per core).
std::vector<LineSummary> SummarizeProject(const Project& p,
                                          const std::filesystem::path& projectFile,
                                          unsigned threads = 0);

}  // namespace fundolo::project
