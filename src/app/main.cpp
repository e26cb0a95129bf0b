// Fundolo: the calculation sheets for the foundations of small wooden houses.
//   fundolo [--desktop] [FILE]   FILE, a .nuk or .bek data file, is opened as
//                                "開く(&O)" opens it (fundolo --help).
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
#include "files/text_file.h"
#include "form/recovery.h"
#include "platform/platform.h"

namespace {

QStringList RawArguments(int argc, char** argv) {
  QStringList args;
  for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  return args;
}

void Print(std::FILE* to, const QString& text) { std::fputs(text.toUtf8().constData(), to); }

}  // namespace

int main(int argc, char** argv) {
  // --help and --version answer before Qt looks for a display, so they work on a
  // console too.
  const fundolo::gui::LaunchRequest early =
      fundolo::gui::ParseLaunchArguments(RawArguments(argc, argv));
  if (early.help || early.version) {
#ifdef _WIN32
    fundolo::platform::AttachParentConsole();
#endif
    fundolo::platform::SetUpStandardStreams();  // UTF-8 as written, as fundolo-cli's
    Print(stdout, early.help ? fundolo::gui::LaunchHelpText() : fundolo::gui::LaunchVersionText());
    return 0;
  }

  QApplication app(argc, argv);
  fundolo::gui::SetUpApplication(app);
  // Lets a Wayland compositor match the window to the desktop entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("fundolo"));
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/icons/fundolo-%1.png").arg(size), QSize(size, size));
  QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("fundolo"), icon));

  // Qt has taken its own options (-platform, …); what is left is ours.
  const fundolo::gui::LaunchRequest request = fundolo::gui::ParseLaunchArguments(app.arguments());
  if (!request.error.isEmpty()) {
    Print(stderr, QStringLiteral("fundolo: %1\n使い方: fundolo [オプション] [ファイル.nuk | "
                                 "ファイル.bek] (fundolo --help で説明を表示します)\n")
                      .arg(request.error));
    return 2;
  }
  // Before the window exists: it takes the current directory as its start directory.
  fundolo::gui::EnterLaunchDirectory(request.desktop);

  fundolo::gui::MainWindow window;
  window.form().installedHelpPage = fundolo::gui::InstalledHelpPage().toStdString();
  // The recent files of the file menu, in the user's settings.
  window.keeper().useSettings(
      std::make_unique<QSettings>(QStringLiteral("fundolo"), QStringLiteral("fundolo")));
  // Recovery copies in the user's state folder.
  const std::filesystem::path folder = fundolo::RecoveryStore::DefaultFolder();
  if (!folder.empty())
    window.keeper().keepRecoveryCopies(QString::fromStdString(fundolo::PathToUtf8(folder)));
  if (fundolo::gui::TestHook::Wanted()) new fundolo::gui::TestHook(window);
  window.show();
  // Once the window is up, so that a question has a window to stand over: first
  // what a program that ended without saving left behind, then the file given.
  QTimer::singleShot(0, &window, [&window, path = request.file.toStdString()] {
    window.keeper().offerRecovery();
    if (!path.empty()) window.openFile(path);
  });
  return app.exec();
}
