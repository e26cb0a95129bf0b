#pragma once
// The desktop the model tests run the main window on: it records every box shown,
// every file dialog asked, every document opened, picture copied and report handed
// over, and answers from what the test put in beforehand.
#include <deque>
#include <string>
#include <vector>

#include "form/form.h"
#include "report/print_job.h"

namespace fundolo::test {

class Desk : public MessageSink, public Platform {
 public:
  std::vector<Message> boxes;
  std::vector<FileDialogRequest> openDialogs, saveDialogs;
  // The answers of the next file dialogs in turn; an empty answer, or none left, cancels.
  std::deque<std::string> answers;
  std::vector<std::string> opened;
  std::vector<Drawing> copied;
  std::vector<ReportJob> jobs;
  bool closed = false;
  bool answer = false;  // to the next Yes/No questions

  void show(const Message& m) override { boxes.push_back(m); }
  bool confirm(const Message& m) override {
    boxes.push_back(m);
    return answer;
  }
  std::string askOpenFile(const FileDialogRequest& r) override {
    openDialogs.push_back(r);
    return next();
  }
  std::string askSaveFile(const FileDialogRequest& r) override {
    saveDialogs.push_back(r);
    return next();
  }
  void openDocument(const std::string& path) override { opened.push_back(path); }
  void copyPicture(const Drawing& d) override { copied.push_back(d); }
  void closeWindow() override { closed = true; }
  void runReport(const ReportJob& job) override { jobs.push_back(job); }

  // The boxes shown since the last call, as "icon:text".
  std::vector<std::string> takeBoxes() {
    std::vector<std::string> out;
    for (const Message& b : boxes) out.push_back(std::string(IconName(b.icon)) + ":" + b.text);
    boxes.clear();
    return out;
  }

 private:
  std::string next() {
    if (answers.empty()) return {};
    std::string a = answers.front();
    answers.pop_front();
    return a;
  }
};

}  // namespace fundolo::test
