/*
 * Runs each message as a modal dialog over parent_ and blocks in exec() until it is answered. The
 * answer comes back as nothing from show, a bool from confirm and one of three values from
 * askSave. Caption titles them all, with the program's title standing in for an empty caption. The
 * icon in the message counts in show alone, as both questions carry the question icon.
 */
#include "app/message_boxes.h"

#include <QAbstractButton>
#include <QMessageBox>

#include "sheet/model.h"

namespace fundolo::gui {

namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Error:
      return QMessageBox::Critical;
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

QString Caption(const Message& m) {
  return QString::fromStdString(m.caption.empty() ? std::string(kProgramTitle) : m.caption);
}

}  // namespace

void MessageBoxes::show(const Message& m) {
  QMessageBox box(BoxIcon(m.icon), Caption(m), QString::fromStdString(m.text), QMessageBox::Ok,
                  parent_);
  box.exec();
}

bool MessageBoxes::confirm(const Message& m) {
  QMessageBox box(QMessageBox::Question, Caption(m), QString::fromStdString(m.text),
                  QMessageBox::Yes | QMessageBox::No, parent_);
  // Enter therefore answers yes, while Escape falls to the No button and gives false.
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

SaveAnswer MessageBoxes::askSave(const Message& m) {
  QMessageBox box(QMessageBox::Question, Caption(m), QString::fromStdString(m.text),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
  box.button(QMessageBox::Save)->setText(QStringLiteral("保存"));
  box.button(QMessageBox::Discard)->setText(QStringLiteral("保存しない"));
  box.button(QMessageBox::Cancel)->setText(QStringLiteral("キャンセル"));
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Save:
      return SaveAnswer::Save;
    case QMessageBox::Discard:
      return SaveAnswer::Discard;
    // Escape is tied to the cancel button, so dismissing the box neither saves nor discards
    // anything.
    default:
      return SaveAnswer::Cancel;
  }
}

}  // namespace fundolo::gui
