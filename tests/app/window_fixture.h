#pragma once
// The real main window, offscreen, with its message boxes recorded instead of
// shown, so a test can click and type into it without modal dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <vector>

#include "app/main_window.h"

namespace fundolo::gui::test {

class RecordedBoxes : public MessageSink {
 public:
  std::vector<Message> boxes;
  bool answer = false;
  void show(const Message& m) override { boxes.push_back(m); }
  bool confirm(const Message& m) override {
    boxes.push_back(m);
    return answer;
  }
};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<MainWindow>(&boxes);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  void TearDown() override { window.reset(); }

  template <class W = QWidget>
  W* widget(const char* name) {
    W* w = qobject_cast<W*>(window->controlWidget(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  Model& model() { return window->model(); }
  // The window: the client area the sheets were laid out for, and the status
  // line below it.
  static constexpr int kStatusLine = 20;
  static QSize WithStatusLine(QSize client) { return client + QSize(0, kStatusLine); }
  const std::string& text(const char* name) { return model().text(name); }
  std::pair<int, int> modelSize() {
    const Control& f = model()["TForm1"];
    return {f.width(), f.height()};
  }
  void clickWidget(const char* name) {
    QWidget* w = widget(name);
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
  }
  // Types into the real field as a user does, after emptying it with the keyboard.
  void typeInto(const char* name, const QString& text) {
    QWidget* w = widget(name);
    ASSERT_NE(w, nullptr);
    QLineEdit* edit = qobject_cast<QLineEdit*>(w);
    if (auto* cb = qobject_cast<QComboBox*>(w)) edit = cb->lineEdit();
    ASSERT_NE(edit, nullptr) << name;
    if (!edit->text().isEmpty()) {
      QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(edit, Qt::Key_Backspace);
    }
    // Japanese text arrives as an input method's commit, as it does from a real IME.
    bool ascii = true;
    for (QChar c : text) ascii = ascii && c.unicode() < 0x80;
    if (ascii) {
      QTest::keyClicks(edit, text);
    } else {
      QInputMethodEvent commit;
      commit.setCommitString(text);
      QApplication::sendEvent(edit, &commit);
    }
  }

  RecordedBoxes boxes;
  std::unique_ptr<MainWindow> window;
};

}  // namespace fundolo::gui::test
