// fundolo-cli listing: each file is opened into a window of its own, as the Open
// command reads it, and its listing is printed as a text save would write it.
#include <optional>
#include <ostream>
#include <sstream>

#include "checks/staleness.h"
#include "cli/batch.h"
#include "cli/batch_file.h"
#include "cli/batch_runner.h"
#include "files/text_file.h"
#include "listing/listing.h"
#include "mat/mat_names.h"
#include "strip/strip_names.h"

namespace fundolo::batch {

namespace {

const char* kListingUsage =
    "使い方: fundolo-cli listing [--cp932] FILE... [-j N] [--no-progress]\n";

// What work leaves for deliver about one file: either an error, or the text with any staleness
// warning.
struct FileListing {
  std::optional<std::string> error;
  std::string text;
  std::vector<int> stale;  // the steps whose saved results are stale
  std::string staleText;   // what the warning says of them
};

}  // namespace

int RunListingCommand(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
  RunOptions run;
  if (!TakeRunOptions(args, run, err)) return 2;
  run.results = &out;
  bool cp932 = false;
  std::vector<std::string> files;
  for (const std::string& a : args) {
    if (a == "--cp932") {
      // Only this flag is left to handle, as the shared options were taken out above; a lone "-"
      // counts as a file name.
      cp932 = true;
    } else if (a.size() > 1 && a[0] == '-') {
      err << "fundolo-cli: 不明なオプション '" << a << "'\n" << kListingUsage;
      return 2;
    } else {
      files.push_back(a);
    }
  }
  if (files.empty()) {
    err << "fundolo-cli: 計算テキストにする .nuk か .bek のファイルを指定してください\n"
        << kListingUsage;
    return 2;
  }

  // Sized before the work starts and never resized, so each call of work can fill its own element
  // without a lock.
  std::vector<FileListing> results(files.size());
  auto work = [&](std::size_t i) {
    FileListing& r = results[i];
    if ((r.error = DataFileProblem(files[i]))) return;
    FileWindow w(files[i]);
    w.form.FormCreate();
    w.desk.boxes.clear();  // only what Open reports counts
    w.form.runAction("OpenAction");
    for (const Message& m : w.desk.boxes)
      if (m.icon == MessageIcon::Error) {
        r.error = m.text;
        return;
      }
    const Model& m = w.form.model;
    if (!m.controls[strip_names::kSheet].visible() && !m.controls[mat_names::kSheet].visible()) {
      // No error box appeared, yet neither sheet is showing, so there is nothing to list.
      r.error = "ファイルを開けません";
      return;
    }
    r.stale = StaleSteps(w.form);
    r.staleText = StaleStatusLine(w.form);
    const auto lines = BuildListing(m, ListingForm::Saving);
    if (cp932) {
      // JoinLines supplies the line ends here; the UTF-8 branch adds a plain \n to each line
      // itself.
      r.text = EncodeText(JoinLines(lines), TextEncoding::Cp932);
    } else {
      std::string text;
      for (const auto& l : lines) text += l + "\n";
      r.text = std::move(text);
    }
  };
  int status = 0;
  auto deliver = [&](std::size_t i, const std::string& failure) {
    // Moved out so that a long text is freed once written instead of staying until the last file.
    FileListing r = std::move(results[i]);
    // The runner's failure text is used only when work recorded no error of its own.
    if (!failure.empty() && !r.error) r.error = failure;
    if (r.error) {
      err << "fundolo-cli: " << files[i] << ": " << *r.error << "\n";
      status = 1;
      return;
    }
    // A stale file is still listed and leaves the exit status alone; the warning goes to the error
    // stream, apart from the text.
    if (!r.stale.empty())
      err << "fundolo-cli: " << files[i] << ": 警告: " << r.staleText << "\n";
    out << r.text;
  };
  RunInOrder(files.size(), run, work, deliver);
  out.flush();
  return status;
}

}  // namespace fundolo::batch
