#pragma once
// A main window without a screen: its desktop keeps the message boxes instead of
// showing them, answers the open dialog with a given file, cancels save dialogs
// and takes the report instead of producing it. Nothing is shared with other
// windows, so each can live on a thread of its own. The batch commands open each
// file in one; staleness, the design assist and the calculation document press
// the steps of a copy of a sheet in one.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "form/form.h"
#include "report/print_job.h"

namespace fundolo {

class HeadlessDesk : public MessageSink, public Platform {
 public:
  explicit HeadlessDesk(std::string path = {}) : path_(std::move(path)) {}

  std::vector<Message> boxes;  // every box shown, in order
  std::optional<ReportJob> job;
  bool saveDialogAsked = false;

  void show(const Message& m) override { boxes.push_back(m); }
  bool confirm(const Message& m) override {
    boxes.push_back(m);
    return false;
  }
  std::string askOpenFile(const FileDialogRequest&) override { return path_; }
  // Nobody answers a save dialog: a command that asks for a name is cancelled.
  std::string askSaveFile(const FileDialogRequest&) override {
    saveDialogAsked = true;
    return {};
  }
  void openDocument(const std::string&) override {}
  void copyPicture(const Drawing&) override {}
  void closeWindow() override {}
  void runReport(const ReportJob& j) override { job = j; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The window and its desktop, the desktop first so that it outlives the form.
struct HeadlessForm {
  // A window whose open dialog is answered with path.
  explicit HeadlessForm(const std::string& path = {});
  HeadlessDesk desk;
  Form form;
};

// A fresh window showing what another one shows (Form::adoptSheetOf), its
// start-up done without reading the load files.
std::unique_ptr<HeadlessForm> CopyOf(const Form& original);

// Why a file named on the command line is no data file before anything opens it:
// a folder, or a name whose extension is neither .nuk nor .bek (Open would take
// any such name for a mat file and then complain about its content).
std::optional<std::string> DataFileProblem(const std::string& path);

// Opens the file as the Open command does, in a fresh window. The error when it
// could not be read: the error boxes of Open, or a sheet that did not open.
std::optional<std::string> OpenFile(HeadlessForm& w);

// A step of a sheet: its button, pressed as the user presses it.
struct Step {
  const char* button;
  int number;  // 1, 2, 3
};
// The step buttons ① ② ③ of a sheet, in order.
const std::vector<Step>& StepsOf(Screen sheet);

// What happened when the steps were pressed in order.
struct StepsRun {
  int failedStep = 0;          // the first step that showed a message, 0 when none did
  std::string failedCaption;   // its button caption ("② 計算")
  std::vector<Message> boxes;  // what it showed
};
// Presses the steps of the sheet shown in order, up to and including step
// `last`, and stops at the first one that shows a message: the steps after it
// would work on what it left unfinished.
StepsRun RunSteps(HeadlessForm& w, int last = 3);

// "布基礎" or "べた基礎".
const char* SheetName(Screen sheet);

// The texts of the boxes, joined by " / ".
std::string BoxTexts(const std::vector<Message>& boxes);

}  // namespace fundolo
