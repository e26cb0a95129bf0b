#pragma once
// What the window does so that nothing typed is lost: the title with its "*", the
// save question when the frame is closed, the timer of the recovery copies, the
// recent files of the file menu, and data files dropped onto the window.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>

class QMenu;
class QAction;
class QSettings;

namespace fundolo {
class Form;
}

namespace fundolo::gui {

class MainWindow;

class ChangeKeeper : public QObject {
  Q_OBJECT
 public:
  // Recovery copies are written this long after the last change.
  static constexpr int kRecoveryDelayMs = 2000;
  static constexpr int kRecentCount = 8;

  // Puts "最近使ったファイル" into the file menu before `before`.
  ChangeKeeper(MainWindow& window, Form& form, QMenu* fileMenu, QAction* before);
  ~ChangeKeeper() override;

  // Something in the sheets may have changed: the title follows at once, the
  // recovery copies a while after the last change.
  void changed();
  void updateTitle();

  // Keeps recovery copies in `folder` from now on.
  void keepRecoveryCopies(const QString& folder);
  // Offers the copies a program that ended without removing them left there.
  void offerRecovery();
  // The recent files are kept in these settings (the user's by default).
  void useSettings(std::unique_ptr<QSettings> settings);
  // Those settings (the window keeps its zoom there too); null without them.
  QSettings* settings() const { return settings_.get(); }
  QStringList recentFiles() const;
  // A file opened or saved goes first in the recent files (a project too).
  void fileUsed(const QString& path);
  QMenu* recentMenu() const { return recent_; }
  // The timer that writes the recovery copies (tests fire it).
  QTimer& recoveryTimer() { return recoveryTimer_; }
  // The window is to close without a further question (終了 has asked already).
  void approveClose() { closeApproved_ = true; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void rebuildRecentMenu();
  void openRecent(const QString& path);
  void finish();

  MainWindow& window_;
  Form& form_;
  QMenu* recent_ = nullptr;
  QTimer recoveryTimer_;
  std::unique_ptr<QSettings> settings_;
  bool titlePending_ = false;
  bool closeApproved_ = false;
  bool finished_ = false;
  bool recoveryWarned_ = false;  // the status line said the copies cannot be kept
};

}  // namespace fundolo::gui
