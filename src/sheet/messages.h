#pragma once
// Message boxes go through this one interface: the GUI shows a dialog, the
// command-line tool prints a line.
#include <string>

namespace fundolo {

enum class MessageIcon { None, Error, Information, Question };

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
};

// Collects nothing and answers No; for code that runs without anyone to ask.
class SilentMessages : public MessageSink {
 public:
  void show(const Message&) override {}
  bool confirm(const Message&) override { return false; }
};

const char* IconName(MessageIcon icon);

}  // namespace fundolo
