#include "app/main_window.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <exception>
#include <tuple>
#include <utility>

#include "app/book_dialog.h"
#include "app/change_keeper.h"
#include "app/control_view.h"
#include "app/design_assist_dialog.h"
#include "app/keyboard_paths.h"
#include "app/load_dialogs.h"
#include "app/ratio_tips.h"
#include "app/report_dialogs.h"
#include "form/file_state.h"
#include "sheet/form_names.h"
#include "app/trust_view.h"
#include "checks/staleness.h"
#include "form/load_companion.h"
#include "paint/drawing_painter.h"
#include "paint/fonts.h"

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
  QKeySequence::StandardKey key;
  int plainKey = 0;  // a key of its own (Qt::Key_F9) where no standard key fits
};

// The status line below the sheets.
constexpr int kStatusHeight = 20;

constexpr QKeySequence::StandardKey kNoKey = QKeySequence::UnknownKey;

const MenuItem kFileMenu[] = {
    {"N5", "NewAction", "新規(&N)", "新規", QKeySequence::New},
    {"N4", nullptr, nullptr, nullptr, kNoKey},
    {"Open1", "OpenAction", "開く(&O)", "開く", QKeySequence::Open},
    {"N2", nullptr, nullptr, nullptr, kNoKey},
    {"Save1", "SaveAction", "上書き保存(&S)", "上書き保存", QKeySequence::Save},
    {"SaveAs1", "SaveAsAction", "名前を付けて保存(&A)", "名前を付けて保存", kNoKey},
    {"N1", nullptr, nullptr, nullptr, kNoKey},
    {"H1", "THAction", "テキストで開く(&H)", "", kNoKey},
    {"T1", "TxAction", "テキスト保存(&T)", "テキスト保存", kNoKey},
    {"N3", nullptr, nullptr, nullptr, kNoKey},
    {"Print1", "PrintAction", "印刷(&P)", "印刷", QKeySequence::Print},
    {"Book1", "BookAction", "計算書の作成(&B)…", "計算書の作成", kNoKey},
    {"N6", nullptr, nullptr, nullptr, kNoKey},
    {"Exit1", "ExAction", "終了(&X)", "", kNoKey},
};

// The menu 編集(&E). Undo and Redo name what they take back or again once the
// sheet has a history (updateEditMenu).
const MenuItem kEditMenu[] = {
    {"Undo1", "UndoAction", "元に戻す(&U)", "元に戻す", QKeySequence::Undo},
    {"Redo1", "RedoAction", "やり直し(&R)", "やり直し", QKeySequence::Redo},
};

const MenuItem kCalcMenu[] = {
    {"AllCalc1", "RecalcAllAction", "すべて計算", "①②③ を順に計算", kNoKey, Qt::Key_F9},
};

const MenuItem kHelpMenu[] = {
    {"HelpH1", "HpAction", "Help(&H)", "Help", kNoKey},
    {"About1", "AboutAction", "バージョン情報(&V)", "バージョン情報", kNoKey},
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
  view_ = new ControlView(*form_, this, fileMenu_, helpMenu_, calcMenu_, editMenu_);
  assist_ = std::make_unique<DesignAssist>(*form_, this, calcMenu_);
  actions_["AssistAction"] = assist_->openAction();
  actions_["AssistUndoAction"] = assist_->undoAction();
  view_->onWidgetMade = [this](const std::string& name, QWidget* w) {
    InstallRatioTip(*form_, this, name, w);
    if (keyboard_) keyboard_->widgetMade(name, w);
  };
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("StatusLine"));
  status_->setFrameShape(QFrame::StyledPanel);
  status_->setFrameShadow(QFrame::Sunken);
  status_->setContentsMargins(4, 0, 4, 0);
  auto widget = [this](const std::string& name) { return view_->widget(name); };
  trust_ = new TrustView(*form_, widget, status_, this);
  keyboard_ = new KeyboardPaths(
      *form_, widget, [this](const std::string& s) { return view_->firstInput(s); }, this);
  form_->model.controls.onChanged = [this](const Control& c) {
    if (c.kind() == ControlKind::Window) {
      windowChanged();
    } else {
      view_->controlChanged(c);
      trust_->controlChanged(c);
      if (c.kind() == ControlKind::Screen) keyboard_->screenMaybeChanged();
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
  windowChanged();
  form_->FormCreate();
  loadDialog1_ = std::make_unique<LoadDialogWindow>(*form_, LoadKind::Strip, this);
  loadDialog2_ = std::make_unique<LoadDialogWindow>(*form_, LoadKind::Mat, this);
  keeper_ = new ChangeKeeper(*this, *form_, fileMenu_,
                             fileMenu_->findChild<QAction*>(QStringLiteral("N2")));
}

MainWindow::~MainWindow() {
  // The model outlives nothing that shows it.
  form_->model.controls.onChanged = nullptr;
  // The marks and the keys go before the form whose handlers they wrap.
  delete keyboard_;
  keyboard_ = nullptr;
  delete trust_;
  trust_ = nullptr;
  form_->model.centerWindow = nullptr;
  assist_.reset();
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
      if (m.key != kNoKey || m.plainKey) {
        a->setShortcut(m.plainKey ? QKeySequence(m.plainKey) : QKeySequence(m.key));
        a->setShortcutContext(Qt::WindowShortcut);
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
}

void MainWindow::runAction(const std::string& name) {
  // A command reads the field being typed into as it will read once left.
  keyboard_->settleFocusedField();
  // A stale sheet or one in doubt is printed only when the user says how.
  if (name == "PrintAction" && !trust_->askBeforePrint()) return;
  if (name == "BookAction") {
    showBookDialog();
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

void MainWindow::windowChanged() {
  const Control& f = form_->model[form_names::kWindow];
  setWindowTitle(QString::fromStdString(form_->windowTitle()));
  const QSize client(std::max(1, f.width() - kFrameWidth), std::max(1, f.height() - kFrameHeight));
  const QSize whole(client.width(), client.height() + kStatusHeight);
  if (size() != whole || minimumSize() != whole || maximumSize() != whole) setFixedSize(whole);
  view_->clientResized(client);
  status_->setGeometry(0, client.height(), client.width(), kStatusHeight);
  status_->raise();
}

void MainWindow::centre() {
  QScreen* s = screen();
  if (!s) return;
  const QRect desk = s->availableGeometry();
  const Control& f = form_->model[form_names::kWindow];
  move(desk.x() + (desk.width() - f.width()) / 2, desk.y() + (desk.height() - f.height()) / 2);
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
