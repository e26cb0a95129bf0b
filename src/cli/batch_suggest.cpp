// fundolo-cli suggest: the design assist of each file. Opened as Open reads it,
// the steps pressed in memory, and for each failing check the smallest change of
// the sheet's inputs that makes it pass; with --apply the chain of proposals is
// typed in, the steps pressed again and the file written as recalc writes it.
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <set>

#include "assist/design_assist.h"
#include "cli/assist_json.h"
#include "cli/batch.h"
#include "cli/batch_file.h"
#include "cli/batch_output.h"
#include "cli/batch_runner.h"
#include "cli/json_text.h"
#include "files/data_file.h"
#include "files/text_file.h"
#include "files/utf8.h"
#include "form/file_state.h"

namespace fundolo {

namespace fs = std::filesystem;

using json = nlohmann::ordered_json;
using assist::CheckAdvice;
using assist::DesignAdvice;
using assist::InputChange;
using assist::Proposal;

namespace {

// Turns a list of input changes into an array of control, before and after. AdviceJson uses it
// both for one proposal and for the whole chain, so both lists have the same shape.
json ChangesJson(const std::vector<InputChange>& changes) {
  // Started as an array because a default json value is null: with no changes the output is [] and
  // not null.
  json out = json::array();
  for (const InputChange& c : changes)
    out.push_back({{"control", c.control}, {"before", c.before}, {"after", c.after}});
  return out;
}

}  // namespace

// Builds the whole JSON record of one file: its checks with their proposals, the chain of changes,
// the checks after that chain, and the status. The json type is ordered, so the keys come out in
// the order they are set here; moving a line moves its key.
json AdviceJson(const std::string& file, const DesignAdvice& a) {
  json checks = json::array();
  for (const CheckAdvice& c : a.checks) {
    json proposals = json::array();
    // costDelta goes out as a whole number, halves rounded away from zero, so 1234.5 becomes 1235;
    // the cost text beside it is passed on as it is.
    for (const Proposal& p : c.proposals)
      proposals.push_back({{"kind", assist::KindName(p.kind)},
                           {"text", p.text},
                           {"changes", ChangesJson(p.changes)},
                           {"ratioAfter", RatioJson<json>(p.ratioAfter)},
                           {"verdictAfter", p.verdictAfter},
                           {"cost", p.costText},
                           {"costDelta", std::llround(p.costDelta)}});
    json entry = {{"check", c.now.name},        {"left", c.now.left},
                  {"relation", c.now.relation}, {"right", c.now.right},
                  {"verdict", c.now.verdict},   {"ratio", RatioJson<json>(FormatRatio(c.now))},
                  {"ok", c.now.ok()},           {"proposals", proposals}};
    // The reason is given only for a check that still fails in the chain and has no proposal. A
    // check with proposals, or one that passes in the chain, has no "unresolved" key at all, so a
    // reader must test for the key.
    if (c.failsInChain() && c.proposals.empty()) entry["unresolved"] = c.unresolved;
    // A ground check carries its text under "finding" whether or not it fails, so the same text
    // can stand under both keys.
    if (c.ground) entry["finding"] = c.unresolved;
    if (!c.rule.empty()) entry["rule"] = c.rule;
    checks.push_back(std::move(entry));
  }
  json after = json::array();
  for (const CheckResult& c : a.after)
    after.push_back(
        {{"check", c.name}, {"verdict", c.verdict}, {"ratio", RatioJson<json>(FormatRatio(c))}});
  json out = json::object();
  // An empty file name leaves the key out, so a caller without a file can use the same record.
  if (!file.empty()) out["file"] = file;
  out["sheet"] = SheetName(a.sheet);
  out["checks"] = std::move(checks);
  out["chain"] = a.chainText();
  out["changes"] = ChangesJson(a.chain);
  out["after"] = std::move(after);
  out["status"] = a.status();
  return out;
}

namespace batch {
namespace {

const char* kSuggestUsage =
    "使い方: fundolo-cli suggest FILE... [--json] [--apply --out-dir DIR [--force]] [-j N]"
    " [--no-progress]\n";

// What one worker hands to deliver. When unreadable is set the rest has no meaning. written and
// writeError exclude each other; with neither set no write was attempted, either because no output
// was asked for or because a step stopped before the proposals could be typed in.
struct SuggestOutcome {
  std::optional<std::string> unreadable;
  DesignAdvice advice;
  std::vector<Message> stepBoxes;  // what the stopped step showed
  bool written = false;
  std::string writeError;
};

// Advises on one file and, when output is not empty, types the chain into the same window, runs
// the steps again and saves. An empty output is the dry run. The force option does not reach this
// function: a sheet whose steps do not finish is never saved, unlike in recalc.
SuggestOutcome SuggestFile(const std::string& file, const std::string& output) {
  SuggestOutcome r;
  FileWindow w(file);
  // As recalc: a file's own take-off goes with it, never the working folder's.
  w.form.companionFromWorkingFolder = false;
  if ((r.unreadable = OpenFile(w))) return r;
  r.advice = assist::Advise(w.form);
  if (r.advice.steps.failedStep) {
    // The message the stopped step shows, pressed once more on a copy.
    auto copy = CopyOf(w.form);
    r.stepBoxes = RunSteps(*copy).boxes;
    return r;
  }
  if (output.empty()) return r;
  // An empty chain does not end the work here: the file is still recalculated and written, so each
  // readable file whose steps finish gets its output.
  assist::TypeChanges(w.form, r.advice.chain);
  // The typed values make the earlier results out of date, so the steps must run again before the
  // save. If one stops now, its caption and messages become the write error and no output appears.
  const StepsRun run = RunSteps(w);
  if (run.failedStep) {
    r.writeError = run.failedCaption + ": " + BoxTexts(run.boxes);
    return r;
  }
  if (auto error = SaveTo(w, output))
    r.writeError = *error;
  else
    r.written = true;
  return r;
}

// "OK" when every check passes after the chain, otherwise the names still failing.
std::string AfterText(const DesignAdvice& a) {
  // The names are joined with a separator before each one but the first. They are used only when
  // the steps finished; a stopped step takes precedence below, since the proposals then cover only
  // the part before it.
  std::string failing;
  for (const CheckResult& c : a.after)
    if (!c.ok()) failing += (failing.empty() ? "" : "、") + c.name;
  if (a.steps.failedStep) return a.steps.failedCaption + " が終わらないので、その前の段の提案のみ";
  return failing.empty() ? "すべて OK" : "NG が残る: " + failing;
}

// Writes tab-separated rows. A check's row has eight fields: file, sheet, check, comparison,
// ratio, verdict, proposal and ratio after it. A check with three proposals takes three rows with
// the first six fields repeated. The closing row has five: file, sheet, a fixed label, the chain
// and the outcome.
void WriteText(std::ostream& out, const std::string& file, const DesignAdvice& a) {
  const std::string head = EscapeInvalidUtf8(file) + "\t" + SheetName(a.sheet) + "\t";
  for (const CheckAdvice& c : a.checks) {
    const std::string now = head + c.now.name + "\t" + c.now.left + c.now.relation + c.now.right +
                            "\t" + FormatRatio(c.now) + "\t" + c.now.verdict + "\t";
    if (c.proposals.empty()) {
      // Without proposals the field says why: a dash when the check passes already, a note when it
      // fails now but passes in the chain, by its own step or by an earlier proposal, and
      // otherwise the reason it stays unresolved.
      const std::string what = !c.failsInChain() ? (!c.failsNow()        ? "-"
                                                  : c.passesByItsStep ? "(同じ段の提案で OK)"
                                                                      : "(前の提案で OK)")
                                                 : c.unresolved;
      out << now << what << "\t-\n";
      continue;
    }
    // The rule is added to the first proposal's row only, found by comparing addresses; the loop
    // must therefore keep iterating by reference.
    for (const Proposal& p : c.proposals)
      out << now << p.text << " (" << p.costText << ")"
          << (c.rule.empty() || &p != &c.proposals.front() ? "" : " 仕様規定: " + c.rule) << '\t'
          << p.ratioAfter << '\n';
  }
  out << head << "提案" << '\t' << (a.chain.empty() ? "-" : a.chainText()) << '\t' << AfterText(a)
      << '\n';
}

}  // namespace

int RunSuggestCommand(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
  RunOptions run;
  if (!TakeRunOptions(args, run, err)) return 2;
  run.results = &out;
  bool asJson = false, apply = false, force = false;
  std::optional<std::string> outDir;
  std::vector<std::string> files;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--json") {
      asJson = true;
    } else if (a == "--apply") {
      apply = true;
    } else if (a == "--force") {
      force = true;
    } else if (a == "--out-dir") {
      if (i + 1 == args.size()) {
        err << "fundolo-cli: --out-dir には出力先が要ります\n" << kSuggestUsage;
        return 2;
      }
      outDir = args[++i];
    } else if (a.size() > 1 && a[0] == '-') {
      err << "fundolo-cli: 不明なオプション '" << a << "'\n" << kSuggestUsage;
      return 2;
    } else {
      files.push_back(a);
    }
  }
  if (files.empty()) {
    err << "fundolo-cli: 提案する .nuk か .bek のファイルを指定してください\n" << kSuggestUsage;
    return 2;
  }
  // --apply and --out-dir need each other, and --force needs --apply. With --force and --out-dir
  // but no --apply both tests hold, and the message names --force.
  if (apply != outDir.has_value() || (force && !apply)) {
    err << "fundolo-cli: "
        << (force && !apply ? "--force は --apply と" : "--apply と --out-dir は")
        << "一緒に指定してください\n"
        << kSuggestUsage;
    return 2;
  }

  // Without --out-dir these stay empty, which SuggestFile takes as the order not to write.
  std::vector<std::string> outputs(files.size());
  if (outDir) {
    std::set<fs::path> used, inputs;
    for (std::size_t i = 0; i < files.size(); ++i)
      outputs[i] = PathToUtf8(OutputFor(PathFromUtf8(*outDir), PathFromUtf8(files[i]), used));
    // Compared against every input, a file's own included, and before --force is looked at:
    // --force replaces earlier outputs but never an input.
    for (const std::string& f : files) inputs.insert(Identity(PathFromUtf8(f)));
    for (const std::string& o : outputs)
      if (inputs.count(Identity(PathFromUtf8(o)))) {
        err << "fundolo-cli: 出力先 " << o
            << " は入力ファイルです (別のフォルダを指定してください)\n";
        return 2;
      }
    // Files already in the folder are kept unless --force: nothing is written then.
    bool taken = false;
    // The loop goes on after a hit so that one run names each occupied output. symlink_status does
    // not follow links, so a dangling link also counts as taken.
    for (const std::string& o : outputs) {
      std::error_code ec;
      if (force || !fs::exists(fs::symlink_status(PathFromUtf8(o), ec))) continue;
      err << "fundolo-cli: 出力先 " << o
          << " は既にあります (上書きするには --force を指定してください)\n";
      taken = true;
    }
    if (taken) return 2;
    // Made only after the checks above, so a refused run leaves no new folder behind.
    if (!MakeOutputFolder(*outDir, err)) return 2;
  }

  std::vector<SuggestOutcome> results(files.size());
  bool unreadable = false, unfixable = false, proposed = false, writeFailed = false;
  // Runs on several threads without a lock: each call assigns only its own element, and the vector
  // has its full size beforehand.
  auto work = [&](std::size_t i) { results[i] = SuggestFile(files[i], outputs[i]); };
  auto deliver = [&](std::size_t i, const std::string& failure) {
    // Moved out so that a delivered file's advice is freed at once instead of being held until the
    // run ends.
    SuggestOutcome r = std::move(results[i]);
    const std::string& file = files[i];
    // A work that threw never assigned its result, so the element is still a default one; the
    // exception's text then stands in as the reason.
    if (!failure.empty() && !r.unreadable) r.unreadable = failure;
    if (r.unreadable) {
      unreadable = true;
      err << "fundolo-cli: " << file << ": " << *r.unreadable << "\n";
      if (asJson) out << JsonText(json{{"file", file}, {"error", *r.unreadable}}) << "\n";
      return;
    }
    const DesignAdvice& a = r.advice;
    // The advice is still printed, with the step and its message added in JSON, but the file
    // counts as unfixable whatever its status would be.
    if (a.steps.failedStep) {
      unfixable = true;
      const std::string text = BoxTexts(r.stepBoxes);
      err << "fundolo-cli: " << file << ": " << a.steps.failedCaption << ": " << text
          << " (計算が終わらないので、その前の段だけ提案します)\n";
      if (asJson) {
        json j = AdviceJson(file, a);
        j["step"] = a.steps.failedCaption;
        j["message"] = text;
        out << JsonText(j) << "\n";
      } else {
        WriteText(out, file, a);
      }
      return;
    }
    const int s = a.status();
    if (s == 3) unfixable = true;
    if (s == 1) proposed = true;
    if (asJson)
      out << JsonText(AdviceJson(file, a)) << "\n";
    else
      WriteText(out, file, a);
    if (!r.writeError.empty()) {
      writeFailed = true;
      err << "fundolo-cli: " << file << ": " << r.writeError << "\n";
    }
    if (r.written) err << "fundolo-cli: " << outputs[i] << " に書き込みました\n";
  };
  RunInOrder(files.size(), run, work, deliver);
  out.flush();
  // The worst outcome of all files decides, and 2 outranks 3: files with statuses 1 and 3 give 3,
  // and one unreadable file besides makes it 2.
  if (unreadable || writeFailed) return 2;
  if (unfixable) return 3;
  return proposed ? 1 : 0;
}

}  // namespace batch
}  // namespace fundolo
