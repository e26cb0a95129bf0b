#pragma once
// The design assist in the window: the menu "計算(&C)" → "設計提案(&D)…", a dialog
// that lists every check of the shown sheet with its ratio and the proposal that
// makes it pass, "適用" that types the chain of proposals into the sheet and
// presses its steps, and "元に戻す" (Ctrl+Z once afterwards) that brings the sheet
// back exactly as it was.
#include <QDialog>
#include <memory>

#include "assist/design_assist.h"
#include "checks/headless.h"
#include "form/form.h"

class QAction;
class QLabel;
class QSettings;
class QMenu;
class QPushButton;
class QTableWidget;

namespace fundolo::gui {

class DesignAssistDialog;

// The commands of the assist and the sheet before the last "適用".
class DesignAssist : public QObject {
  Q_OBJECT
 public:
  // Adds its items to the menu; `parent` is the main window whose form it works on.
  DesignAssist(Form& form, QWidget* parent, QMenu* calcMenu);
  ~DesignAssist() override;

  QAction* openAction() const { return open_; }
  QAction* undoAction() const { return undo_; }
  DesignAssistDialog* dialog() const { return dialog_.get(); }

  // Opens the dialog on the sheet shown (nothing on the start screen).
  void open();
  // Types the chain of proposals into the sheet and presses its steps.
  void apply();
  // Brings back the sheet as it was before the last apply; once.
  void undo();
  bool canUndo() const { return before_ != nullptr; }

  // The settings the bounds, aggregate, cover and prices are kept in (none: the
  // defaults, and changes last as long as the window).
  void useSettings(std::unique_ptr<QSettings> settings);
  // The values of the settings table: a stored positive number, or the default.
  assist::Settings settings() const;
  void setSettings(const assist::Settings& s);

  // Called for every change of a control: a change that is not the assist's own
  // makes the sheet before the apply no longer the one to go back to.
  void controlChanged();

 signals:
  void sheetChanged();

 private:
  Form& form_;
  QWidget* window_;
  QAction* open_ = nullptr;
  QAction* undo_ = nullptr;
  std::unique_ptr<DesignAssistDialog> dialog_;
  std::unique_ptr<HeadlessForm> before_;
  std::unique_ptr<QSettings> settings_;
  assist::Settings unsaved_;  // without settings
  bool busy_ = false;
  bool refreshPending_ = false;
};

class DesignAssistDialog : public QDialog {
  Q_OBJECT
 public:
  DesignAssistDialog(DesignAssist& assist, Form& form, QWidget* parent);

  // Advises on the sheet as it is and shows it.
  void refresh();
  const assist::DesignAdvice& advice() const { return advice_; }

  QTableWidget* table() const { return table_; }
  QPushButton* applyButton() const { return apply_; }
  QPushButton* undoButton() const { return undo_; }
  QLabel* chainLabel() const { return chain_; }
  QLabel* afterLabel() const { return after_; }
  QPushButton* settingsButton() const { return settingsButton_; }
  // The settings table "設計提案の設定": one row per setting, its value editable.
  // OK keeps the values (each a positive number) and advises again.
  void editSettings();

 private:
  DesignAssist& assist_;
  Form& form_;
  assist::DesignAdvice advice_;
  QTableWidget* table_;
  QPushButton* settingsButton_ = nullptr;
  QLabel* chain_;
  QLabel* after_;
  QPushButton* apply_;
  QPushButton* undo_;
};

}  // namespace fundolo::gui
