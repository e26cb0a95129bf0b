// fundolo-cli check: recalculates each file in memory and lists every judgement
// of its sheet as the sheet shows it.
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>

#include "checks/staleness.h"
#include "form/load_companion.h"
#include "cli/batch.h"
#include "cli/batch_file.h"
#include "cli/batch_runner.h"
#include "rules/rules.h"
#include "cli/json_text.h"
#include "files/utf8.h"

namespace fundolo::batch {

namespace {

using json = nlohmann::ordered_json;

}  // namespace

// The order of the calls is the point: staleness and warnings describe the file as saved, so they
// are taken before RunSteps overwrites the shown results. The checks and rules are read
// afterwards, from the recalculated sheet.
CheckOutcome CheckFile(const std::string& file) {
  CheckOutcome r;
  FileWindow w(file);
  // On failure only the reason is set and every other member keeps its default, so callers must
  // test unreadable first.
  if ((r.unreadable = OpenFile(w))) return r;
  r.sheet = w.form.screen();
  r.title = SheetTitle(w.form.model, r.sheet);
  r.stale = StaleSteps(w.form);
  r.staleText = StaleStatusLine(w.form);
  r.warnings = InputWarnings(w.form);
  // A mismatch with the load dialog joins the warnings as one of step 1, under the name of the
  // total field of the dialog for this sheet.
  if (std::string mismatch = LoadMismatch(w.form); !mismatch.empty())
    r.warnings.push_back(
        {1,
         w.form.loadDialog(r.sheet == Screen::Strip ? LoadKind::Strip : LoadKind::Mat)
             .spec()
             .totalField,
         mismatch});
  r.steps = RunSteps(w);
  // A value the steps cannot compute with gives no verdicts from its step on.
  int from = r.steps.failedStep;
  // Takes the earliest step to distrust, where 0 means none. If step 3 failed and a value of step
  // 2 is unusable, from becomes 2; if no step failed, the first unusable warning sets it and a
  // lower one may still replace it.
  for (const InputWarning& warning : r.warnings)
    if (warning.unusable && (from == 0 || warning.step < from)) from = warning.step;
  // Steps from this one on are listed as not computed, even if they ran without a message. The
  // rules on the next line do not take this limit and are judged in any case.
  r.checks = SheetChecks(w.form.model, r.sheet, from);
  r.rules = RuleChecks(w.form.model, r.sheet);
  return r;
}

namespace {

// Sums over all files, filled in by deliver. Each sheet check lands in exactly one of ok, notOk
// and notComputed, and each rule in one of conforming, failing and toConfirm, so the parts add up
// to checks and rules.
struct Totals {
  std::size_t files = 0, unreadable = 0, failedSteps = 0;
  std::size_t checks = 0, ok = 0, notOk = 0, notComputed = 0;
  std::size_t rules = 0, conforming = 0, failing = 0, toConfirm = 0;
  std::size_t warnings = 0;  // implausible inputs
  bool warningsOk = false;   // --warnings-ok: they do not make the status
  // An unreadable file outranks everything: one such file among failing ones gives 2, not 1. Rules
  // left to confirm do not raise the status, and stale results do not enter it at all.
  int status() const {
    if (unreadable) return 2;
    return notOk || notComputed || failedSteps || failing || (warnings && !warningsOk) ? 1 : 0;
  }
};

const char* Category(const CheckResult& c) { return c.rule ? "rule" : "sheet"; }

const char* kCheckUsage =
    "使い方: fundolo-cli check FILE... [--json | --csv] [--warnings-ok] [-j N] [--no-progress]\n";

// A CSV field as RFC 4180 writes it: quoted, with its quotes doubled, when it holds
// a comma, a quote or a line break; bytes that are not UTF-8 (a file name) as \xNN.
std::string CsvField(const std::string& field) {
  // Escaping comes first, so the test for quotes looks at the text that will really be written. A
  // field a"b,c comes out as "a""b,c".
  const std::string s = EscapeInvalidUtf8(field);
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  std::string out = "\"";
  for (char c : s) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

// Records end in CR LF whatever the platform, as the CSV standard has it.
void CsvRecord(std::ostream& out, std::initializer_list<std::string> fields) {
  bool first = true;
  for (const std::string& f : fields) {
    if (!first) out << ',';
    out << CsvField(f);
    first = false;
  }
  out << "\r\n";
}

}  // namespace

// Each file is checked on a batch thread into its own slot; deliver then prints it and adds it to
// the totals. Results go to out and messages to err, so a JSON or CSV stream stays parseable.
int RunCheckCommand(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
  RunOptions run;
  if (!TakeRunOptions(args, run, err)) return 2;
  run.results = &out;
  bool asJson = false, asCsv = false;
  Totals totals;
  std::vector<std::string> files;
  for (const std::string& a : args) {
    if (a == "--json") {
      asJson = true;
    } else if (a == "--csv") {
      asCsv = true;
    } else if (a == "--warnings-ok") {
      totals.warningsOk = true;
    } else if (a.size() > 1 && a[0] == '-') {
      err << "fundolo-cli: 不明なオプション '" << a << "'\n" << kCheckUsage;
      return 2;
    } else {
      files.push_back(a);
    }
  }
  // Both formats would share the one output stream, so asking for both is a usage error.
  if (files.empty() || (asJson && asCsv)) {
    err << "fundolo-cli: "
        << (files.empty() ? "検定する .nuk か .bek のファイルを指定してください"
                          : "--json と --csv は一緒には指定できません")
        << "\n"
        << kCheckUsage;
    return 2;
  }
  // UTF-8 with a byte-order mark, so that spreadsheet programs on Japanese
  // desktops read the characters right; a header record names the fields.
  if (asCsv) {
    out << "\xEF\xBB\xBF";
    CsvRecord(out,
              {"file", "sheet", "title", "check", "left", "relation", "right", "verdict", "ratio",
               "category"});
  }

  // Sized before the threads start, so each job touches only its own element.
  std::vector<CheckOutcome> results(files.size());
  auto work = [&](std::size_t i) { results[i] = CheckFile(files[i]); };
  auto deliver = [&](std::size_t i, const std::string& failure) {
    // Moved out of the slot, so a delivered file's results are released here rather than held
    // until the run ends.
    CheckOutcome r = std::move(results[i]);
    const std::string& file = files[i];
    ++totals.files;
    // A reason found while opening the file is kept in preference to the runner's failure text.
    if (!failure.empty() && !r.unreadable) r.unreadable = failure;
    // Such a file adds nothing to the checks or rules. It has a line in the JSON output but no
    // record in the CSV and no row in the plain list.
    if (r.unreadable) {
      ++totals.unreadable;
      err << "fundolo-cli: " << file << ": " << *r.unreadable << "\n";
      if (asJson) out << JsonText(json{{"file", file}, {"error", *r.unreadable}}) << "\n";
      return;
    }
    const char* sheet = SheetName(r.sheet);
    if (!r.stale.empty())
      err << "fundolo-cli: " << file << ": 警告: " << r.staleText << "\n";
    // Counts single warnings, not files: two files with three each add six. Staleness has its own
    // message and is not counted among them.
    totals.warnings += r.warnings.size();
    for (const InputWarning& w : r.warnings)
      err << "fundolo-cli: " << file << ": " << (w.unusable ? "エラー" : "警告") << ": " << w.field
          << ": " << w.message << "\n";
    // Written for every readable file, even with no warnings, and ahead of its check lines.
    if (asJson) {
      json warnings = json::array();
      for (const InputWarning& w : r.warnings)
        warnings.push_back({{"step", w.step},
                            {"name", w.field},
                            {"message", w.message},
                            {"unusable", w.unusable}});
      out << JsonText(json{{"file", file},
                           {"sheet", sheet},
                           {"stale", !r.stale.empty()},
                           {"staleSteps", r.stale},
                           {"warnings", warnings}})
          << "\n";
    }
    // There is no return here: the checks of the failed step and later ones still follow, listed
    // as not computed.
    if (r.steps.failedStep) {
      ++totals.failedSteps;
      const std::string text = BoxTexts(r.steps.boxes);
      err << "fundolo-cli: " << file << ": " << r.steps.failedCaption << ": " << text << "\n";
      if (asJson)
        out << JsonText(json{{"file", file},
                             {"sheet", sheet},
                             {"step", r.steps.failedCaption},
                             {"message", text}})
            << "\n";
    }
    // For sheet checks computed is tested first, because ok() is also false for a check that was
    // not made and it would otherwise count as NG.
    auto count = [&](const CheckResult& c) {
      if (c.rule) {
        ++totals.rules;
        if (c.ok())
          ++totals.conforming;
        else if (c.toConfirm())
          ++totals.toConfirm;
        else
          ++totals.failing;
      } else {
        ++totals.checks;
        if (!c.computed)
          ++totals.notComputed;
        else if (c.ok())
          ++totals.ok;
        else
          ++totals.notOk;
      }
    };
    // The pointers reach into r, which lives until deliver returns. Sheet checks come before
    // rules, so every format lists them in the same order.
    std::vector<const CheckResult*> lines;
    for (const CheckResult& c : r.checks) lines.push_back(&c);
    for (const CheckResult& c : r.rules) lines.push_back(&c);
    for (const CheckResult* line : lines) {
      const CheckResult& c = *line;
      count(c);
      if (asCsv) {
        CsvRecord(out, {file, sheet, r.title, c.name, c.left, c.relation, c.right, c.verdict,
                        FormatRatio(c), Category(c)});
      } else if (asJson) {
        // The ratio is taken from FormatRatio's text, so JSON carries the same upward rounding as
        // the other two formats.
        json j{{"file", file},
               {"sheet", sheet},
               {"check", c.name},
               {"left", c.left},
               {"relation", c.relation},
               {"right", c.right},
               {"verdict", c.verdict},
               {"ratio", RatioJson<json>(FormatRatio(c))},
               {"ok", c.ok()},
               {"category", Category(c)}};
        // Only rule lines have this key, so readers should look at category before expecting it.
        if (c.rule) j["clause"] = c.clause;
        out << JsonText(j) << "\n";
      } else {
        out << EscapeInvalidUtf8(file) << '\t' << sheet << '\t' << c.name << '\t' << c.left << '\t'
            << c.relation << '\t' << c.right << '\t' << c.verdict << '\t' << FormatRatio(c) << '\n';
      }
    }
  };
  RunInOrder(files.size(), run, work, deliver);

  // Taken once all files are delivered, and used for both the JSON summary and the exit code. CSV
  // output gets no summary, since a closing line would not fit its header record.
  const int status = totals.status();
  if (asJson) {
    out << JsonText(json{{"summary",
                          {{"files", totals.files},
                           {"unreadable", totals.unreadable},
                           {"failedSteps", totals.failedSteps},
                           {"checks", totals.checks},
                           {"ok", totals.ok},
                           {"notOk", totals.notOk},
                           {"notComputed", totals.notComputed},
                           {"rules", totals.rules},
                           {"rulesConforming", totals.conforming},
                           {"rulesFailing", totals.failing},
                           {"rulesToConfirm", totals.toConfirm},
                           {"warnings", totals.warnings},
                           {"status", status}}}})
        << "\n";
  } else if (!asCsv) {
    out << "合計: ファイル " << totals.files << " 件 (読めないもの " << totals.unreadable
        << " 件、計算が終わらなかったもの " << totals.failedSteps << " 件)、検定 " << totals.checks
        << " 件: OK " << totals.ok << " 件、NG " << totals.notOk << " 件、" << kNotComputed << " "
        << totals.notComputed << " 件、" << rules::kRulesHeading << " " << totals.rules
        << " 件: 適合 " << totals.conforming << " 件、不適合 " << totals.failing << " 件、確認 "
        << totals.toConfirm << " 件、入力の警告 " << totals.warnings << " 件\n";
  }
  out.flush();
  return status;
}

}  // namespace fundolo::batch
