// The user's settings as the window reads them when it starts: an ini file of any
// bytes (grown by hand, by another program, cut off by a full disk), its recent
// files listed in the file menu and the first of them opened.
#ifdef FUNDOLO_FUZZ_NO_WINDOW

#include "fuzz_bodies.h"

namespace fundolo::fuzz {

// Without the window there are no settings to read.
void SettingsBody(std::string_view) {}

}  // namespace fundolo::fuzz

#else

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSettings>
#include <fstream>
#include <memory>

#include "app/change_keeper.h"
#include "app/main_window.h"
#include "files/utf8.h"
#include "fuzz_bodies.h"

namespace fundolo::fuzz {

namespace {

class Boxes : public MessageSink {
 public:
  std::vector<Message> shown;
  void show(const Message& m) override { shown.push_back(m); }
  bool confirm(const Message& m) override {
    shown.push_back(m);
    return false;
  }
  SaveAnswer askSave(const Message&) override { return SaveAnswer::Cancel; }
};

void EnsureApplication() {
  if (QCoreApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "fuzz_settings";
  static char* argv[] = {name, nullptr};
  // Lives until the process ends, as the program's own application does.
  new QApplication(argc, argv);
}

}  // namespace

void SettingsBody(std::string_view input) {
  EnsureApplication();
  const std::filesystem::path ini = WorkDirectory() / "settings.ini";
  std::ofstream(ini, std::ios::binary | std::ios::trunc) << input;
  Boxes boxes;
  gui::MainWindow window(&boxes);
  gui::ChangeKeeper& keeper = window.keeper();
  keeper.useSettings(
      std::make_unique<QSettings>(QString::fromStdString(ini.string()), QSettings::IniFormat));
  const QStringList list = keeper.recentFiles();
  Require(list.size() <= gui::ChangeKeeper::kRecentCount, "more recent files than the menu shows");
  const QList<QAction*> items = keeper.recentMenu()->actions();
  Require(items.size() == list.size(), "the menu lists other files than the settings");
  Require(keeper.recentMenu()->isEnabled() == !list.isEmpty(), "the menu's state");
  // The first one opened: one that is gone leaves the list with a message.
  std::error_code ec;
  if (!items.isEmpty() && !std::filesystem::exists(list.front().toStdString(), ec) && !ec) {
    items.front()->trigger();
    Require(!keeper.recentFiles().contains(list.front()), "a file that is gone stays listed");
    Require(!boxes.shown.empty(), "a file that is gone without a message");
  }
  for (const Message& m : boxes.shown)
    Require(IsValidUtf8(m.text), "a box that is not UTF-8: " + EscapeInvalidUtf8(m.text));
}

}  // namespace fundolo::fuzz

#endif
