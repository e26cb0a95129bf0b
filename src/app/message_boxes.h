#pragma once
// The model's message boxes as QMessageBox dialogs.
#include "sheet/messages.h"

class QWidget;

namespace fundolo::gui {

class MessageBoxes : public MessageSink {
 public:
  explicit MessageBoxes(QWidget* parent) : parent_(parent) {}
  void show(const Message& m) override;
  bool confirm(const Message& m) override;
  SaveAnswer askSave(const Message& m) override;

 private:
  QWidget* parent_;
};

}  // namespace fundolo::gui
