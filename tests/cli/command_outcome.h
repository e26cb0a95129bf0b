#pragma once
// A batch command of fundolo-cli run as main runs it: its exit status and what it
// wrote to standard output and standard error.
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/batch.h"

namespace fundolo::test::commands {

struct Outcome {
  int status;
  std::string out, err;
};

using Command = int (*)(std::vector<std::string>, std::ostream&, std::ostream&);

inline Outcome Run(Command command, std::vector<std::string> args) {
  std::ostringstream out, err;
  const int status = command(std::move(args), out, err);
  return {status, out.str(), err.str()};
}
inline Outcome Recalc(std::vector<std::string> args) {
  return Run(batch::RunRecalcCommand, std::move(args));
}
inline Outcome Check(std::vector<std::string> args) {
  return Run(batch::RunCheckCommand, std::move(args));
}
inline Outcome Suggest(std::vector<std::string> args) {
  return Run(batch::RunSuggestCommand, std::move(args));
}

// The lines of a text, as written.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// The lines of check's text output that are the sheet's own verdicts: without the
// rules beside the calculation (verdict 適合, 不適合 or 確認) and the total.
inline std::vector<std::string> SheetLines(const std::string& text) {
  std::vector<std::string> out;
  for (const std::string& l : Lines(text)) {
    std::vector<std::string> fields;
    std::istringstream in(l);
    for (std::string f; std::getline(in, f, '\t');) fields.push_back(f);
    if (fields.size() < 8) continue;
    if (fields[6] == "適合" || fields[6] == "不適合" || fields[6] == "確認") continue;
    out.push_back(l);
  }
  return out;
}

// True when every sheet verdict of check's text output reads "OK".
inline bool SheetVerdictsOk(const std::string& text) {
  const std::vector<std::string> lines = SheetLines(text);
  for (const std::string& l : lines)
    if (l.find("\tOK\t") == std::string::npos) return false;
  return !lines.empty();
}

}  // namespace fundolo::test::commands
