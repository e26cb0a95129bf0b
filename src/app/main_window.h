#pragma once
// The main window TForm1: the form's model shown by a ControlView, the two menus
// of the sheets' tool bars, the message boxes and the desktop services.
#include <QRect>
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
class RulesPanel;
class ProjectPanel;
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
  // "編集(&E)": commands on the sheet shown (結果をコピー).
  QMenu* editMenu() const { return editMenu_; }
  // "表示(&V)": the zoom of the sheets.
  QMenu* viewMenu() const { return viewMenu_; }
  // "計算(&C)": the design assist.
  QMenu* calcMenu() const { return calcMenu_; }
  DesignAssist& designAssist() { return *assist_; }
  // The status line below the sheet, and what it and the marks of the sheet say.
  QLabel* statusLine() const { return status_; }
  TrustView& trust() { return *trust_; }
  // The panel "仕様規定・追加の検定" (計算(&C) → 仕様規定・追加の検定).
  RulesPanel& rulesPanel() { return *rules_; }

  void setMessageSink(MessageSink* messages);

  // Runs "開く(&O)" with `path` answering its file dialog: a file given at start;
  // a project file (.fundolo) opens as "物件を開く" opens it.
  void openFile(const std::string& path);
  // The house project and its panel beside the sheet.
  ProjectPanel& projectPanel() { return *project_; }
  // The panel beside the sheet was shown or hidden: the window takes its width.
  void sidePanelChanged() { windowChanged(); }
  // The next save dialog is answered with `path` instead of being shown, once.
  void answerNextSaveDialog(const std::string& path);
  // The title, the frame-close question, recovery copies, recent files and drops.
  ChangeKeeper& keeper() { return *keeper_; }

  // "計算書の作成(&B)…": the dialog of the calculation document, with the shown
  // sheet's file already in its list when it has one.
  void showBookDialog();

  // The zoom of the sheets in percent, as chosen (表示(V)) and as shown: a
  // maximized window shows the largest step that fits it.
  static constexpr int kZoomSteps[] = {75, 90, 100, 110, 125, 150, 175, 200};
  int zoomPercent() const { return zoomPercent_; }
  int shownZoomPercent() const { return shownZoom_; }
  // Chooses a zoom (one of the steps; others are taken to the nearest) and keeps
  // it in the settings.
  void setZoomPercent(int percent);
  // The zoom kept in the settings of the recent files, once they are there.
  void restoreZoom();
  // The desktop the window must fit into at its zoom: the screen's, unless set
  // (tests set one of a given size).
  void setDesktopArea(const QRect& area);
  // Told the dialog before it runs (tests drive it from here).
  std::function<void(BookDialog&)> bookDialogShown;

 protected:
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  // Ctrl with the wheel zooms, wherever the mouse is over the sheet.
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  class Desktop;

  void buildMenus();
  // 元に戻す / やり直し named by what they would take back or again, enabled only then.
  void updateEditMenu();
  void runAction(const std::string& name);
  void windowChanged();
  // The form at the zoom that the window's size shows, and the status line below.
  void layOut();
  void zoomBy(int steps);
  QRect desktopArea() const;
  // The largest step whose window fits the desktop, for the sheet shown; 100 %
  // where none above it does.
  int screenLimit() const;
  // The zoom a window of its own size shows: the one chosen, as far as it fits.
  int naturalZoom() const;
  // The client area of the form at the model's size and `percent`.
  QSize formClient(int percent) const;
  QSize formWhole(int percent) const;
  // The room of the project panel beside the form (0 while no project is open),
  // and a size of the form with it.
  int panelWidth() const;
  QSize withPanel(QSize whole) const;
  void centre();

  std::unique_ptr<Desktop> desktop_;
  MessageBoxes boxes_;
  MessageSink* messages_;
  QMenu* fileMenu_ = nullptr;
  QMenu* helpMenu_ = nullptr;
  QMenu* editMenu_ = nullptr;
  QMenu* viewMenu_ = nullptr;
  QMenu* calcMenu_ = nullptr;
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
  RulesPanel* rules_ = nullptr;
  ProjectPanel* project_ = nullptr;
  KeyboardPaths* keyboard_ = nullptr;
  bool shownOnce_ = false;
  int zoomPercent_ = 100;
  int shownZoom_ = 100;
  int zoomAccumulated_ = 0;
  QRect desktopArea_;  // wheel turns below one notch
};

}  // namespace fundolo::gui
