// fundolo-cli project: the project's lines handed to the batch commands on files,
// so that their outputs and exit statuses are the same; `list` and `add` are the
// project's own.
#include "cli/batch_project.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>

#include "checks/headless.h"
#include "checks/staleness.h"
#include "cli/batch.h"
#include "cli/batch_runner.h"
#include "files/text_file.h"
#include "sheet/numbers.h"
#include "project/project_file.h"
#include "project/project_summary.h"
#ifndef FUNDOLO_NO_PRINTING
#include "cli/batch_book.h"
#endif

namespace fundolo::batch {

namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

const char* kProjectUsage =
    "使い方: fundolo-cli project (check|recalc|book|list) PROJECT [OPTION]...\n"
    "        fundolo-cli project add PROJECT FILE... [--label TEXT]\n";

// Looks for the option as a whole word of its own, so a form such as --title=TEXT would not be
// found.
bool Has(const std::vector<std::string>& args, const char* option) {
  return std::find(args.begin(), args.end(), option) != args.end();
}

// The lines' files as the command line names them: the project's folder as given
// joined with each line's relative path.
std::vector<std::string> LineFiles(const project::Project& p, const fs::path& file) {
  std::vector<std::string> files;
  for (const project::Line& l : p.lines) files.push_back(PathToUtf8(project::LineFile(file, l)));
  return files;
}

// Prints one row per line of the project, in project order, then a total. Rows go to out, while
// problems and staleness warnings go to err, so tab-separated or JSON output stays parseable.
int ListCommand(const project::Project& p, const fs::path& file, std::vector<std::string> args,
                std::ostream& out, std::ostream& err) {
  RunOptions run;
  if (!TakeRunOptions(args, run, err)) return 2;
  bool asJson = false;
  for (const std::string& a : args) {
    if (a != "--json") {
      err << "fundolo-cli: 不明なオプション '" << a << "'\n" << kProjectUsage;
      return 2;
    }
    asJson = true;
  }
  // The summaries are matched to p.lines by index below, so both must keep the same order and
  // length.
  const std::vector<project::LineSummary> lines = project::SummarizeProject(p, file, run.jobs);
  if (asJson)
    out << json{{"project", PathToUtf8(file)},
                {"name", p.name},
                {"address", p.address},
                {"designer", p.designer},
                {"storeys", project::StoreysText(p.rules.storeys)},
                {"bearing", p.ground.bearing ? json(*p.ground.bearing) : json(nullptr)},
                {"survey", p.ground.survey},
                {"lines", p.lines.size()}}
               .dump()
        << "\n";
  // Holds the worst outcome so far: 0 when every line passes, 1 when one does not, 2 when one
  // cannot be read.
  int status = 0;
  std::size_t ok = 0, notOk = 0, unreadable = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const project::LineSummary& s = lines[i];
    const std::string path = PathToUtf8(project::LineFile(file, p.lines[i]));
    const CheckResult* g = s.governing();
    const bool read = s.state == project::LineState::Read;
    if (!read) {
      ++unreadable;
      status = 2;
      err << "fundolo-cli: " << path << ": " << s.problem << "\n";
    } else if (s.passes()) {
      ++ok;
    } else {
      ++notOk;
      // max keeps an earlier 2: an unreadable line followed by a failing one still ends in 2, not
      // 1.
      status = std::max(status, 1);
    }
    if (read && !s.staleSteps.empty())
      err << "fundolo-cli: " << path << ": 警告: " << StaleStatusLine(s.staleSteps) << "\n";
    if (asJson) {
      json line{{"order", i + 1}, {"label", p.lines[i].label}, {"file", path}};
      // Sheet, title and governing check exist only for a line that was read; an unreadable one
      // carries the error instead. The verdict, stale and marks keys are written for both.
      if (read) {
        line["sheet"] = SheetName(s.sheet);
        line["title"] = s.title;
        line["governing"] = g ? json(g->name) : json(nullptr);
        line["ratio"] = g ? json::parse(FormatRatio(*g)) : json(nullptr);
      } else {
        line["error"] = s.problem;
      }
      line["verdict"] = s.verdict();
      line["stale"] = !s.staleSteps.empty();
      line["marks"] = s.marks;
      out << line.dump() << "\n";
    } else {
      // The recalculation mark comes first, then the line's own marks, joined with "、" only when
      // something already stands before them.
      std::string marks;
      if (!s.staleSteps.empty()) marks = "再計算が必要";
      for (const std::string& m : s.marks) marks += (marks.empty() ? "" : "、") + m;
      out << i + 1 << '\t' << p.lines[i].label << '\t' << path << '\t'
          << (read ? SheetName(s.sheet) : "-") << '\t' << (g ? g->name : "-") << '\t'
          << (g ? FormatRatio(*g) : "-") << '\t' << s.verdict() << '\t' << marks << '\n';
    }
  }
  if (asJson)
    out << json{{"summary",
                 {{"lines", lines.size()},
                  {"ok", ok},
                  {"notOk", notOk},
                  {"unreadable", unreadable},
                  {"status", status}}}}
               .dump()
        << "\n";
  else
    out << "合計: 通り " << lines.size() << " 件: OK " << ok << " 件、OK でないもの " << notOk
        << " 件、読めないもの " << unreadable << " 件\n";
  out.flush();
  return status;
}

// Adds data files to the project, creating it when it does not exist yet. A bad file stops the
// command with 2 before anything is changed, while a file AddLine turns down is reported, skipped
// and makes the status 1.
int AddCommand(const std::string& projectArg, std::vector<std::string> args, std::ostream& out,
               std::ostream& err) {
  std::vector<std::string> files;
  std::string label;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--label") {
      if (i + 1 == args.size()) {
        err << "fundolo-cli: --label に値がありません\n" << kProjectUsage;
        return 2;
      }
      // Steps over the value, so a label beginning with "-" is not mistaken for an option.
      label = args[++i];
    } else if (args[i].size() > 1 && args[i][0] == '-') {
      err << "fundolo-cli: 不明なオプション '" << args[i] << "'\n" << kProjectUsage;
      return 2;
    } else {
      files.push_back(args[i]);
    }
  }
  // One label cannot name several lines, so it is accepted with a single file only.
  if (files.empty() || (!label.empty() && files.size() > 1)) {
    err << kProjectUsage;
    return 2;
  }
  const fs::path file = PathFromUtf8(projectArg);
  project::Project p;
  std::error_code ec;
  if (fs::exists(file, ec)) {
    p = project::ReadProject(file);
  } else {
    p.name = PathToUtf8(file.stem());  // a new project, named as its file
  }
  // Every file is checked before the project changes: all of them or none.
  for (const std::string& f : files) {
    std::optional<std::string> problem = DataFileProblem(f);
    if (!problem && !fs::is_regular_file(PathFromUtf8(f), ec)) problem = "ファイルが見つかりません";
    if (problem) {
      err << "fundolo-cli: " << f << ": " << *problem << "\n";
      return 2;
    }
  }
  int status = 0;
  std::size_t added = 0;
  for (const std::string& f : files) {
    if (const auto why = project::AddLine(p, file, PathFromUtf8(f), label)) {
      err << "fundolo-cli: " << f << ": " << *why << "\n";
      status = 1;
      continue;
    }
    ++added;
    // The new line is the last one, so the size after adding is its number in the project: the
    // third line prints 3.
    out << p.lines.size() << '\t' << p.lines.back().label << '\t' << p.lines.back().path << '\n';
  }
  // An existing project is left untouched when nothing was added; a new one is written even then.
  if (added || !fs::exists(file, ec)) {
    if (const auto why = project::WriteProject(file, p)) {
      err << "fundolo-cli: " << *why << "\n";
      return 2;
    }
  }
  out.flush();
  return status;
}

}  // namespace

// Turns a subcommand into a call of the matching batch command by building the argument list a
// user could have typed. Errors in reading the project arrive as ProjectError and end in status 2.
int RunProjectCommand(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
  if (args.size() < 2) {
    err << kProjectUsage;
    return 2;
  }
  const std::string sub = args[0], projectArg = args[1];
  std::vector<std::string> rest(args.begin() + 2, args.end());
  const fs::path file = PathFromUtf8(projectArg);
  try {
    // Has to come before ReadProject below, because add may name a project file that does not
    // exist yet.
    if (sub == "add") return AddCommand(projectArg, rest, out, err);
    if (sub != "check" && sub != "recalc" && sub != "book" && sub != "list") {
      err << "fundolo-cli: project の不明なコマンド '" << sub << "'\n" << kProjectUsage;
      return 2;
    }
    const project::Project p = project::ReadProject(file);
    if (sub == "list") return ListCommand(p, file, rest, out, err);
    // Comes after list, which can show an empty project with a total of 0; the other commands need
    // at least one file.
    if (p.lines.empty()) {
      err << "fundolo-cli: 物件 " << projectArg << " に通りがありません\n";
      return 2;
    }
    std::vector<std::string> files = LineFiles(p, file);
    // The user's options follow the files, and the project's defaults are appended after them.
    // With lines X1.nuk and Y1.nuk, "check P --csv" on a two-storey house becomes X1.nuk Y1.nuk
    // --csv --storeys 2.
    files.insert(files.end(), rest.begin(), rest.end());
    // The house's storeys and frost depth reach the rules of every line, unless
    // the command line says otherwise.
    if (!Has(rest, "--storeys"))
      files.insert(files.end(), {"--storeys", p.rules.storeys == project::Storeys::One ? "1" : "2"});
    // Without a frost depth in the project nothing is passed, which leaves the command's own
    // default in force.
    if (p.rules.frostDepth && !Has(rest, "--frost-depth"))
      files.insert(files.end(), {"--frost-depth", FormatNumber(*p.rules.frostDepth)});
    if (sub == "check") return RunCheckCommand(files, out, err);
    if (sub == "recalc") return RunRecalcCommand(files, out, err);
#ifdef FUNDOLO_NO_PRINTING
    err << "fundolo-cli: book はこの版にはありません (PDF を書くには Qt の入った版が要ります)\n";
    return 2;
#else
    // The project's title and order unless the command line says otherwise.
    if (!Has(rest, "--title")) files.insert(files.end(), {"--title", p.documentTitle()});
    // Name order is added only when the project asks for it; otherwise the files stay in the order
    // of its lines.
    if (p.document.sortByName && !Has(rest, "--sort"))
      files.insert(files.end(), {"--sort", "name"});
    // The cover lines are passed as a separate argument because they come from the project and
    // have no command line option here.
    return RunBookCommand(files, out, err, project::CoverLines(p, project::SurveyBearing(p, file)));
#endif
  } catch (const project::ProjectError& e) {
    err << "fundolo-cli: " << e.what() << "\n";
    return 2;
  }
}

}  // namespace fundolo::batch
