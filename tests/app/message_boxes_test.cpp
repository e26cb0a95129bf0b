// The dialogs behind the message sink: icon, caption, text and buttons, with Qt's
// own button texts in Japanese.
#include "app/message_boxes.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace fundolo::gui {
namespace {

struct SeenBox {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString title, text;
  QStringList buttons;
};

// Waits for the next modal message box, notes what it shows and presses `press`.
void AnswerNextBox(SeenBox& seen, QMessageBox::StandardButton press) {
  // The timer has no parent and deletes itself after one answer. It must be running before the
  // dialog opens, because the test is held inside that call and only the dialog's event loop can
  // fire it.
  auto* timer = new QTimer;
  timer->setInterval(5);
  // `seen` is captured by reference, so the caller's object must outlive the wait.
  QObject::connect(timer, &QTimer::timeout, timer, [timer, &seen, press] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Nothing suitable is up yet, so the next tick, 5 ms later, looks again.
    if (!box) return;
    timer->stop();
    // Deletion is deferred because this lambda runs inside the timer's own signal.
    timer->deleteLater();
    seen.icon = box->icon();
    seen.title = box->windowTitle();
    seen.text = box->text();
    for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
    // The click comes last since it closes the box; `press` must be a button the box has, or
    // button() returns null.
    box->button(press)->click();
  });
  timer->start();
}

TEST(MessageBoxesTest, BoxesShowTheirIconCaptionAndOneOkButton) {
  struct Case {
    MessageIcon icon;
    const char* caption;
    QMessageBox::Icon expectedIcon;
    const char* expectedTitle;
  };
  // An empty caption yields the title "Fundolo"; a given one becomes the title itself.
  const Case cases[] = {
      {MessageIcon::Error, "", QMessageBox::Critical, "Fundolo"},
      {MessageIcon::None, "", QMessageBox::NoIcon, "Fundolo"},
      {MessageIcon::Information, "バージョン情報", QMessageBox::Information, "バージョン情報"},
  };
  MessageBoxes boxes(nullptr);
  for (const Case& c : cases) {
    // Fresh for each case, since button texts are appended and would otherwise add up to 2 on the
    // second box.
    SeenBox seen;
    AnswerNextBox(seen, QMessageBox::Ok);
    boxes.show(Message{"'' は浮動小数点数ではありません.", c.icon, c.caption});
    EXPECT_EQ(seen.icon, c.expectedIcon);
    EXPECT_EQ(seen.title, QString::fromUtf8(c.expectedTitle));
    EXPECT_EQ(seen.text, QStringLiteral("'' は浮動小数点数ではありません."));
    EXPECT_EQ(seen.buttons.size(), 1);
  }
}

TEST(MessageBoxesTest, TheQuestionAsksYesOrNoInJapanese) {
  MessageBoxes boxes(nullptr);
  const Message question{"本当に終了してもよろしいですか？", MessageIcon::Question, ""};
  SeenBox seen;
  AnswerNextBox(seen, QMessageBox::Yes);
  EXPECT_TRUE(boxes.confirm(question));
  EXPECT_EQ(seen.icon, QMessageBox::Question);
  EXPECT_EQ(seen.title, QStringLiteral("Fundolo"));
  EXPECT_EQ(seen.text, QStringLiteral("本当に終了してもよろしいですか？"));
  ASSERT_EQ(seen.buttons.size(), 2);
  // text() keeps the "&" that marks the shortcut key.
  EXPECT_TRUE(seen.buttons.contains(QStringLiteral("はい(&Y)")))
      << seen.buttons.join(',').toStdString();
  EXPECT_TRUE(seen.buttons.contains(QStringLiteral("いいえ(&N)")));

  SeenBox again;
  AnswerNextBox(again, QMessageBox::No);
  EXPECT_FALSE(boxes.confirm(question));
}

}  // namespace
}  // namespace fundolo::gui
