// Fundolo: the calculation sheets for the foundations of small wooden houses.
//   fundolo [FILE]   FILE, a .nuk or .bek data file, is opened as "開く(&O)" opens it.
#include <QApplication>
#include <QIcon>
#include <QSettings>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/app_setup.h"
#include "app/change_keeper.h"
#include "app/launch.h"
#include "app/main_window.h"
#include "app/test_hook.h"
#include "form/recovery.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  fundolo::gui::SetUpApplication(app);
  // Lets a Wayland compositor match the window to the desktop entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("fundolo"));
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/icons/fundolo-%1.png").arg(size), QSize(size, size));
  QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("fundolo"), icon));

  // Qt has taken its own options (-platform, …); what is left is ours.
  const std::optional<QString> file = fundolo::gui::FileArgument(app.arguments().mid(1));
  if (!file) {
    std::fputs("使い方: fundolo [ファイル.nuk | ファイル.bek]\n", stderr);
    return 2;
  }
  // Before the window exists: it takes the current directory as its start directory.
  fundolo::gui::EnterLaunchDirectory();

  fundolo::gui::MainWindow window;
  window.form().installedHelpPage = fundolo::gui::InstalledHelpPage().toStdString();
  // The recent files of the file menu, in the user's settings.
  window.keeper().useSettings(
      std::make_unique<QSettings>(QStringLiteral("fundolo"), QStringLiteral("fundolo")));
  // Recovery copies in the user's state folder.
  const std::filesystem::path folder = fundolo::RecoveryStore::DefaultFolder();
  if (!folder.empty()) window.keeper().keepRecoveryCopies(QString::fromStdString(folder.string()));
  if (fundolo::gui::TestHook::Wanted()) new fundolo::gui::TestHook(window);
  window.show();
  // Once the window is up, so that a question has a window to stand over: first
  // what a program that ended without saving left behind, then the file given.
  QTimer::singleShot(0, &window, [&window, path = file->toStdString()] {
    window.keeper().offerRecovery();
    if (!path.empty()) window.openFile(path);
  });
  return app.exec();
}
