#pragma once
// The two load dialogs TOKBottomDlg1 (strip sheet) and TOKBottomDlg2 (mat sheet)
// without their widgets: the load table, the saved lines of the load file, and
// whether the dialog is shown. The view mirrors them and forwards the buttons; the
// owner writes the total into the sheet's W field when OK succeeds.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/text_file.h"
#include "loads/load_table.h"

namespace fundolo {

enum class LoadKind { Strip, Mat };

// What differs between the two dialogs.
struct LoadDialogSpec {
  LoadKind kind;
  const char* className;   // "TOKBottomDlg1"
  const char* caption;     // "布基礎荷重入力"
  const char* baseName;    // "kaj1": the load file is baseName + ".txt"
  const char* openedBy;    // the sheet's "鉛直荷重" panel (strip_names::kLoadButton)
  const char* totalField;  // the sheet's W field OK writes (strip_names::kLoadW)
};

const LoadDialogSpec& LoadSpec(LoadKind kind);

// The dialog's controls for the view; a width or height of 0 sizes to the text.
struct LoadControlSpec {
  const char* name;
  const char* text;
  int left, top, width, height;
};
extern const LoadControlSpec kLoadDialogControls[];
extern const int kLoadDialogControlCount;
inline constexpr int kLoadClientWidth = 292;
inline constexpr int kLoadClientHeight = 213;
inline constexpr int kLoadColumnWidth = 90;
inline constexpr int kLoadRowHeight = 20;
inline constexpr const char* kLoadFontName = "ＭＳ Ｐゴシック";
inline constexpr int kLoadFontPixels = 12;

class LoadDialog {
 public:
  explicit LoadDialog(LoadKind kind);

  const LoadDialogSpec& spec() const { return spec_; }
  // The grid and its total.
  LoadTable table;
  // The lines of the load file as last read or saved; Cancel restores them.
  const std::vector<std::string>& savedLines() const { return saved_; }
  // kaj1file / kaj2file, in the start directory given to FormCreate.
  const std::filesystem::path& loadFile() const { return file_; }
  bool visible() const { return visible_; }

  // Reads the load file of the start directory into the table. A file that does not
  // exist yet leaves the design rows without a word; a file that exists but cannot
  // be read leaves them too and returns the error box text (with its final "."),
  // once.
  std::optional<std::string> FormCreate(const std::filesystem::path& startDirectory);

  // Fills the table and the saved lines from the companion load file of a data file
  // (its rows start from empty cells, the total is computed from them when it can
  // be); OK still writes the working folder's load file. Returns false, changing
  // nothing, when the file is missing or cannot be read.
  bool FillFromCompanion(const std::filesystem::path& companion);
  // Reads the working folder's load file again, after a companion had filled the
  // table; does nothing when none had.
  void ReturnToWorkingFile();
  // True while the table shows a data file's companion rather than the working
  // folder's load file.
  bool showsCompanion() const { return companion_; }

  // The sheet's "鉛直荷重" panel: shows the dialog as it was when last closed.
  void Show();
  // The title bar's close: hides the dialog, keeps the edits, saves nothing.
  void Close();

  // The buttons (loads/load_names.h): "行挿入", "行削除" and "計算".
  void InsertRows() { table.InsertRows(); }
  void DeleteRows() { table.DeleteRows(); }
  // Raises StepFailure for a text that is no number, like any unguarded step.
  void ComputeTotal() { table.ComputeTotal(); }

  struct AcceptResult {
    bool saved = false;
    std::string total;  // saved: the text for the W field, the total exactly as shown
    std::string error;  // not saved: the error box text, with its final "."
  };
  // OK: writes the table to the load file in one go. On success the saved lines
  // are the new lines and the dialog hides; the owner then sets W to result.total.
  // On failure the previous file and the saved lines stay as they were and the
  // dialog stays open.
  AcceptResult Accept();
  // "キャンセル": fills the table from the saved lines as at creation (cells a short
  // line does not reach keep their text; the total stays) and hides the dialog.
  void Cancel();

  // Called when the dialog is shown or hidden.
  std::function<void(bool visible)> onVisibleChanged;

 private:
  void setVisible(bool v);

  const LoadDialogSpec& spec_;
  std::vector<std::string> saved_;
  std::filesystem::path file_;
  bool visible_ = false;
  bool companion_ = false;
};

}  // namespace fundolo
