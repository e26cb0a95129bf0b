// "Help(&H)" in the real window: the guide opens in the desktop's browser, and a
// box names the guide's file when there is no browser to show it or no guide.
#include <QAction>
#include <QDesktopServices>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

// clang-format off
// The window fixture first: it names ::testing as testing, which fundolo::testing hides.
#include "window_fixture.h"
// clang-format on
#include "files/temp_dir.h"

namespace fundolo::gui::test {
namespace {

namespace fs = std::filesystem;

// Stands in for the desktop's browser of local files.
class Browser : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  void open(const QUrl& url) { opened << url; }
};

class HelpGuiTest : public WindowTest {
 protected:
  void SetUp() override {
    // A start directory without a help folder of its own, wherever the test runs.
    previous = fs::current_path();
    fs::current_path(start.path());
    WindowTest::SetUp();
    fs::create_directories(installed.path() / "help");
    page = installed.path() / "help" / "help.htm";
    std::ofstream(page) << "<!DOCTYPE html><meta charset=\"utf-8\"><title>ヘルプ</title>";
    window->form().installedHelpPage = page.string();
  }
  void TearDown() override {
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    WindowTest::TearDown();
    fs::current_path(previous);
  }
  void useBrowser() { QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "open"); }
  fundolo::testing::TempDir start, installed;
  fs::path previous, page;
  Browser browser;  // unset as a handler in TearDown, before it goes
};

TEST_F(HelpGuiTest, TheGuideOpensInTheBrowser) {
  useBrowser();
  window->action("HpAction")->trigger();
  ASSERT_EQ(browser.opened.size(), 1);
  EXPECT_EQ(fs::path(browser.opened[0].toLocalFile().toStdString()), page);
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(HelpGuiTest, WithoutABrowserABoxNamesTheGuide) {
  // No program to hand the file to: an empty search path and no browser named.
  fundolo::testing::TempDir emptyBin;
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", emptyBin.path().string().c_str());
  std::vector<std::pair<const char*, QByteArray>> named;
  for (const char* v : {"BROWSER", "DEFAULT_BROWSER"})
    if (qEnvironmentVariableIsSet(v)) named.emplace_back(v, qgetenv(v));
  for (const char* v : {"BROWSER", "DEFAULT_BROWSER"}) qunsetenv(v);
  struct Restore {
    QByteArray path;
    std::vector<std::pair<const char*, QByteArray>> named;
    ~Restore() {
      qputenv("PATH", path);
      for (const auto& [v, value] : named) qputenv(v, value);
    }
  } restore{path, named};
  ASSERT_FALSE(
      QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(page.string()))));
  window->action("HpAction")->trigger();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text,
            "ヘルプを表示できません。ブラウザーで次のファイルを開いてください:\n" + page.string());
  EXPECT_EQ(boxes.boxes[0].caption, "ヘルプ");
  EXPECT_EQ(boxes.boxes[0].icon, MessageIcon::Information);
}

TEST_F(HelpGuiTest, WithoutTheGuideABoxSaysWhereItWasLookedFor) {
  fs::remove(page);
  useBrowser();
  clickWidget("Panel206");  // "help" of the start screen
  EXPECT_TRUE(browser.opened.isEmpty());
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_NE(boxes.boxes[0].text.find("ヘルプ (help.htm) が見つかりません"), std::string::npos);
  EXPECT_NE(boxes.boxes[0].text.find(page.string()), std::string::npos);
}

}  // namespace
}  // namespace fundolo::gui::test

#include "help_gui_test.moc"
