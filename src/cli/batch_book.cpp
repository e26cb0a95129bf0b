// fundolo-cli book: the files are opened, checked and their reports prepared on the
// batch threads; the pages are painted on this one, which owns the application.
#include "cli/batch_book.h"

#include <QString>
#include <ctime>
#include <nlohmann/json.hpp>
#include <ostream>

#include "book/book_pages.h"
#include "checks/headless.h"
#include "cli/batch_runner.h"
#include "cli/json_text.h"
#include "cli/script_report.h"
#include "sheet/clock.h"

namespace fundolo::batch {

namespace {

using json = nlohmann::ordered_json;

const char* kBookUsage =
    "使い方: fundolo-cli book FILE... -o OUT.pdf [--title TEXT] [--sort name] [-j N] "
    "[--no-progress]\n";

// The order matters: a file that could not be read, or that needs recalculating, is never asked
// whether it passes.
const char* StateOf(const book::BookFile& f) {
  if (f.unreadable) return "unreadable";
  if (f.needsRecalculation) return "needs-recalculation";
  return f.passes() ? "ok" : "ng";
}

}  // namespace

// Parses the options, prepares one BookFile per path on the batch threads, then lays out and
// paints the PDF on the calling thread. The JSON lines are written only after the PDF, so a failed
// write leaves none of them on out.
int RunBookCommand(std::vector<std::string> args, std::ostream& out, std::ostream& err,
                   const std::vector<std::string>& coverLines) {
  RunOptions run;
  // The shared options are taken out of args first; the loop below would reject them as unknown.
  if (!TakeRunOptions(args, run, err)) return 2;
  run.results = &out;
  std::vector<std::string> files;
  std::string outFile, title;
  bool sortByName = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "-o" || a == "--title" || a == "--sort") {
      if (i + 1 == args.size()) {
        err << "fundolo-cli: " << a << " に値がありません\n" << kBookUsage;
        return 2;
      }
      // The value is consumed as it stands, even when it begins with a dash.
      const std::string& value = args[++i];
      if (a == "-o") {
        if (!outFile.empty()) {
          err << "fundolo-cli: 出力先 (-o) は一つだけ指定できます\n" << kBookUsage;
          return 2;
        }
        outFile = value;
      } else if (a == "--title") {
        title = value;  // an empty title gives the default
      } else if (value == "name") {
        sortByName = true;
      } else {
        err << "fundolo-cli: --sort に使えるのは name だけです\n" << kBookUsage;
        return 2;
      }
    } else if (a.size() > 1 && a[0] == '-') {
      // A lone "-" is one character long, so it does not come here but counts as a file name.
      err << "fundolo-cli: 不明なオプション '" << a << "'\n" << kBookUsage;
      return 2;
    } else {
      files.push_back(a);
    }
  }
  // An output given as an empty string counts as missing too.
  if (files.empty() || outFile.empty()) {
    err << "fundolo-cli: "
        << (files.empty() ? "計算書にする .nuk か .bek のファイルを指定してください"
                          : "出力先を -o OUT.pdf で指定してください")
        << "\n"
        << kBookUsage;
    return 2;
  }
  // Sorting has to come before the work starts, since files[i] and document.files[i] are matched
  // by index from then on.
  if (sortByName) book::SortByName(files);

  // Qt sets the process locale when it starts, so it starts before the threads do.
  if (!EnsurePaintApplication()) {
    err << "fundolo-cli: 描画できません\n";
    return 2;
  }
  book::Book document;
  document.title = title;
  document.coverLines = coverLines;
  document.date = Clock::SystemNow();
  // All slots exist before the threads start, so each job writes only its own element and the
  // vector never reallocates under them.
  document.files.resize(files.size());
  auto work = [&](std::size_t i) { document.files[i] = book::PrepareBookFile(files[i]); };
  auto deliver = [&](std::size_t i, const std::string& failure) {
    book::BookFile& f = document.files[i];
    // A failure reported by the runner replaces whatever the job left half made. Path and name are
    // set again so that the book and the JSON line can still name the file.
    if (!failure.empty() && !f.unreadable) {
      f = book::BookFile{};
      f.path = files[i];
      f.name = files[i];
      f.unreadable = failure;
    }
    if (f.unreadable)
      err << "fundolo-cli: " << files[i] << ": " << *f.unreadable << "\n";
    else if (f.needsRecalculation)
      err << "fundolo-cli: " << files[i] << ": " << book::kNeedsRecalculation
          << (f.recalculationNote.empty() ? "" : " (" + f.recalculationNote + ")") << "\n";
    // Only a note: the file keeps its state, and its JSON line can still read "ok".
    if (!f.loadsError.empty())
      err << "fundolo-cli: " << files[i] << ": 荷重拾いの頁を作りません: " << f.loadsError << "\n";
  };
  RunInOrder(files.size(), run, work, deliver);

  // Needs every file prepared, because where a file's first page falls depends on the pages before
  // it.
  const book::BookLayout layout = book::LayOutBook(document);
  std::string why;
  if (!WritePdfFile(
          outFile,
          [&](const QString& to, QString* reason) {
            return book::WriteBookPdf(document, to, reason);
          },
          why)) {
    err << "fundolo-cli: " << outFile << " を書き込めません: " << why << "\n";
    return 2;
  }
  for (std::size_t i = 0; i < document.files.size(); ++i) {
    const book::BookFile& f = document.files[i];
    json line{{"file", f.path}, {"state", StateOf(f)}};
    // An unreadable file gets only its path and state, as it has no sheet or pages to report.
    if (!f.unreadable) {
      line["sheet"] = SheetName(f.sheet);
      line["firstPage"] = layout.firstPage[i];
      line["reportPages"] = f.job ? f.job->pageCount() : 0;
      line["loadRows"] = f.loads ? f.loads->rows.size() : 0;
    }
    out << JsonText(line) << "\n";
  }
  // The same status goes into the closing JSON line and back as the exit code.
  const int status = book::BookStatus(document);
  out << JsonText(json{{"book", outFile},
                       {"pages", layout.pageCount()},
                       {"summaryPages", layout.summaryRows.size()},
                       {"files", document.files.size()},
                       {"status", status}})
      << "\n";
  out.flush();
  return status;
}

}  // namespace fundolo::batch
