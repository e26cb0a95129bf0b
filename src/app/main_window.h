#pragma once
// The main window TForm1: the form's model shown by a ControlView, the two menus
// of the sheets' tool bars, the message boxes and the desktop services.
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/message_boxes.h"
#include "form/form.h"

class QAction;
class QLabel;
class QMenu;

namespace fundolo::gui {

class BookDialog;
class ChangeKeeper;
class ControlView;
class DesignAssist;
class KeyboardPaths;
class LoadDialogWindow;
class TrustView;

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  // `messages` replaces the message boxes (tests record them); nullptr shows dialogs.
  explicit MainWindow(MessageSink* messages = nullptr, QWidget* parent = nullptr);
  ~MainWindow() override;

  Form& form() { return *form_; }
  Model& model() { return form_->model; }

  // The widget that shows a control, by the control's name.
  QWidget* controlWidget(const std::string& name) const;
  // A menu command by its action name ("NewAction", "ExAction", ...).
  QAction* action(const std::string& name) const;
  QMenu* fileMenu() const { return fileMenu_; }
  QMenu* helpMenu() const { return helpMenu_; }
  // "計算(&C)": the design assist.
  QMenu* calcMenu() const { return calcMenu_; }
  QMenu* editMenu() const { return editMenu_; }
  DesignAssist& designAssist() { return *assist_; }
  // The status line below the sheet, and what it and the marks of the sheet say.
  QLabel* statusLine() const { return status_; }
  TrustView& trust() { return *trust_; }

  void setMessageSink(MessageSink* messages);

  // Runs "開く(&O)" with `path` answering its file dialog: a file given at start.
  void openFile(const std::string& path);
  // The next save dialog is answered with `path` instead of being shown, once.
  void answerNextSaveDialog(const std::string& path);
  // The title, the frame-close question, recovery copies, recent files and drops.
  ChangeKeeper& keeper() { return *keeper_; }

  // "計算書の作成(&B)…": the dialog of the calculation document, with the shown
  // sheet's file already in its list when it has one.
  void showBookDialog();
  // Told the dialog before it runs (tests drive it from here).
  std::function<void(BookDialog&)> bookDialogShown;

 protected:
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  class Desktop;

  void buildMenus();
  // 元に戻す / やり直し named by what they would take back or again, enabled only then.
  void updateEditMenu();
  void runAction(const std::string& name);
  void windowChanged();
  void centre();

  std::unique_ptr<Desktop> desktop_;
  MessageBoxes boxes_;
  MessageSink* messages_;
  QMenu* fileMenu_ = nullptr;
  QMenu* helpMenu_ = nullptr;
  QMenu* calcMenu_ = nullptr;
  QMenu* editMenu_ = nullptr;
  bool editMenuPending_ = false;
  QLabel* status_ = nullptr;
  std::map<std::string, QAction*> actions_;
  std::unique_ptr<Form> form_;
  // The load dialogs; declared after form_ so that they go before it.
  std::unique_ptr<LoadDialogWindow> loadDialog1_, loadDialog2_;
  ControlView* view_ = nullptr;
  std::unique_ptr<DesignAssist> assist_;
  ChangeKeeper* keeper_ = nullptr;
  TrustView* trust_ = nullptr;
  KeyboardPaths* keyboard_ = nullptr;
  bool shownOnce_ = false;
};

}  // namespace fundolo::gui
