#pragma once
// A test hook of the real program, for tests that must run the program itself
// (killing it, starting it again): with FUNDOLO_TEST_INPUT=1 in its environment it
// takes commands from standard input, one a line, as a user's actions, and prints
// what it is asked and every message box as JSON lines on standard output. A
// question waits for its answer on the next line ("yes", "no", "save",
// "discard", "cancel"). Commands: set NAME TEXT, choose NAME INDEX, check NAME 0|1,
// click NAME, action NAME, open PATH, save [PATH], saveas PATH (PATH answering the
// dialog), dump NAME, modified, title, flush (writes the recovery copies now),
// close (the window's frame), echo TEXT.
#include <QObject>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "sheet/messages.h"

namespace fundolo::gui {

class MainWindow;

class TestHook : public QObject, public MessageSink {
  Q_OBJECT
 public:
  static bool Wanted();
  // Answers the window's message boxes from then on, as long as the window lives.
  explicit TestHook(MainWindow& window);
  ~TestHook() override;

  void show(const Message& m) override;
  bool confirm(const Message& m) override;
  SaveAnswer askSave(const Message& m) override;

 private:
  void runPending();
  void run(const std::string& line);
  bool nextLine(std::string& line);  // waits; false once input has ended
  void print(const std::string& json);

  // Shared with the reading thread, which outlives the hook when the program ends
  // while it waits for input.
  struct Input {
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<std::string> lines;
    bool ended = false;
    TestHook* hook = nullptr;  // null once the hook is gone
  };

  MainWindow& window_;
  std::shared_ptr<Input> input_;
  bool busy_ = false;
};

}  // namespace fundolo::gui
