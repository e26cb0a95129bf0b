// fundolo-cli recalc: opens each file as Open does, presses ①, ② and ③ as the
// user presses them and saves the sheet as Save does. Save, not Save As, because
// recalculating a file keeps it what it was: the strip file's line 90 keeps its
// torsion captions with the eccentric switch off, as a Save over an opened file
// does.
#include <filesystem>
#include <optional>
#include <ostream>
#include <set>

#include "cli/batch.h"
#include "cli/batch_file.h"
#include "cli/batch_output.h"
#include "cli/batch_runner.h"
#include "files/data_file.h"
#include "files/text_file.h"
#include "files/utf8.h"
#include "form/file_state.h"

namespace fundolo::batch {

namespace fs = std::filesystem;

namespace {

const char* kRecalcUsage =
    "使い方: fundolo-cli recalc FILE... (-o OUT | --out-dir DIR | --in-place) [--force] [-j N]"
    " [--no-progress]\n";

}  // namespace

RecalcOutcome RecalcFile(const std::string& file, const std::string& output, bool force) {
  RecalcOutcome r;
  FileWindow w(file);
  w.form.companionFromWorkingFolder = false;
  if ((r.unreadable = OpenFile(w))) return r;
  r.steps = RunSteps(w);
  if (r.steps.failedStep && !force) return r;
  if (auto error = SaveTo(w, output, &r.writeRefused))
    r.writeError = *error;
  else
    r.written = true;
  return r;
}

int RunRecalcCommand(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
  RunOptions run;
  if (!TakeRunOptions(args, run, err)) return 2;
  run.results = &out;
  std::vector<std::string> files;
  std::optional<std::string> outFile, outDir;
  bool inPlace = false, force = false;
  int modes = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "-o" || a == "--out-dir") {
      if (i + 1 == args.size()) {
        err << "fundolo-cli: " << a << " には出力先が要ります\n" << kRecalcUsage;
        return 2;
      }
      (a == "-o" ? outFile : outDir) = args[++i];
      ++modes;
    } else if (a == "--in-place") {
      inPlace = true;
      ++modes;
    } else if (a == "--force") {
      force = true;
    } else if (a.size() > 1 && a[0] == '-') {
      err << "fundolo-cli: 不明なオプション '" << a << "'\n" << kRecalcUsage;
      return 2;
    } else {
      files.push_back(a);
    }
  }
  if (files.empty() || modes != 1) {
    if (!files.empty())
      err << "fundolo-cli: 書き込み先を -o、--out-dir、--in-place のどれか一つで指定してください\n";
    err << kRecalcUsage;
    return 2;
  }
  if (outFile && files.size() != 1) {
    err << "fundolo-cli: -o はファイルが一つのときだけ使えます (複数なら --out-dir)\n";
    return 2;
  }
  // Open takes a file's kind from its name, and so does Save: an output of the
  // other kind would be written as one sheet and read back as the other.
  if (outFile && KindByName(*outFile) != KindByName(files[0])) {
    err << "fundolo-cli: " << *outFile << ": 拡張子が " << files[0]
        << " と違う種類のデータファイルを表します\n";
    return 2;
  }

  // Outputs in input order, so that the numbering of equal names never depends
  // on which thread was first.
  std::vector<std::string> outputs;
  if (inPlace) {
    outputs = files;
  } else if (outFile) {
    outputs = {*outFile};
  } else {
    std::set<fs::path> used;
    for (const std::string& f : files)
      outputs.push_back(PathToUtf8(OutputFor(PathFromUtf8(*outDir), PathFromUtf8(f), used)));
  }
  // A file written while another thread reads it would make the result depend on
  // timing.
  if (!inPlace) {
    std::set<fs::path> inputs;
    for (const std::string& f : files) inputs.insert(Identity(PathFromUtf8(f)));
    for (std::size_t i = 0; i < files.size(); ++i) {
      const fs::path o = Identity(PathFromUtf8(outputs[i]));
      if (o != Identity(PathFromUtf8(files[i])) && inputs.count(o)) {
        err << "fundolo-cli: 出力先 " << outputs[i] << " は別の入力ファイルです\n";
        return 2;
      }
    }
  }
  if (outDir && !MakeOutputFolder(*outDir, err)) return 2;

  std::vector<RecalcOutcome> results(files.size());
  auto work = [&](std::size_t i) { results[i] = RecalcFile(files[i], outputs[i], force); };
  int status = 0;
  auto deliver = [&](std::size_t i, const std::string& failure) {
    RecalcOutcome r = std::move(results[i]);
    const std::string& file = files[i];
    if (!failure.empty() && !r.unreadable) r.unreadable = failure;
    if (r.unreadable) {
      err << "fundolo-cli: " << file << ": " << *r.unreadable << "\n";
      status = 2;
      return;
    }
    if (r.steps.failedStep) {
      err << "fundolo-cli: " << file << ": " << r.steps.failedCaption << ": "
          << BoxTexts(r.steps.boxes) << "\n";
      if (!force)
        err << "fundolo-cli: " << file
            << ": 計算が終わらなかったので書き込みません (--force で書き込みます)\n";
      status = std::max(status, 1);
    }
    if (!r.writeError.empty()) {
      err << "fundolo-cli: " << file << ": " << r.writeError << "\n";
      status = std::max(status, r.writeRefused ? 2 : 1);
    }
    if (r.written) out << EscapeInvalidUtf8(outputs[i]) << "\n";
  };
  RunInOrder(files.size(), run, work, deliver);
  out.flush();
  return status;
}

}  // namespace fundolo::batch
