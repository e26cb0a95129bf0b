#pragma once
// The sheets from the keyboard: Enter in an input field moves on as Tab does
// (past the "新　規" buttons), Ctrl+Z / Ctrl+Y in a field are the window's,
// Enter on a focused button presses it, the start screen's buttons take the
// focus, a sheet when shown puts the focus in its first input, ① ② ③ have
// shortcuts (Alt+1, Alt+2, Alt+3), and full-width digits typed into a numeric
// field become ASCII ones when the field is left.
#include <QObject>
#include <functional>
#include <string>

#include "form/form.h"

class QWidget;

namespace fundolo::gui {

class KeyboardPaths : public QObject {
  Q_OBJECT
 public:
  KeyboardPaths(Form& form, std::function<QWidget*(const std::string&)> widget,
                std::function<QWidget*(const std::string&)> firstInput, QWidget* window);

  // The screen shown may have changed: the focus goes to its first input.
  void screenMaybeChanged();
  // A control's widget has just been made (a sheet's when it is first shown): an
  // input learns Enter and its leaving, a button Enter, a step button its shortcut.
  void widgetMade(const std::string& name, QWidget* w);
  // The field with the focus keeps what it shows as ASCII digits, before a
  // command or a shortcut reads the sheet.
  void settleFocusedField();

  // The shortcut of a step, as its tooltip shows it ("Alt+1").
  static QString StepShortcut(int step);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void settle(const std::string& name);
  void focusScreen(Screen s);

  Form& form_;
  std::function<QWidget*(const std::string&)> widget_;
  std::function<QWidget*(const std::string&)> firstInput_;
  QWidget* window_;
  Screen shown_ = Screen::Start;
};

}  // namespace fundolo::gui
