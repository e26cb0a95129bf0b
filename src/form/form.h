#pragma once
// The main window TForm1 without its widgets: the three screens, switching between
// them with the window sizes, the menu commands of the shell, and the user's
// events by control name. The Qt window and the command-line tool both drive it.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/data_file.h"
#include "ground/sws_csv.h"
#include "loads/load_dialog.h"
#include "mat/mat_sheet.h"
#include "sheet/model.h"
#include "strip/strip_sheet.h"

namespace fundolo {

struct ReportJob;  // report/print_job.h
class RecoveryStore;  // form/recovery.h

// A standard open or save dialog as a command asks for it.
struct FileDialogRequest {
  std::string title;
  std::string filter;       // "説明|*.ext|説明|*.ext", as the toolkit's filters read
  std::string fileName;     // the initial file name
  std::string defaultExt;   // added when the user types a name without one
  std::string initialDir;
  // A save dialog asks before it replaces an existing file other than this one.
  bool confirmOverwrite = false;
  std::string ownFile;
};

// What the form needs from the desktop it runs on.
class Platform {
 public:
  virtual ~Platform() = default;
  // The chosen path, or an empty text when the user cancels.
  virtual std::string askOpenFile(const FileDialogRequest&) { return {}; }
  virtual std::string askSaveFile(const FileDialogRequest&) { return {}; }
  // Opens a document (the help page) with the desktop's own viewer.
  virtual void openDocument(const std::string& path) = 0;
  // Puts a picture on the clipboard.
  virtual void copyPicture(const Drawing& picture) = 0;
  // Closes the main window, which ends the program.
  virtual void closeWindow() = 0;
  // Produces a report the print command prepared: writes its figure files, then
  // offers the output options (preview, printer, PDF file).
  virtual void runReport(const ReportJob&) {}
};

enum class Screen { Start, Strip, Mat };

// The title typed at the top of the strip sheet, or for any other screen of the
// mat sheet: the report's and the document's title of a file.
std::string SheetTitle(const Model& m, Screen sheet);

// Why a user event could not be delivered.
enum class EventError { None, UnknownName, WrongKind, BadIndex };

class Form {
 public:
  Form(MessageSink& messages, Platform& platform);

  Model model;
  StripSheet strip;
  MatSheet mat;

  Screen screen() const { return screen_; }
  const std::string& startDirectory() const { return startDirectory_; }

  // The help page of an installed program, opened when the start directory has
  // no help/help.htm of its own; empty when there is none.
  std::string installedHelpPage;

  // Whether Save gives a file whose load table is the working folder's a companion
  // of its own: in the window the user's table goes with the file; a batch recalc
  // carries only the companion a file already had.
  bool companionFromWorkingFolder = true;
  // A save refused before writing (a read-only file, another user's, a text code
  // page 932 cannot hold) offers Save As in the window; batch work only reports it.
  bool offerSaveAs = true;
  // Set by such a refusal; whoever wants to know clears it first.
  bool saveRefused = false;

  // Handlers of the window itself (form/form_names.h names the controls).
  void FormCreate();
  void FormActivate();
  // The start screen's "布 基 礎" and the mat sheet's "べた基礎" switch button.
  void OpenStripSheet();
  // The start screen's "べた基礎" and the strip sheet's "布 　基 　礎" switch button.
  void OpenMatSheet();
  // The start screen's "help" and the menu "Help(H)": the help page.
  void ShowHelp();
  void ShowVersion();  // "バージョン情報(V)"
  void AskToExit();    // "終了(X)": the exit question
  // A click of either report figure puts the footing sketch on the clipboard.
  void CopyFootingSketch();
  void Print();  // "印刷(P)", form/print_command.cpp

  // The menu commands by action name; false for a name that is no action.
  bool runAction(const std::string& action);
  // What each menu command runs, by action name.
  Handlers actions;
  std::shared_ptr<struct FileState> fileState;  // CurrentFileName (form/file_state.h)

  // The load dialogs TOKBottomDlg1 (strip) and TOKBottomDlg2 (mat); "計算" and OK
  // with their error boxes, as a view or a script runs them (form/load_commands.cpp).
  LoadDialog loadDialog1{LoadKind::Strip}, loadDialog2{LoadKind::Mat};
  LoadDialog& loadDialog(LoadKind k) { return k == LoadKind::Strip ? loadDialog1 : loadDialog2; }
  const LoadDialog& loadDialog(LoadKind k) const {
    return k == LoadKind::Strip ? loadDialog1 : loadDialog2;
  }
  void ComputeLoadTotal(LoadDialog& d);  // "計算"
  void AcceptLoads(LoadDialog& d);       // OK

  // The ground survey of each sheet, kept beside its file (form/ground_companion.h).
  GroundSurvey stripGround, matGround;
  GroundSurvey& ground(bool strip) { return strip ? stripGround : matGround; }
  const GroundSurvey& ground(bool strip) const { return strip ? stripGround : matGround; }

  // The user's events, as a view or a script forwards them.
  EventError click(const std::string& name);
  EventError type(const std::string& name, const std::string& text);
  EventError choose(const std::string& name, int index);
  EventError check(const std::string& name, bool checked);

  // Unsaved changes, the save question, the title and the recovery copies
  // (form/changes.cpp).
  std::shared_ptr<struct Changes> changes;
  // The sheet as its data file holds it (the form Save writes).
  std::vector<std::string> SheetLines(DataKind k) const;
  bool modified(DataKind k) const;
  // The sheet New and Save act on.
  DataKind shownKind() const;
  // "Fundolo" on the start screen; "NAME.nuk - Fundolo", or "無題 - Fundolo" for a
  // sheet of no file, with "*" before it while the sheet shown has unsaved changes.
  std::string windowTitle() const;
  // Before a command drops the unsaved changes of sheet k: asks whether to save
  // them first; false when the command is to stop.
  bool askToSave(DataKind k);
  // Before the window closes by its frame; false keeps it open.
  bool FormCloseQuery();
  // The file commands report a sheet just opened, saved or made new (file empty
  // for New, which then leaves the sheet without a file).
  void sheetClean(DataKind k, const std::string& file);
  // Recovery copies: kept in a store from now on; written for the sheets with
  // unsaved changes and removed for the others; offered at start; cleared at a
  // normal end.
  void keepRecoveryCopies(std::unique_ptr<RecoveryStore> store);
  void updateRecoveryCopies();
  void offerRecovery();
  void finishRecovery();
  // The house project open in the window from now on (empty: none), for the
  // recovery copies.
  void projectOpened(const std::string& projectFile);

  // The undo history of each sheet (form/undo.cpp). The user's events above and
  // the commands record themselves; recordAs records a command made of several
  // events as one change, `what` naming it in the menu. A change of the file a
  // sheet belongs to (New) is recorded with that name, so that undo takes it back.
  std::shared_ptr<struct UndoHistory> undoHistory;
  void recordAs(const std::string& what, const std::function<void()>& change,
                bool fileChanges = false);
  // What Undo and Redo would take back or again on the sheet shown; empty when
  // there is nothing.
  std::string undoName() const;
  std::string redoName() const;
  void undo();
  void redo();
  // Open recorded: the history of sheet k starts again, with the sheet before the
  // Open as the one change to undo.
  void recordOpen(DataKind k, struct UndoEntry before);
  struct UndoEntry undoEntry(DataKind k, const std::string& what, bool fileChanges) const;

  // Makes the start directory current again; false (after the error box) when
  // it is gone.
  bool enterStartDirectory();

  // Makes this window show exactly what another window shows: every control, the
  // remembered values, the eccentric mode, the figures and the screen. No handler
  // runs; the start directory, the file name and the load dialogs stay this
  // window's own. A copy to try things on (form/form_copy.cpp).
  void adoptSheetOf(const Form& other);

  // Everything the window shows, kept aside so that a command that fails half way
  // can put it back exactly (form/form_copy.cpp).
  struct Snapshot {
    std::vector<Control> controls;
    std::map<std::string, double> memory;
    std::string eccentricMode;
    std::map<std::string, Drawing> drawings;
    Screen screen = Screen::Start;
  };
  Snapshot snapshot() const;
  void restore(const Snapshot& s);

 private:
  void showScreen(Screen s);

  // Each group of commands lives in a file of its own and adds its actions here.
  void installFileCommands();   // form/file_commands.cpp
  void installTextCommands();   // form/text_commands.cpp
  void installPrintCommand();   // form/print_command.cpp
  void installLoadCommands();   // form/load_commands.cpp
  void installChanges();        // form/changes.cpp
  // Records the change that `change` makes to the sheet shown; typing into the
  // field `typing` again after it is the same change.
  void record(const std::string& what, const std::string& typing,
              const std::function<void()>& change, bool fileChanges = false);
  void takeBack(bool redo);
  void typeInto(Control& field, const std::string& text);
  void startChanges();          // the end of FormCreate: the sheets as they start
  // The save question for every sheet with changes; nullopt when no one is asked.
  std::optional<bool> askToSaveAll();
  void createLoadDialogs();     // form/load_commands.cpp: the end of FormCreate

  Platform& platform_;
  Screen screen_ = Screen::Start;
  std::string startDirectory_;
};

}  // namespace fundolo
