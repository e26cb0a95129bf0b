// Fundolo: the calculation sheets for the foundations of small wooden houses.
//   fundolo [--desktop] [FILE]   FILE, a .nuk or .bek data file, is opened as
//                                "開く(&O)" opens it (fundolo --help).
#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QSettings>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "app/app_setup.h"
#include "app/change_keeper.h"
#include "app/design_assist_dialog.h"
#include "app/rules_panel.h"
#include "app/launch.h"
#include "app/main_window.h"
#include "app/test_hook.h"
#include "files/text_file.h"
#include "form/recovery.h"
#include "platform/platform.h"
#include "sheet/clock.h"

namespace {

QStringList RawArguments(int argc, char** argv) {
  QStringList args;
  for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  return args;
}

void Print(std::FILE* to, const QString& text) { std::fputs(text.toUtf8().constData(), to); }

const char* const kUsageLine =
    "使い方: fundolo [オプション] [ファイル.nuk | ファイル.bek] (fundolo --help "
    "で説明を表示します)\n";

// True when Qt will find no screen to start on: without a display server and
// without a platform chosen, QApplication ends the process with an abort. Qt's
// own -platform option chooses one, so its line is left to Qt.
bool NoScreen(int argc, char** argv) {
#ifdef _WIN32
  (void)argc;
  (void)argv;
  return false;
#else
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
      return false;
  return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
         qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#endif
}

// The file argument as the system gave it. On Linux a name is bytes, and one that
// is not UTF-8 does not survive Qt's text (its bytes become U+FFFD): the argument
// whose text is the one asked for is taken as its bytes, which the file layer
// opens as they are.
// Called in the folder the program was started in, as the file was made absolute.
std::string FileArgumentBytes(const QString& file, int argc, char** argv) {
  if (file.isEmpty()) return {};
#ifndef _WIN32
  for (int i = argc - 1; i > 0; --i)
    if (QFileInfo(QString::fromLocal8Bit(argv[i])).absoluteFilePath() == file) {
      std::error_code ec;
      const std::filesystem::path bytes = std::filesystem::absolute(argv[i], ec);
      if (!ec) return bytes.lexically_normal().string();
    }
#else
  (void)argc;
  (void)argv;
#endif
  return file.toStdString();
}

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
  // A wrong option is a usage error (exit 2) with its reason, display or not.
  if (!early.error.isEmpty() && NoScreen(argc, argv)) {
    Print(stderr, QStringLiteral("fundolo: %1\n").arg(early.error) + QString::fromUtf8(kUsageLine));
    return 2;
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
    Print(stderr,
          QStringLiteral("fundolo: %1\n").arg(request.error) + QString::fromUtf8(kUsageLine));
    return 2;
  }
  if (const auto problem = fundolo::Clock::SourceDateEpochProblem())
    Print(stderr, QStringLiteral("fundolo: %1\n").arg(QString::fromStdString(*problem)));
  const std::string fileToOpen = FileArgumentBytes(request.file, argc, argv);
  // Before the window exists: it takes the current directory as its start directory.
  fundolo::gui::EnterLaunchDirectory(request.desktop);

  fundolo::gui::MainWindow window;
  window.form().installedHelpPage = fundolo::gui::InstalledHelpPage().toStdString();
  // The recent files of the file menu, in the user's settings.
  window.keeper().useSettings(
      std::make_unique<QSettings>(QStringLiteral("fundolo"), QStringLiteral("fundolo")));
  window.restoreZoom();
  // The house the rules beside the calculation read, in the user's settings.
  window.rulesPanel().useSettings(
      std::make_unique<QSettings>(QStringLiteral("fundolo"), QStringLiteral("fundolo")));
  // The design assist's bounds and prices, in the same settings.
  window.designAssist().useSettings(
      std::make_unique<QSettings>(QStringLiteral("fundolo"), QStringLiteral("fundolo")));
  // Recovery copies in the user's state folder.
  const std::filesystem::path folder = fundolo::RecoveryStore::DefaultFolder();
  if (!folder.empty())
    window.keeper().keepRecoveryCopies(QString::fromStdString(fundolo::PathToUtf8(folder)));
  if (fundolo::gui::TestHook::Wanted()) new fundolo::gui::TestHook(window);
  window.show();
  // Once the window is up, so that a question has a window to stand over: first
  // what a program that ended without saving left behind, then the file given.
  QTimer::singleShot(0, &window, [&window, path = fileToOpen] {
    window.keeper().offerRecovery();
    if (!path.empty()) window.openFile(path);
  });
  return app.exec();
}
