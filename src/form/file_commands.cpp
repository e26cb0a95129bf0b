// The menu commands for New, Open, Save and Save As.
#include <memory>

#include "files/mat_file.h"
#include "files/strip_file.h"
#include "files/text_file.h"
#include "form/changes.h"
#include "form/file_state.h"
#include "form/form.h"
#include "sheet/form_names.h"
#include "form/ground_companion.h"
#include "form/load_companion.h"
#include "form/undo.h"
#include "mat/mat_names.h"
#include "mat/new_mat_sheet.h"
#include "strip/strip_names.h"
#include "strip/strip_sheet.h"
#include "sheet/failure.h"

namespace fundolo {

namespace {

constexpr const char* kOpenFilter = "Fundolo(布基礎*.nuk,ベタ基礎*.bek)|*.nuk;*.bek";
constexpr const char* kStripSaveFilter = "布基礎データ(*.nuk)|*.nuk";
constexpr const char* kMatSaveFilter = "ベタ基礎データ(*.bek)|*.bek";

[[noreturn]] void Fail(const std::string& text) {
  throw StepFailure(FailureKind::Conversion, text);
}

// A typed name without an extension gets the sheet's own, and so does a name that
// Open would take for the other sheet's file (a strip sheet as "plan.txt" or
// "x.bek", a mat sheet as "x.nuk"), so that Open later reads what Save wrote.
std::string WithExtension(const std::string& path, DataKind kind) {
  const std::size_t slash = path.find_last_of("/\\");
  const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
  const char* ext = kind == DataKind::Strip ? ".nuk" : ".bek";
  if (path.find('.', name) != std::string::npos && KindByName(path) == kind) return path;
  return path + ext;
}

// The commands work on the form's model and sheets, the screen it shows and the
// desktop's file dialogs.
class FileCommands {
 public:
  FileCommands(Form& form, Screen& screen, Platform& platform)
      : form_(form), m_(form.model), screen_(screen), platform_(platform) {}

  void NewSheet() {
    const DataKind kind = form_.shownKind();
    if (!form_.askToSave(kind)) return;
    form_.recordAs(
        "新規作成",
        [&] {
          if (stripShown())
            NewStripSheet(m_);
          else
            NewMatSheet(m_);
          // The new sheet belongs to no file: a Save after it asks for a name, so
          // that it never lands on the previous job's file.
          form_.ground(stripShown()) = {};
          form_.sheetClean(kind, {});
          form_.changes->of(kind).file.clear();
          state().currentFileName = stripShown() ? kStripPlaceholder : kMatPlaceholder;
        },
        true);
  }

  void OpenFile() {
    FileDialogRequest openDialog1;
    openDialog1.filter = kOpenFilter;
    const std::string path = platform_.askOpenFile(openDialog1);
    if (path.empty()) return;
    const DataKind kind = KindByName(path);
    const bool strip = kind == DataKind::Strip;
    const auto file = PathFromUtf8(path);
    // Everything that can tell a foreign file is checked before the sheet changes.
    const DataLines data = ReadDataFile(file, strip ? kStripLineCount : kMatLineCount);
    // The sheet the file replaces may hold changes worth keeping.
    if (!form_.askToSave(kind)) return;
    UndoEntry before = form_.undoEntry(kind, "開く", true);
    load(kind, data, PathToUtf8(file.filename()));
    state().currentFileName = path;
    OpenLoadCompanion(form_, path, strip);
    OpenGroundCompanion(form_, path, strip);
    form_.sheetClean(kind, path);
    form_.recordOpen(kind, std::move(before));
  }

  // Puts a file's lines into the sheet of their kind and shows it, with the report
  // figures drawn from what was read. All or nothing: a file that fails on any
  // line leaves the window exactly as it was, so that a later Save cannot write
  // half a file over a good one.
  void load(DataKind kind, const DataLines& data, const std::string& name) {
    const bool strip = kind == DataKind::Strip;
    if (strip && LooksLikeMatFile(data))
      Fail("'" + name + "' はべた基礎のデータファイルです。布基礎のデータとしては読めません");
    if (!strip && LooksLikeStripFile(data))
      Fail("'" + name + "' は布基礎のデータファイルです。べた基礎のデータとしては読めません");
    const Form::Snapshot before = form_.snapshot();
    try {
      read(strip, data, name);
    } catch (...) {
      form_.restore(before);
      throw;
    }
  }

  void read(bool strip, const DataLines& data, const std::string& name) {
    if (strip)
      ReadStripFile(m_, form_.strip, data.lines, name);
    else
      ReadMatFile(m_, form_.mat, data.lines, name);
    followScreen();
    // The report's figures are drawn from the texts just read; no step runs.
    m_[form_names::kFootingSection].setVisible(true);
    m_[form_names::kBeamSection].setVisible(true);
    if (strip)
      form_.strip.DrawFigures();
    else
      form_.mat.DrawSectionSketches();
  }

  void SaveFile() {
    const std::string& name = state().currentFileName;
    // A placeholder, or a name that Open would read into the other sheet, needs a
    // name first.
    if (name == kStripPlaceholder || name == kMatPlaceholder ||
        KindByName(name) != (stripShown() ? DataKind::Strip : DataKind::Mat)) {
      SaveFileAs();
      return;
    }
    write(name, SaveCommand::Save);
  }

  void SaveFileAs() { saveAs(form_.shownKind()); }

  // 保存 in the save question: the sheet shown saves as Save does; the other sheet
  // goes to its own file, or asks for a name as Save As does. True once it is saved.
  bool saveForQuestion(DataKind kind) {
    RunHandler(m_, [&] {
      if (kind == form_.shownKind()) {
        SaveFile();
        return;
      }
      const std::string& own = form_.changes->of(kind).file;
      if (!own.empty() && KindByName(own) == kind)
        write(kind, own, SaveCommand::Save);
      else
        saveAs(kind);
    });
    return !form_.modified(kind);
  }

 private:
  bool stripShown() const { return form_.shownKind() == DataKind::Strip; }
  FileState& state() { return *form_.fileState; }

  void saveAs(DataKind kind) {
    const bool strip = kind == DataKind::Strip;
    FileDialogRequest saveDialog1;
    saveDialog1.fileName = strip ? kStripPlaceholder : kMatPlaceholder;
    saveDialog1.filter = strip ? kStripSaveFilter : kMatSaveFilter;
    saveDialog1.defaultExt = strip ? "nuk" : "bek";
    // Replacing the sheet's own file needs no question; another file does.
    saveDialog1.confirmOverwrite = true;
    saveDialog1.ownFile = form_.changes->of(kind).file;
    const std::string previous = state().currentFileName;
    state().currentFileName = saveDialog1.fileName;
    std::string path = platform_.askSaveFile(saveDialog1);
    if (path.empty()) {
      // Cancelled: the sheet keeps the file its title names, and Save goes there.
      if (previous != kStripPlaceholder && previous != kMatPlaceholder)
        state().currentFileName = previous;
      return;
    }
    path = WithExtension(path, kind);
    state().currentFileName = path;
    write(kind, path, SaveCommand::SaveAs);
  }

  void write(const std::string& path, SaveCommand command) {
    write(form_.shownKind(), path, command);
  }

  void write(DataKind kind, const std::string& path, SaveCommand command) {
    try {
      if (kind == DataKind::Strip)
        WriteStripFile(m_, PathFromUtf8(path), command);
      else
        WriteMatFile(m_, PathFromUtf8(path));
    } catch (const SaveRefused& refused) {
      // The file stays as it was; another name may do.
      form_.saveRefused = true;
      if (!form_.offerSaveAs) throw;
      if (m_.messages->confirm(Message{refused.boxText() + "\n名前を付けて保存しますか？",
                                       MessageIcon::Question, ""}))
        saveAs(kind);
      return;
    }
    SaveLoadCompanion(form_, path, kind == DataKind::Strip);
    SaveGroundCompanion(form_, path, kind == DataKind::Strip);
    form_.sheetClean(kind, path);
  }

  // The readers show their sheet; the form's screen follows, and a file opened
  // before any sheet (possible only from a script) leaves the start screen.
  void followScreen() {
    if (m_.controls[strip_names::kSheet].visible())
      screen_ = Screen::Strip;
    else if (m_.controls[mat_names::kSheet].visible())
      screen_ = Screen::Mat;
    else
      return;
    m_[form_names::kStartScreen].setVisible(false);
  }

  Form& form_;
  Model& m_;
  Screen& screen_;
  Platform& platform_;
};

}  // namespace

void Form::installFileCommands() {
  fileState = std::make_shared<FileState>();
  auto commands = std::make_shared<FileCommands>(*this, screen_, platform_);
  actions["NewAction"] = [commands] { commands->NewSheet(); };
  actions["OpenAction"] = [commands] { commands->OpenFile(); };
  actions["SaveAction"] = [commands] { commands->SaveFile(); };
  actions["SaveAsAction"] = [commands] { commands->SaveFileAs(); };
  changes->save = [commands](DataKind kind) { return commands->saveForQuestion(kind); };
  changes->load = [commands](DataKind kind, const DataLines& data, const std::string& name) {
    commands->load(kind, data, name);
  };
}

}  // namespace fundolo
