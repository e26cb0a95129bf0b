#pragma once
// Message boxes go through this one interface: the GUI shows a dialog, the
// command-line tool prints a line.
#include <string>

namespace fundolo {

enum class MessageIcon { None, Error, Information, Question };

// The answers of the question whether to save a sheet's changes first; NotAsked
// when there is no one to ask, and the command goes on as it always did.
enum class SaveAnswer { Save, Discard, Cancel, NotAsked };

struct Message {
  std::string text;
  MessageIcon icon = MessageIcon::None;
  std::string caption;  // empty: the program's title
};

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // A box with one OK button.
  virtual void show(const Message& m) = 0;
  // A Yes/No question; true for Yes.
  virtual bool confirm(const Message& m) = 0;
  // The question 保存 / 保存しない / キャンセル before unsaved changes go.
  virtual SaveAnswer askSave(const Message&) { return SaveAnswer::NotAsked; }
};

// Collects nothing and answers No; for code that runs without anyone to ask.
class SilentMessages : public MessageSink {
 public:
  void show(const Message&) override {}
  bool confirm(const Message&) override { return false; }
};

const char* IconName(MessageIcon icon);

}  // namespace fundolo
