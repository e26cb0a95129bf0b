/*
 * Drives the window from lines on standard input and answers its message boxes from the same
 * stream. A detached thread queues the lines under a mutex and posts runPending() to the hook's
 * own thread, which takes them off in order and hands them to run(). When a command makes the
 * window ask something, confirm() or askSave() takes the next line off that same queue, blocking
 * until there is one. An answer must therefore directly follow the command that raises the
 * question.
 */
#include "app/test_hook.h"

#include <QAction>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "app/change_keeper.h"
#include "app/main_window.h"
#include "form/changes.h"

namespace fundolo::gui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::string Json(const QJsonObject& o) {
  return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

// Cuts at the first space only, so the rest keeps its own spaces: "set NAME a b" gives "set" and
// "NAME a b", and a second call gives "NAME" and "a b". Without a space the whole string is the
// word. `s` must not be the string passed as `word`, which is written before `s` is read again.
void Split(const std::string& s, std::string& word, std::string& rest) {
  const std::size_t sp = s.find(' ');
  word = s.substr(0, sp);
  rest = sp == std::string::npos ? std::string() : s.substr(sp + 1);
}

}  // namespace

bool TestHook::Wanted() {
  const char* v = std::getenv("FUNDOLO_TEST_INPUT");
  return v && std::string(v) == "1";
}

TestHook::TestHook(MainWindow& window)
    : QObject(&window), window_(window), input_(std::make_shared<Input>()) {
  window_.setMessageSink(this);
  // Set before the thread starts, so it needs no lock here.
  input_->hook = this;
  // Standard input is read on a thread of its own, so that a question can wait
  // for its answer while the window goes on.
  std::thread([input = input_] {
    std::string line;
    while (std::getline(std::cin, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      std::lock_guard<std::mutex> lock(input->mutex);
      input->lines.push_back(line);
      input->ready.notify_all();
      // The lock is still held, so the destructor cannot clear the pointer between this test and
      // the post. The hook is also the call's context object: Qt drops the call if the hook is
      // destroyed before it runs.
      if (TestHook* hook = input->hook)
        QMetaObject::invokeMethod(hook, [hook] { hook->runPending(); }, Qt::QueuedConnection);
    }
    std::lock_guard<std::mutex> lock(input->mutex);
    input->ended = true;
    input->ready.notify_all();
  }).detach();  // blocked in a read until the program ends
}

// The hook is a child of the window and goes when the window does (after the
// window's own part is gone, so it is not touched here).
TestHook::~TestHook() {
  std::lock_guard<std::mutex> lock(input_->mutex);
  input_->hook = nullptr;
}

void TestHook::print(const std::string& json) {
  std::fwrite(json.data(), 1, json.size(), stdout);
  std::fputc('\n', stdout);
  // Without the flush a question could stay in the buffer while both sides wait for each other.
  std::fflush(stdout);
}

bool TestHook::nextLine(std::string& line) {
  Input& in = *input_;
  std::unique_lock<std::mutex> lock(in.mutex);
  in.ready.wait(lock, [&in] { return !in.lines.empty() || in.ended; });
  // Lines queued before the input ended are still handed out; only an empty queue reports the end.
  if (in.lines.empty()) return false;
  line = std::move(in.lines.front());
  in.lines.pop_front();
  return true;
}

void TestHook::show(const Message& m) {
  print(Json({{"message", Q(m.text)}, {"icon", QString::fromLatin1(IconName(m.icon))}}));
}

bool TestHook::confirm(const Message& m) {
  show(m);
  std::string answer;
  // Whatever is not exactly "yes" counts as no, the end of input included.
  return nextLine(answer) && answer == "yes";
}

SaveAnswer TestHook::askSave(const Message& m) {
  show(m);
  std::string answer;
  if (!nextLine(answer)) return SaveAnswer::Cancel;
  if (answer == "save") return SaveAnswer::Save;
  if (answer == "discard") return SaveAnswer::Discard;
  return SaveAnswer::Cancel;
}

void TestHook::runPending() {
  // A command that opens a dialog runs an event loop; what arrives meanwhile
  // waits for it to end.
  if (busy_) return;
  busy_ = true;
  // Goes on until the queue is empty, because calls posted while busy_ was set have returned
  // without taking their line.
  for (;;) {
    std::string line;
    {
      std::lock_guard<std::mutex> lock(input_->mutex);
      if (input_->lines.empty()) break;
      line = std::move(input_->lines.front());
      input_->lines.pop_front();
    }
    // Run with the mutex released: a command that asks a question gets to nextLine(), which locks
    // the same mutex.
    run(line);
  }
  busy_ = false;
}

void TestHook::run(const std::string& line) {
  if (line.empty() || line[0] == '#') return;
  std::string cmd, rest;
  Split(line, cmd, rest);
  Form& f = window_.form();
  auto trigger = [this](const char* name) {
    if (QAction* a = window_.action(name)) a->trigger();
  };
  if (cmd == "set") {
    std::string name, text;
    Split(rest, name, text);
    f.type(name, text);
  } else if (cmd == "choose") {
    std::string name, index;
    Split(rest, name, index);
    // atoi gives 0 for a missing or unreadable index, so "choose NAME" picks item 0.
    f.choose(name, std::atoi(index.c_str()));
  } else if (cmd == "check") {
    std::string name, on;
    Split(rest, name, on);
    f.check(name, on == "1");
  } else if (cmd == "click") {
    f.click(rest);
  } else if (cmd == "action") {
    trigger(rest.c_str());
  } else if (cmd == "open") {
    window_.openFile(rest);
  } else if (cmd == "save" || cmd == "saveas") {
    // The path has to be in place before the action runs. It is reset afterwards so that a save
    // which opened no dialog does not leave it to a later one.
    window_.answerNextSaveDialog(rest);
    trigger(cmd == "save" ? "SaveAction" : "SaveAsAction");
    window_.answerNextSaveDialog({});
  } else if (cmd == "dump") {
    const Control* c = f.model.controls.find(rest);
    // An unknown control prints null, which tells it from a control with empty text.
    print(Json({{Q(rest), c ? QJsonValue(Q(c->text())) : QJsonValue()}}));
  } else if (cmd == "modified") {
    print(Json({{"strip", f.modified(DataKind::Strip)}, {"mat", f.modified(DataKind::Mat)}}));
  } else if (cmd == "title") {
    window_.keeper().updateTitle();
    print(Json({{"title", window_.windowTitle()}}));
  } else if (cmd == "flush") {
    f.updateRecoveryCopies();
  } else if (cmd == "close") {
    window_.close();
  } else if (cmd == "echo") {
    print(Json({{"echo", Q(rest)}}));
  } else {
    print(Json({{"error", Q("unknown command '" + cmd + "'")}}));
  }
  window_.keeper().changed();
}

}  // namespace fundolo::gui
