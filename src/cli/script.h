#pragma once
// fundolo-cli script: drives the main window's model line by line, as a user
// would, and prints what the protocol asks for as JSON lines.
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "form/form.h"

namespace fundolo {

class ScriptRunner : public MessageSink, public Platform {
 public:
  ScriptRunner(std::ostream& out, std::ostream& err);
  ~ScriptRunner() override;

  // Runs every line; 0 when all went through, 2 at the first line that names an
  // unknown command or control (nothing of that line is done).
  int run(std::istream& in);
  // One line; false after reporting an error.
  bool runLine(const std::string& line, int lineNumber);

  Form& form() { return *form_; }
  std::ostream& out() { return out_; }
  // Reports an error of a line on standard error; returns false.
  bool fail(int lineNumber, const std::string& what);

  // Commands added by the groups below: the rest of the line after the command
  // word and one blank, and the line number; false after fail().
  using Command = std::function<bool(const std::string& rest, int lineNumber)>;
  std::map<std::string, Command> commands;
  // Names beyond the window's controls that click and dump accept: the load
  // dialogs ("TOKBottomDlg1") and their buttons ("TOKBottomDlg1.OKBtn").
  std::map<std::string, std::function<void()>> otherClicks;
  std::map<std::string, std::function<nlohmann::json()>> otherStates;

  // MessageSink
  void show(const Message& m) override;
  bool confirm(const Message& m) override;
  // Platform
  void openDocument(const std::string& path) override;
  void copyPicture(const Drawing& picture) override;
  void closeWindow() override { closed_ = true; }
  // The print command's report: a JSON line, or where a report command sends it
  // (cli/script_report.cpp).
  void runReport(const ReportJob& job) override;
  // The file dialogs: answered by dialogAnswer, an empty text cancelling (cli/script_files.cpp).
  std::string askOpenFile(const FileDialogRequest& r) override;
  std::string askSaveFile(const FileDialogRequest& r) override;
  std::string dialogAnswer;

 private:
  // Each group of commands lives in a file of its own.
  void addFileCommands();     // cli/script_files.cpp
  void addTextCommands();     // cli/script_text.cpp
  void addReportCommands();   // cli/script_report.cpp
  void addLoadCommands();     // cli/script_loads.cpp
  void addCheckCommands();    // cli/script_checks.cpp

  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<Form> form_;
  bool answerYes_ = false;
  bool closed_ = false;
  std::function<void(const ReportJob&)> reportSink_;  // set while a report command runs
};

}  // namespace fundolo
