#pragma once
// The batch commands of fundolo-cli: many data files at once, each in a window of
// its own on one of several threads, the results in the order of the files.
//   recalc FILE... (-o OUT | --out-dir DIR | --in-place) [--force]
//   check FILE... [--json]
//   listing [--cp932] FILE...
// (report FILE... lives with the report's script commands, cli/script_report.cpp.)
// Every command also takes -j N / --jobs N and --no-progress (cli/batch_runner.h).
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "checks/plausibility.h"
#include "checks/sheet_checks.h"
#include "cli/batch_file.h"
#include "form/form.h"

namespace fundolo::batch {

// 0 when every file was recalculated and written; 1 when a file's steps failed (it
// is then written only with --force) or a file could not be written; 2 when a
// file could not be read, and for a usage error.
int RunRecalcCommand(std::vector<std::string> args, std::ostream& out, std::ostream& err);

// 0 when every check of every file reads "OK" and no rule reads 不適合; 1 when one
// reads "NG", gives advice or 不適合, or a step failed so that its checks were not
// made; 2 when a file could not be read, and for a usage error.
int RunCheckCommand(std::vector<std::string> args, std::ostream& out, std::ostream& err);

// The design assist of each file (cli/batch_suggest.cpp): 0 when every check
// passes already, 1 when proposals make every check pass, 3 when a check cannot
// be fixed within the ladders or a step does not run through, 2 when a file could
// not be read or written, and for a usage error.
int RunSuggestCommand(std::vector<std::string> args, std::ostream& out, std::ostream& err);

// The calculation text of each file as a text save writes it (UTF-8, or the very
// bytes with --cp932). 0, or 1 when a file could not be opened; 2 without files.
int RunListingCommand(std::vector<std::string> args, std::ostream& out, std::ostream& err);

// The bearing capacity of screw-weight sounding tests from their CSV files
// (cli/batch_sws.cpp): 0, or 1 when settlement must be examined; 2 when a file
// could not be read, and for a usage error.
int RunSwsCommand(std::vector<std::string> args, std::ostream& out, std::ostream& err);

// The judgements of a sheet (checks/sheet_checks.h), by their batch names.
using fundolo::CheckResult;
using fundolo::kNotComputed;
using fundolo::SheetChecks;

// One file of recalc: opened, its steps pressed, saved to output unless a step
// failed (or with force anyway).
struct RecalcOutcome {
  std::optional<std::string> unreadable;  // why it could not be read
  StepsRun steps;
  bool written = false;
  std::string writeError;
  bool writeRefused = false;  // refused before writing: the file may not be replaced
};
RecalcOutcome RecalcFile(const std::string& file, const std::string& output, bool force);

// One file of check: opened, its steps pressed, its checks read off the sheet.
struct CheckOutcome {
  std::optional<std::string> unreadable;
  Screen sheet = Screen::Start;
  std::string title;  // the title typed in the sheet
  StepsRun steps;
  std::vector<CheckResult> checks;
  // The rules beside the calculation, from the file's inputs after the steps.
  std::vector<CheckResult> rules;
  // As the file was opened, before the steps were pressed again: the steps whose
  // saved results no longer belong to its inputs, and the implausible inputs.
  std::vector<int> stale;
  std::string staleText;  // the warning's text of them (StaleStatusLine)
  std::vector<InputWarning> warnings;
};
CheckOutcome CheckFile(const std::string& file);

// The help texts: the whole program, and one command (nullptr for no such command).
const char* UsageText();
const char* CommandHelp(const std::string& command);

}  // namespace fundolo::batch
