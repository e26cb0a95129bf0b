/*
 * Picks output names, makes their folder and saves a window's sheet through the form's own save
 * action. Callers keep one set of used paths for a whole run, so OutputFor can number repeated
 * names. SaveTo passes the output name through the form's file state and reads the result from the
 * message boxes the action adds.
 */
#include "cli/batch_output.h"

#include "files/text_file.h"
#include "form/file_state.h"

namespace fundolo::batch {

namespace fs = std::filesystem;

// A third X1.nuk becomes X1-3.nuk; only the set is consulted, not the disk.
fs::path OutputFor(const fs::path& dir, const fs::path& file, std::set<fs::path>& used) {
  const fs::path name = file.filename();
  fs::path out = dir / name;
  for (int i = 2; used.count(out); ++i)
    out = dir / PathFromUtf8(PathToUtf8(name.stem()) + "-" + std::to_string(i) +
                             PathToUtf8(name.extension()));
  used.insert(out);
  return out;
}

fs::path Identity(const fs::path& p) {
  std::error_code ec;
  fs::path c = fs::weakly_canonical(p, ec);
  return ec ? fs::absolute(p, ec).lexically_normal() : c;
}

bool MakeOutputFolder(const std::string& dir, std::ostream& err) {
  std::error_code ec;
  fs::create_directories(PathFromUtf8(dir), ec);
  if (ec && !fs::is_directory(PathFromUtf8(dir))) {
    err << "fundolo-cli: 出力フォルダ " << dir << " を作成できません: " << ErrorReasonText(ec)
        << "\n";
    return false;
  }
  return true;
}

std::optional<std::string> SaveTo(FileWindow& w, const std::string& output, bool* refused) {
  // Save writes the sheet to the current file name: Open set it to the file read,
  // and the output takes its place (the same name in place).
  w.form.fileState->currentFileName = output;
  // Boxes from before the save must not count as its failure, so only those past this index are
  // read.
  const std::size_t before = w.desk.boxes.size();
  w.form.offerSaveAs = false;
  w.form.saveRefused = false;
  w.form.runAction("SaveAction");
  if (refused) *refused = w.form.saveRefused;
  const std::vector<Message> boxes(w.desk.boxes.begin() + static_cast<std::ptrdiff_t>(before),
                                   w.desk.boxes.end());
  if (w.desk.saveDialogAsked) return "保存先の名前が決まりません";
  if (!boxes.empty()) return BoxTexts(boxes);
  return std::nullopt;
}

}  // namespace fundolo::batch
