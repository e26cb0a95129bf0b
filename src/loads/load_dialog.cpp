/*
 * Keeps a load table, the lines last read or saved, and the dialog's visibility in step.
 * FormCreate settles the working file and fills the table; a companion file can later replace the
 * rows, but OK still writes to the working file. The saved lines are what Cancel goes back to, so
 * each path that loads or stores rows updates them too. Showing and hiding go through setVisible,
 * which notifies the view.
 */
#include "loads/load_dialog.h"

#include "loads/load_file.h"
#include "loads/load_names.h"
#include "mat/mat_names.h"
#include "strip/strip_names.h"
#include "sheet/failure.h"

namespace fundolo {

namespace {

// The sheet's "鉛直荷重" panel opens the dialog; OK writes the sheet's load W.
const LoadDialogSpec kStripSpec{LoadKind::Strip, load_names::kStripLoadDialog, "布基礎荷重入力",
                                "kaj1", strip_names::kLoadButton, strip_names::kLoadW};
const LoadDialogSpec kMatSpec{LoadKind::Mat, load_names::kMatLoadDialog, "べた基礎荷重入力",
                              "kaj2", mat_names::kLoadTableButton, mat_names::kLoadW};

}  // namespace

const LoadDialogSpec& LoadSpec(LoadKind kind) {
  return kind == LoadKind::Strip ? kStripSpec : kMatSpec;
}

const LoadControlSpec kLoadDialogControls[] = {
    {"StringGrid1", "", 8, 8, 276, 129},   {"Button1", "行挿入", 8, 150, 75, 25},
    {"Button2", "行削除", 8, 185, 75, 25}, {"Button3", "計算", 145, 141, 40, 20},
    {"Panel1", "", 193, 140, 90, 22},      {"Label1", "kN", 270, 165, 0, 0},
    {"OKBtn", "OK", 125, 185, 75, 25},     {"CancelBtn", "キャンセル", 210, 185, 75, 25},
};
const int kLoadDialogControlCount =
    static_cast<int>(sizeof kLoadDialogControls / sizeof kLoadDialogControls[0]);

// Until FormCreate supplies a directory, the file is a bare relative name.
LoadDialog::LoadDialog(LoadKind kind) : spec_(LoadSpec(kind)) {
  file_ = std::filesystem::path(std::string(spec_.baseName) + ".txt");
}

std::optional<std::string> LoadDialog::FormCreate(const std::filesystem::path& startDirectory) {
  file_ = startDirectory / (std::string(spec_.baseName) + ".txt");
  LoadFileRead r = ReadLoadFile(file_);
  // ReadLoadFile hands over lines only on a successful read, so a missing or unreadable file
  // leaves the saved lines empty.
  saved_ = std::move(r.lines);
  table.fillFromLines(saved_);
  if (r.status == LoadFileRead::Status::Unreadable) return r.error;
  return std::nullopt;
}

bool LoadDialog::FillFromCompanion(const std::filesystem::path& companion) {
  LoadFileRead r = ReadLoadFile(companion);
  // Returns before any member is touched, so a failed read keeps the rows and the companion flag.
  if (r.status != LoadFileRead::Status::Read) return false;
  saved_ = std::move(r.lines);
  table.fillFromLines({});
  table.fillFromLines(saved_);
  try {
    table.ComputeTotal();
  } catch (const StepFailure&) {
    // A row that is no number: the total stays until the user mends it.
  }
  companion_ = true;
  return true;
}

void LoadDialog::ReturnToWorkingFile() {
  // Without this test the reload would discard edits in a table that already belongs to the
  // working file.
  if (!companion_) return;
  companion_ = false;
  LoadFileRead r = ReadLoadFile(file_);
  saved_ = std::move(r.lines);
  table.fillFromLines({});
  table.fillFromLines(saved_);
}

void LoadDialog::setVisible(bool v) {
  // The callback fires on a real change only, and visible_ is set first so that the callback sees
  // the new state.
  if (visible_ == v) return;
  visible_ = v;
  if (onVisibleChanged) onVisibleChanged(v);
}

void LoadDialog::Show() { setVisible(true); }
void LoadDialog::Close() { setVisible(false); }

LoadDialog::AcceptResult LoadDialog::Accept() {
  AcceptResult result;
  std::vector<std::string> lines = table.lines();
  LoadFileWritten w = WriteLoadFile(file_, lines);
  if (!w.ok()) {
    result.error = w.error;
    return result;
  }
  // Moved only after the write succeeded, so Cancel never restores rows that failed to reach the
  // file.
  saved_ = std::move(lines);
  result.saved = true;
  result.total = table.total();
  setVisible(false);
  return result;
}

void LoadDialog::Cancel() {
  table.fillFromLines(saved_);
  setVisible(false);
}

}  // namespace fundolo
