#pragma once
// fundolo-cli script: drives the main window's model line by line, as a user
// would, and prints what the protocol asks for as JSON lines.
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "form/form.h"

namespace fundolo {

class ScriptRunner : public MessageSink, public Platform {
 public:
  ScriptRunner(std::ostream& out, std::ostream& err);
  ~ScriptRunner() override;

  // Runs every line; 0 when all went through, 2 at the first line that names an
  // unknown command or control (nothing of that line is done), that is longer than
  // kMaxLineBytes or that is not valid in the script's encoding.
  int run(std::istream& in);
  // Lines are UTF-8 unless set to code page 932 (a script saved by a Japanese
  // Windows editor); either way they reach the commands as UTF-8.
  enum class Encoding { Utf8, Cp932 };
  void setEncoding(Encoding e) { encoding_ = e; }
  // The longest line read, in bytes without its line end: far beyond any real
  // script, small enough that an endless stream of bytes without a line end
  // (/dev/zero) stops at once instead of filling the memory.
  static constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;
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
  // The save question: asked only in the command after an "answer save|discard|
  // cancel" line, with those answers in turn (キャンセル once they run out);
  // otherwise a script's commands go on as they always did (cli/script_changes.cpp).
  SaveAnswer askSave(const Message& m) override;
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
  void addFileCommands();    // cli/script_files.cpp
  void addTextCommands();    // cli/script_text.cpp
  void addReportCommands();  // cli/script_report.cpp
  void addPrintCommands();   // cli/script_print.cpp
  void addLoadCommands();    // cli/script_loads.cpp
  void addAssistCommands();  // cli/script_assist.cpp
  void addChangeCommands();  // cli/script_changes.cpp
  // "answer save [PATH]", "answer discard", "answer cancel"; false for another answer.
  bool queueSaveAnswer(const std::string& rest);
  void addCheckCommands();  // cli/script_checks.cpp

  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<Form> form_;
  bool answerYes_ = false;
  struct SaveReply {
    SaveAnswer answer;
    std::string path;  // answers the save dialog that 保存 opens; empty cancels it
  };
  std::vector<SaveReply> saveAnswers_;
  std::size_t nextSaveAnswer_ = 0;
  bool saveQuestions_ = false;  // armed for the next command
  bool closed_ = false;
  Encoding encoding_ = Encoding::Utf8;
  std::function<void(const ReportJob&)> reportSink_;  // set while a report command runs
};

}  // namespace fundolo
