#include "app/change_keeper.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSet>
#include <QSettings>
#include <QUrl>

#include "app/main_window.h"
#include "form/changes.h"
#include "files/text_file.h"
#include "form/recovery.h"

namespace fundolo::gui {

namespace {

const QString kRecentKey = QStringLiteral("recentFiles");

// The first local data file among dropped URLs; empty when there is none.
QString DroppedDataFile(const QMimeData* mime) {
  if (!mime || !mime->hasUrls()) return {};
  for (const QUrl& url : mime->urls()) {
    if (!url.isLocalFile()) continue;
    const QString path = url.toLocalFile();
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("nuk") || suffix == QLatin1String("bek") ||
        suffix == QLatin1String("fundolo"))
      return path;
  }
  return {};
}

}  // namespace

ChangeKeeper::ChangeKeeper(MainWindow& window, Form& form, QMenu* fileMenu, QAction* before)
    : QObject(&window), window_(window), form_(form) {
  recoveryTimer_.setSingleShot(true);
  recoveryTimer_.setInterval(kRecoveryDelayMs);
  connect(&recoveryTimer_, &QTimer::timeout, this, [this] {
    if (finished_) return;
    form_.updateRecoveryCopies();
    if (form_.changes->recoveryFailed && !recoveryWarned_) {
      // Once: the status line says the sheets are kept nowhere but in the window.
      recoveryWarned_ = true;
      const RecoveryStore* store = form_.changes->recovery.get();
      window_.statusLine()->setText(
          QStringLiteral("復元用のコピーを保存できません (%1)。こまめに保存してください")
              .arg(store ? QString::fromStdString(PathToUtf8(store->folder())) : QString()));
    }
  });
  recent_ = new QMenu(QStringLiteral("最近使ったファイル(&R)"), fileMenu);
  recent_->setObjectName(QStringLiteral("RecentMenu"));
  recent_->menuAction()->setObjectName(QStringLiteral("RecentFiles"));
  fileMenu->insertMenu(before, recent_);
  form_.changes->fileUsed = [this](const std::string& path) {
    fileUsed(QString::fromStdString(path));
  };
  rebuildRecentMenu();
  window_.setAcceptDrops(true);
  window_.installEventFilter(this);
}

ChangeKeeper::~ChangeKeeper() {
  // The callback captures this, so it must not outlive the keeper.
  if (form_.changes) form_.changes->fileUsed = nullptr;
}

void ChangeKeeper::changed() {
  if (finished_) return;
  // Only the first call in a burst posts the update; it runs when control is back in the event
  // loop and reads the title as it is then.
  if (!titlePending_) {
    titlePending_ = true;
    QTimer::singleShot(0, this, [this] {
      titlePending_ = false;
      updateTitle();
    });
  }
  // Starting a running timer restarts it: changes at 0 ms and 1500 ms give one write at 3500 ms.
  if (form_.changes->recovery) recoveryTimer_.start();
}

void ChangeKeeper::updateTitle() {
  const QString title = QString::fromStdString(form_.windowTitle());
  if (window_.windowTitle() != title) window_.setWindowTitle(title);
}

void ChangeKeeper::keepRecoveryCopies(const QString& folder) {
  form_.keepRecoveryCopies(std::make_unique<RecoveryStore>(PathFromUtf8(folder.toStdString())));
  // What was typed before the store was there is kept as well.
  if (form_.modified(DataKind::Strip) || form_.modified(DataKind::Mat)) recoveryTimer_.start();
}

void ChangeKeeper::offerRecovery() {
  form_.offerRecovery();
  // The project that was open comes back with its sheets.
  if (const std::string project = std::exchange(form_.changes->restoredProject, {});
      !project.empty() && QFileInfo(QString::fromStdString(project)).isFile())
    window_.openFile(project);
  updateTitle();
}

void ChangeKeeper::useSettings(std::unique_ptr<QSettings> settings) {
  settings_ = std::move(settings);
  rebuildRecentMenu();
  // The folders of the recent files are where saves were made lately: what a
  // killed save left there goes.
  QSet<QString> folders;
  for (const QString& file : recentFiles()) folders.insert(QFileInfo(file).absolutePath());
  const auto before = std::filesystem::file_time_type::clock::now() - kLeftoverAge;
  for (const QString& folder : folders)
    RemoveLeftoverTemporaries(PathFromUtf8(folder.toStdString()), before);
}

QStringList ChangeKeeper::recentFiles() const {
  if (!settings_) return {};
  // Only as many as the menu shows: a settings file grown by hand or by another
  // program (200,000 names) must not hold up the start.
  QStringList list = settings_->value(kRecentKey).toStringList();
  if (list.size() > kRecentCount) list.erase(list.begin() + kRecentCount, list.end());
  return list;
}

void ChangeKeeper::fileUsed(const QString& path) {
  if (!settings_) return;
  const QString full = QFileInfo(path).absoluteFilePath();
  // Reopening a listed file moves it to the front without a duplicate; a ninth file pushes out the
  // oldest. The absolute path makes different spellings relative to the working folder match.
  QStringList list = recentFiles();
  list.removeAll(full);
  list.prepend(full);
  while (list.size() > kRecentCount) list.removeLast();
  settings_->setValue(kRecentKey, list);
  settings_->sync();
  rebuildRecentMenu();
}

void ChangeKeeper::rebuildRecentMenu() {
  recent_->clear();
  const QStringList list = recentFiles();
  for (qsizetype i = 0; i < list.size(); ++i) {
    const QString path = list[i];
    // An "&" of the path is shown as it is, not taken for the item's access key.
    QString shown = QDir::toNativeSeparators(path);
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* a = recent_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
    a->setData(path);
    connect(a, &QAction::triggered, this, [this, path] { openRecent(path); });
  }
  recent_->setEnabled(!list.isEmpty());
}

void ChangeKeeper::openRecent(const QString& path) {
  if (!QFileInfo(path).isFile()) {
    QStringList list = recentFiles();
    list.removeAll(path);
    if (settings_) {
      settings_->setValue(kRecentKey, list);
      settings_->sync();
    }
    rebuildRecentMenu();
    form_.model.show("ファイル \"" + QDir::toNativeSeparators(path).toStdString() +
                         "\" が見つかりません。最近使ったファイルの一覧から外します。",
                     MessageIcon::Information);
    return;
  }
  window_.openFile(path.toStdString());
}

void ChangeKeeper::finish() {
  finished_ = true;
  recoveryTimer_.stop();
  form_.finishRecovery();
}

bool ChangeKeeper::eventFilter(QObject* watched, QEvent* e) {
  if (watched != &window_ || finished_) return QObject::eventFilter(watched, e);
  switch (e->type()) {
    case QEvent::Close: {
      // The frame closed, or 終了 after its questions: a sheet with changes asks first.
      const bool go = std::exchange(closeApproved_, false) || form_.FormCloseQuery();
      if (!go) {
        e->ignore();
        changed();
        // Returning true keeps the refused close from reaching the window's own handler.
        return true;
      }
      finish();
      break;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      // Drag enter and drag move events both derive from QDropEvent, so one cast serves for them.
      auto* d = static_cast<QDropEvent*>(e);
      if (!DroppedDataFile(d->mimeData()).isEmpty()) {
        d->acceptProposedAction();
        return true;
      }
      break;
    }
    case QEvent::Drop: {
      auto* d = static_cast<QDropEvent*>(e);
      const QString path = DroppedDataFile(d->mimeData());
      if (path.isEmpty()) break;
      d->acceptProposedAction();
      // After the drop has ended, so that the question is not asked inside it.
      QTimer::singleShot(0, this, [this, path] { window_.openFile(path.toStdString()); });
      return true;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, e);
}

}  // namespace fundolo::gui
