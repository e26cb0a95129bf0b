#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <tuple>
#include <utility>

#include "app/book_dialog.h"
#include "app/change_keeper.h"
#include "app/control_view.h"
#include "app/design_assist_dialog.h"
#include "app/ground_survey_dialog.h"
#include "app/keyboard_paths.h"
#include "app/load_dialogs.h"
#include "app/project_panel.h"
#include "project/project_file.h"
#include "app/ratio_tips.h"
#include "app/report_dialogs.h"
#include "app/sheet_copy.h"
#include "app/rules_panel.h"
#include "app/trust_view.h"
#include "checks/staleness.h"
#include "form/changes.h"
#include "form/file_state.h"
#include "form/load_companion.h"
#include "paint/drawing_painter.h"
#include "paint/fonts.h"
#include "sheet/form_names.h"

namespace fundolo::gui {

namespace {

// The model keeps the outer window sizes of the platform the program was made
// for: 8-pixel borders on each side and a 28-pixel title bar. The client area is
// what remains, which is what the sheets were laid out for.
constexpr int kFrameWidth = 2 * 8;
constexpr int kFrameHeight = 28 + 8;

struct MenuItem {
  const char* item;    // the menu item's name; a separator when action is null
  const char* action;  // the action it runs
  const char* caption;
  const char* hint;
  // Its shortcut in portable text ("Ctrl+Shift+S"): the same keys on every
  // platform, where Qt's standard keys would leave some out on one of them.
  const char* keys = "";
};

// The status line below the sheets.
constexpr int kStatusHeight = 20;

// The setting that keeps the zoom, in percent.
const QString kZoomKey = QStringLiteral("view/zoom");

const MenuItem kFileMenu[] = {
    {"N5", "NewAction", "新規(&N)", "新規", "Ctrl+N"},
    {"N4", nullptr, nullptr, nullptr},
    {"Open1", "OpenAction", "開く(&O)", "開く", "Ctrl+O"},
    {"N2", nullptr, nullptr, nullptr},
    {"Save1", "SaveAction", "上書き保存(&S)", "上書き保存", "Ctrl+S"},
    {"SaveAs1", "SaveAsAction", "名前を付けて保存(&A)", "名前を付けて保存", "Ctrl+Shift+S"},
    {"N1", nullptr, nullptr, nullptr},
    {"H1", "THAction", "テキストで開く(&H)", ""},
    {"T1", "TxAction", "テキスト保存(&T)", "テキスト保存"},
    {"N3", nullptr, nullptr, nullptr},
    {"Print1", "PrintAction", "印刷(&P)", "印刷", "Ctrl+P"},
    {"Book1", "BookAction", "計算書の作成(&B)…", "計算書の作成"},
    {"N7", nullptr, nullptr, nullptr},
    {"ProjectOpen1", "ProjectOpenAction", "物件を開く(&J)…", "物件を開く"},
    {"ProjectNew1", "ProjectNewAction", "物件を新規作成(&K)…", "物件を新規作成"},
    {"ProjectAdd1", "ProjectAddAction", "物件に追加(&D)", "表示中のシートのファイルを物件に追加"},
    {"N6", nullptr, nullptr, nullptr},
    {"Exit1", "ExAction", "終了(&X)", "", "Ctrl+Q"},
};

// 編集(E): the window's own commands on the sheet shown. Undo and Redo name what
// they take back or again once the sheet has a history (updateEditMenu).
const MenuItem kEditMenu[] = {
    {"Undo1", "UndoAction", "元に戻す(&U)", "元に戻す", "Ctrl+Z"},
    {"Redo1", "RedoAction", "やり直し(&R)", "やり直し", "Ctrl+Y"},
    {"N8", nullptr, nullptr, nullptr},
    {"Copy1", "CopyAction", "コピー(&C)", "選んでいるセル・欄の文字をコピー", "Ctrl+C"},
    {"CopyResults1", "CopyResultsAction", "結果をコピー(&T)",
     "計算テキストと表（タブ区切り）をクリップボードにコピー"},
};

// 表示(V): the zoom of the sheets.
const MenuItem kViewMenu[] = {
    {"ZoomIn1", "ZoomInAction", "拡大(&I)", "シートを拡大", "Ctrl++"},
    {"ZoomOut1", "ZoomOutAction", "縮小(&O)", "シートを縮小", "Ctrl+-"},
    {"ZoomReset1", "ZoomResetAction", "100%(&Z)", "シートを元の大きさに", "Ctrl+0"},
};

const MenuItem kCalcMenu[] = {
    {"AllCalc1", "RecalcAllAction", "すべて計算(&A)", "①②③ を順に計算", "F9"},
};

const MenuItem kHelpMenu[] = {
    {"HelpH1", "HpAction", "Help(&H)", "Help", "F1"},
    {"About1", "AboutAction", "バージョン情報(&V)", "バージョン情報"},
};

// The toolkit's filter ("説明|*.a;*.b|...") as Qt writes it ("説明 (*.a *.b);;...").
QString QtFilter(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    out << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return out.join(QStringLiteral(";;"));
}

// A save dialog that asks, as the toolkit does, before it replaces an existing
// file, except the one the sheet was opened from or saved to.
class SaveFileDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;
  bool confirm = false;
  QString ownFile;

 protected:
  void accept() override {
    const QStringList chosen = selectedFiles();
    const bool own =
        !ownFile.isEmpty() && !chosen.isEmpty() && QFileInfo(chosen.front()) == QFileInfo(ownFile);
    setOption(QFileDialog::DontConfirmOverwrite, !confirm || own);
    QFileDialog::accept();
  }
};

std::string AskFile(QWidget* parent, const FileDialogRequest& r, bool save) {
  SaveFileDialog dialog(parent, QString::fromStdString(r.title),
                        QString::fromStdString(r.initialDir), QtFilter(r.filter));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (save) {
    dialog.confirm = r.confirmOverwrite;
    dialog.ownFile = QString::fromStdString(r.ownFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !r.confirmOverwrite);
  }
  if (!r.defaultExt.empty()) dialog.setDefaultSuffix(QString::fromStdString(r.defaultExt));
  const QString name = QString::fromStdString(r.fileName);
  if (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'))) {
    // A wildcard as the initial name only narrows what is listed.
    if (r.filter.empty()) dialog.setNameFilter(name);
  } else if (!name.isEmpty()) {
    dialog.selectFile(name);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front().toStdString();
}

// The status line: a text longer than the line ends in "…", the whole of it in
// the tip (which the marks set).
class StatusLine : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QFrame::paintEvent(e);
    QPainter p(this);
    // Where a framed label starts its text: half an "x" in.
    const int indent = frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const QRect r = contentsRect().adjusted(indent, 0, 0, 0);
    style()->drawItemText(&p, r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, palette(),
                          isEnabled(), fontMetrics().elidedText(text(), Qt::ElideRight, r.width()),
                          foregroundRole());
  }
};

}  // namespace

// What the form asks of the desktop, and its message boxes, by way of the window.
class MainWindow::Desktop : public MessageSink, public Platform {
 public:
  explicit Desktop(MainWindow& w) : w_(w) {}
  void show(const Message& m) override { w_.messages_->show(m); }
  bool confirm(const Message& m) override { return w_.messages_->confirm(m); }
  SaveAnswer askSave(const Message& m) override { return w_.messages_->askSave(m); }
  void openDocument(const std::string& path) override {
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)))) return;
    // No browser (or no desktop to ask for one): the user can still open it by hand.
    show(Message{"ヘルプを表示できません。ブラウザーで次のファイルを開いてください:\n" + path,
                 MessageIcon::Information, "ヘルプ"});
  }
  void copyPicture(const Drawing& picture) override {
    QGuiApplication::clipboard()->setImage(paint::RenderDrawing(picture, paint::FigureFont()));
  }
  void closeWindow() override {
    // 終了 has asked whatever there was to ask.
    if (w_.keeper_) w_.keeper_->approveClose();
    w_.close();
  }
  std::string askOpenFile(const FileDialogRequest& r) override {
    if (!openAnswer.empty()) return std::exchange(openAnswer, {});
    return AskFile(&w_, r, false);
  }
  std::string askSaveFile(const FileDialogRequest& r) override {
    if (!saveAnswer.empty()) return std::exchange(saveAnswer, {});
    return AskFile(&w_, r, true);
  }
  void runReport(const ReportJob& prepared) override {
    const Form& f = *w_.form_;
    const bool strip = f.shownKind() == DataKind::Strip;
    // Printed without recalculating (the user said so): every page says which
    // steps need it.
    ReportJob job = prepared;
    job.staleLine = StalePageLine(StaleSteps(f));
    job.loadMismatch = LoadMismatch(f);
    RunReport(&w_, job, *w_.messages_,
              PdfNamingFor(f.fileState ? f.fileState->currentFileName : std::string(),
                           SheetTitle(f.model, strip ? Screen::Strip : Screen::Mat)));
  }

  // Answer the next open and save dialogs instead of showing them, once.
  std::string openAnswer, saveAnswer;

 private:
  MainWindow& w_;
};

MainWindow::MainWindow(MessageSink* messages, QWidget* parent)
    : QWidget(parent),
      desktop_(std::make_unique<Desktop>(*this)),
      boxes_(this),
      messages_(messages ? messages : &boxes_) {
  setObjectName(QString::fromLatin1(form_names::kWindow));
  buildMenus();
  form_ = std::make_unique<Form>(*desktop_, *desktop_);
  InstallRecalcAllAction(*form_);
  view_ = new ControlView(*form_, this,
                          {{"FileButton", "ファイル(&F)", fileMenu_},
                           {"EditButton", "編集(&E)", editMenu_},
                           {"ViewButton", "表示(&V)", viewMenu_},
                           {"CalcButton", "計算(&C)", calcMenu_},
                           {"HelpButton", "ヘルプ(&H)", helpMenu_}});
  assist_ = std::make_unique<DesignAssist>(*form_, this, calcMenu_);
  actions_["AssistAction"] = assist_->openAction();
  actions_["AssistUndoAction"] = assist_->undoAction();
  view_->onWidgetMade = [this](const std::string& name, QWidget* w) {
    InstallRatioTip(*form_, this, name, w);
    if (form_->model[name].kind() == ControlKind::Cell)
      InstallCellCopy(w, action("CopyResultsAction"));
    AddGroundSurveyButton(*form_, this, name, w);
    if (keyboard_) keyboard_->widgetMade(name, w);
  };
  status_ = new StatusLine(this);
  status_->setObjectName(QStringLiteral("StatusLine"));
  status_->setFrameShape(QFrame::StyledPanel);
  status_->setFrameShadow(QFrame::Sunken);
  status_->setContentsMargins(4, 0, 4, 0);
  auto widget = [this](const std::string& name) { return view_->widget(name); };
  trust_ = new TrustView(*form_, widget, status_, this);
  rules_ = new RulesPanel(*form_, widget, this);
  calcMenu_->addAction(rules_->toggleAction());
  addAction(rules_->toggleAction());
  actions_["RulesAction"] = rules_->toggleAction();
  keyboard_ = new KeyboardPaths(
      *form_, widget, [this](const std::string& s) { return view_->firstInput(s); }, this);
  form_->model.controls.onChanged = [this](const Control& c) {
    if (c.kind() == ControlKind::Window) {
      windowChanged();
    } else {
      view_->controlChanged(c);
      trust_->controlChanged(c);
      rules_->controlChanged();
      if (c.kind() == ControlKind::Screen) {
        keyboard_->screenMaybeChanged();
        // A sheet made on first showing raises its own widgets; the panel stays on top.
        if (project_ && !project_->isHidden()) project_->raise();
      }
    }
    if (assist_) assist_->controlChanged();
    if (keeper_) keeper_->changed();
    // Once the event is over: its change is recorded at its end.
    if (!editMenuPending_) {
      editMenuPending_ = true;
      QTimer::singleShot(0, this, [this] {
        editMenuPending_ = false;
        updateEditMenu();
      });
    }
  };
  form_->model.centerWindow = [this] { centre(); };
  qApp->installEventFilter(this);
  windowChanged();
  form_->FormCreate();
  loadDialog1_ = std::make_unique<LoadDialogWindow>(*form_, LoadKind::Strip, this);
  loadDialog2_ = std::make_unique<LoadDialogWindow>(*form_, LoadKind::Mat, this);
  keeper_ = new ChangeKeeper(*this, *form_, fileMenu_,
                             fileMenu_->findChild<QAction*>(QStringLiteral("N2")));
  project_ = new ProjectPanel(*this, *desktop_);
  project_->projectUsed = [this](const QString& path) { keeper_->fileUsed(path); };
  // A line opened or saved is read again in the panel.
  form_->changes->fileUsed = [this, recent = form_->changes->fileUsed](const std::string& path) {
    if (recent) recent(path);
    if (project_) project_->fileUsed(path);
  };
}

MainWindow::~MainWindow() {
  // The model outlives nothing that shows it.
  form_->model.controls.onChanged = nullptr;
  // The marks and the keys go before the form whose handlers they wrap.
  delete keyboard_;
  keyboard_ = nullptr;
  delete rules_;
  rules_ = nullptr;
  delete trust_;
  trust_ = nullptr;
  form_->model.centerWindow = nullptr;
  assist_.reset();
  delete project_;
  project_ = nullptr;
  form_->changes->fileUsed = nullptr;
  delete keeper_;
  keeper_ = nullptr;
  delete view_;  // its connections go with it, before the form they call into
  view_ = nullptr;
}

QWidget* MainWindow::controlWidget(const std::string& name) const { return view_->widget(name); }

QAction* MainWindow::action(const std::string& name) const {
  auto it = actions_.find(name);
  return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::setMessageSink(MessageSink* messages) {
  messages_ = messages ? messages : &boxes_;
}

void MainWindow::openFile(const std::string& path) {
  if (QString::fromStdString(path).endsWith(QLatin1String(project::kExtension),
                                            Qt::CaseInsensitive)) {
    project_->open(QString::fromStdString(path));
    return;
  }
  desktop_->openAnswer = path;
  runAction("OpenAction");
  desktop_->openAnswer.clear();
}

void MainWindow::answerNextSaveDialog(const std::string& path) { desktop_->saveAnswer = path; }

void MainWindow::buildMenus() {
  auto fill = [this](QMenu* menu, const MenuItem* items, size_t count) {
    menu->setToolTipsVisible(true);
    for (size_t i = 0; i < count; ++i) {
      const MenuItem& m = items[i];
      if (!m.action) {
        menu->addSeparator()->setObjectName(QLatin1String(m.item));
        continue;
      }
      auto* a = new QAction(QString::fromUtf8(m.caption), this);
      a->setObjectName(QLatin1String(m.action));
      a->setProperty("menuItem", QLatin1String(m.item));
      if (*m.hint) {
        a->setStatusTip(QString::fromUtf8(m.hint));
        a->setToolTip(QString::fromUtf8(m.hint));
      }
      if (*m.keys) {
        a->setShortcut(QKeySequence(QString::fromLatin1(m.keys), QKeySequence::PortableText));
        a->setShortcutContext(Qt::WindowShortcut);
        // Shown beside the item wherever the item is, a context menu too.
        a->setShortcutVisibleInContextMenu(true);
      }
      const std::string name = m.action;
      connect(a, &QAction::triggered, this, [this, name] { runAction(name); });
      menu->addAction(a);
      // Added to the window too, so the shortcuts work whichever screen is shown.
      addAction(a);
      actions_[name] = a;
    }
  };
  fileMenu_ = new QMenu(this);
  fileMenu_->setObjectName(QStringLiteral("FileMenu"));
  fill(fileMenu_, kFileMenu, std::size(kFileMenu));
  editMenu_ = new QMenu(this);
  editMenu_->setObjectName(QStringLiteral("EditMenu"));
  fill(editMenu_, kEditMenu, std::size(kEditMenu));
  viewMenu_ = new QMenu(this);
  viewMenu_->setObjectName(QStringLiteral("ViewMenu"));
  fill(viewMenu_, kViewMenu, std::size(kViewMenu));
  // Ctrl+Y and Ctrl+Shift+Z both redo, on every system.
  actions_["RedoAction"]->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  connect(editMenu_, &QMenu::aboutToShow, this, [this] { updateEditMenu(); });
  calcMenu_ = new QMenu(this);
  calcMenu_->setObjectName(QStringLiteral("CalcMenu"));
  fill(calcMenu_, kCalcMenu, std::size(kCalcMenu));
  calcMenu_->setToolTipsVisible(true);
  helpMenu_ = new QMenu(this);
  helpMenu_->setObjectName(QStringLiteral("HelpMenu"));
  fill(helpMenu_, kHelpMenu, std::size(kHelpMenu));
  // Ctrl+= is Ctrl++ without Shift on most keyboards; the keypad has its own.
  actions_["ZoomInAction"]->setShortcuts(
      {QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))});
}

void MainWindow::runAction(const std::string& name) {
  // Copying takes what is shown, the field being typed into as it stands.
  if (name == "CopyAction") {
    CopyFocused();
    return;
  }
  // A command reads the field being typed into as it will read once left.
  keyboard_->settleFocusedField();
  // A stale sheet or one in doubt is printed only when the user says how.
  if (name == "PrintAction" && !trust_->askBeforePrint()) return;
  if (name == "BookAction") {
    showBookDialog();
    return;
  }
  if (name == "ZoomInAction" || name == "ZoomOutAction" || name == "ZoomResetAction") {
    if (name == "ZoomResetAction")
      setZoomPercent(100);
    else
      zoomBy(name == "ZoomInAction" ? 1 : -1);
    return;
  }
  if (name == "CopyResultsAction") {
    CopyResults(*form_, [this](const std::string& c) { return view_->shownLine(c); });
    return;
  }
  if (name.rfind("Project", 0) == 0) {
    project_->runAction(name);
    return;
  }
  try {
    form_->runAction(name);
  } catch (const std::exception& e) {
    // Whatever a command lets escape is reported; the window stays.
    form_->model.show(e.what(), MessageIcon::Error);
  }
  // Save changes no control, yet the title loses its "*".
  if (keeper_) keeper_->changed();
  updateEditMenu();
}

void MainWindow::updateEditMenu() {
  auto name = [](const char* caption, const std::string& what) {
    QString text = QString::fromUtf8(caption);
    if (!what.empty()) text += QStringLiteral(": ") + QString::fromStdString(what);
    return text;
  };
  for (const auto& [action, caption, what] :
       {std::tuple{"UndoAction", "元に戻す(&U)", form_->undoName()},
        std::tuple{"RedoAction", "やり直し(&R)", form_->redoName()}}) {
    QAction* a = actions_[action];
    const QString text = name(caption, what);
    if (a->text() != text) a->setText(text);
    a->setEnabled(!what.empty());
  }
}

void MainWindow::showBookDialog() {
  BookDialog dialog(*messages_, this);
  const std::string& current = form_->fileState->currentFileName;
  if (current != kStripPlaceholder && current != kMatPlaceholder &&
      QFileInfo::exists(QString::fromStdString(current)))
    dialog.addFiles({QString::fromStdString(current)});
  if (bookDialogShown) bookDialogShown(dialog);
  dialog.exec();
}

QSize MainWindow::formClient(int percent) const {
  const Control& f = form_->model[form_names::kWindow];
  const Zoom z{percent / 100.0};
  return QSize(z(std::max(1, f.width() - kFrameWidth)), z(std::max(1, f.height() - kFrameHeight)));
}

QSize MainWindow::formWhole(int percent) const {
  return formClient(percent) + QSize(0, Zoom{percent / 100.0}(kStatusHeight));
}

void MainWindow::windowChanged() {
  setWindowTitle(QString::fromStdString(form_->windowTitle()));
  // The window takes the form's size at the zoom chosen, and can be made larger
  // (or maximized) but not smaller.
  const QSize whole = withPanel(formWhole(naturalZoom()));
  if (minimumSize() != whole) setMinimumSize(whole);
  if (!isMaximized() && !isFullScreen() && size() != whole) resize(whole);
  layOut();
}

void MainWindow::layOut() {
  // A window larger than the form shows it at the largest step that fits.
  int percent = naturalZoom();
  for (int step : kZoomSteps) {
    const QSize need = withPanel(formWhole(step));
    if (step > percent && need.width() <= width() && need.height() <= height()) percent = step;
  }
  shownZoom_ = percent;
  const Zoom z{percent / 100.0};
  view_->setZoom(z.factor);
  QFont statusFont = QApplication::font(status_);
  if (statusFont.pixelSize() > 0)
    statusFont.setPixelSize(z(statusFont.pixelSize()));
  else
    statusFont.setPointSizeF(statusFont.pointSizeF() * z.factor);
  if (status_->font() != statusFont) status_->setFont(statusFont);
  const int statusHeight = z(kStatusHeight);
  const QSize client = formClient(percent);
  const int side = panelWidth();
  const QSize area(std::max(width() - side, client.width()),
                   std::max(height() - statusHeight, client.height()));
  view_->clientResized(area);
  status_->setGeometry(0, area.height(), area.width(), statusHeight);
  status_->raise();
  // Above whatever the sheet keeps beyond its client area (the report figures).
  if (side) {
    project_->setGeometry(area.width(), 0, side, height());
    project_->raise();
  }
}

int MainWindow::panelWidth() const {
  // The project panel, while a project is open, stands to the right of the sheet.
  return project_ && !project_->isHidden() ? ProjectPanel::kWidth : 0;
}

QSize MainWindow::withPanel(QSize whole) const {
  const int side = panelWidth();
  if (!side) return whole;
  // It keeps a few lines in sight even beside the small start screen.
  return QSize(whole.width() + side, std::max(whole.height(), ProjectPanel::kMinHeight));
}

void MainWindow::setZoomPercent(int percent) {
  int nearest = kZoomSteps[0];
  for (int step : kZoomSteps)
    if (std::abs(step - percent) < std::abs(nearest - percent)) nearest = step;
  if (QSettings* s = keeper_ ? keeper_->settings() : nullptr) s->setValue(kZoomKey, nearest);
  if (nearest == zoomPercent_) return;
  zoomPercent_ = nearest;
  if (isMaximized() || isFullScreen()) showNormal();
  windowChanged();
  // A window that has grown to take a larger zoom stays on the desktop.
  const QRect desk = desktopArea();
  QRect frame = frameGeometry();
  if (desk.isValid() && !isMaximized() && !isFullScreen() && !desk.contains(frame)) {
    frame.moveRight(std::min(frame.right(), desk.right()));
    frame.moveBottom(std::min(frame.bottom(), desk.bottom()));
    frame.moveLeft(std::max(frame.left(), desk.left()));
    frame.moveTop(std::max(frame.top(), desk.top()));
    move(frame.topLeft());
  }
}

QRect MainWindow::desktopArea() const {
  if (desktopArea_.isValid()) return desktopArea_;
  QScreen* s = screen();
  return s ? s->availableGeometry() : QRect();
}

void MainWindow::setDesktopArea(const QRect& area) {
  desktopArea_ = area;
  windowChanged();
}

int MainWindow::screenLimit() const {
  const QRect desk = desktopArea();
  if (!desk.isValid()) return std::end(kZoomSteps)[-1];
  // The window's frame as the desktop draws it (none before it is shown).
  const QSize frame = frameGeometry().size() - size();
  // The form as it was made is never made smaller than that on its own.
  int limit = 100;
  for (int step : kZoomSteps) {
    const QSize outer = formWhole(step) + frame;
    if (outer.width() <= desk.width() && outer.height() <= desk.height())
      limit = std::max(limit, step);
  }
  return limit;
}

int MainWindow::naturalZoom() const { return std::min(zoomPercent_, screenLimit()); }

void MainWindow::zoomBy(int steps) {
  // From the zoom shown, never past what the desktop holds.
  const int* at = std::find(std::begin(kZoomSteps), std::end(kZoomSteps), naturalZoom());
  if (steps > 0 && *at >= screenLimit()) return;
  const auto index = std::clamp<std::ptrdiff_t>(at - std::begin(kZoomSteps) + steps, 0,
                                                std::ssize(kZoomSteps) - 1);
  setZoomPercent(kZoomSteps[index]);
}

void MainWindow::restoreZoom() {
  QSettings* s = keeper_ ? keeper_->settings() : nullptr;
  if (!s || !s->contains(kZoomKey)) return;
  bool ok = false;
  const int percent = s->value(kZoomKey).toInt(&ok);
  if (ok && percent >= kZoomSteps[0] && percent <= std::end(kZoomSteps)[-1])
    setZoomPercent(percent);
}

void MainWindow::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange && view_) layOut();
}

void MainWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // A maximized or enlarged window learns its size here.
  if (view_) layOut();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::Wheel) {
    auto* wheel = static_cast<QWheelEvent*>(e);
    auto* w = qobject_cast<QWidget*>(watched);
    if ((wheel->modifiers() & Qt::ControlModifier) && w && w->window() == this) {
      zoomAccumulated_ += wheel->angleDelta().y();
      // One step a notch (120), the finer wheels of touch pads added up.
      while (zoomAccumulated_ >= 120) {
        zoomAccumulated_ -= 120;
        zoomBy(1);
      }
      while (zoomAccumulated_ <= -120) {
        zoomAccumulated_ += 120;
        zoomBy(-1);
      }
      return true;
    }
  }
  return QWidget::eventFilter(watched, e);
}

void MainWindow::centre() {
  QScreen* s = screen();
  if (!s) return;
  const QRect desk = s->availableGeometry();
  if (isMaximized() || isFullScreen()) return;
  // The outer size the model keeps, at the zoom shown.
  const QSize outer = formClient(shownZoom_) + QSize(kFrameWidth, kFrameHeight);
  move(desk.x() + (desk.width() - outer.width()) / 2,
       desk.y() + (desk.height() - outer.height()) / 2);
}

bool MainWindow::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) form_->FormActivate();
  return QWidget::event(e);
}

void MainWindow::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!shownOnce_) {
    shownOnce_ = true;
    centre();
  }
}

}  // namespace fundolo::gui
