// Starting the program from a desktop: the command line (one file argument, opened
// as "開く(&O)" opens it, --desktop, --help, --version); the documents folder as the
// start directory of a start from the desktop entry, and the current directory
// otherwise.
#include <QDir>
#include <QLineEdit>
#include <filesystem>
#include <fstream>

// clang-format off
// The window fixture first: it names ::testing as testing, which fundolo::testing hides.
#include "window_fixture.h"
// clang-format on
#include "app/launch.h"
#include "files/mat_file.h"
#include "files/strip_file.h"
#include "files/temp_dir.h"
#include "files/text_file.h"
#include "form/file_state.h"
#include "fundolo_version.h"

namespace fundolo::gui::test {
namespace {

namespace fs = std::filesystem;
using fundolo::testing::TempDir;

TEST(FileArgumentTest, NoneOneOrTooMany) {
  EXPECT_EQ(FileArgument({}), QString());
  // Made absolute now: a start from the desktop changes the directory later.
  const QString abs = FileArgument({QStringLiteral("plan.nuk")}).value();
  EXPECT_EQ(abs, QDir::current().absoluteFilePath(QStringLiteral("plan.nuk")));
  EXPECT_EQ(FileArgument({QStringLiteral("/data/例題.bek")}), QStringLiteral("/data/例題.bek"));
  EXPECT_FALSE(FileArgument({QStringLiteral("a.nuk"), QStringLiteral("b.bek")}).has_value());
}

// What each command line asks for; the program's name comes first, as in argv.
TEST(LaunchArgumentsTest, OptionsAndTheFile) {
  struct Case {
    QStringList args;
    bool help, version, desktop;
    QString file;   // relative to the current directory; empty for none
    QString error;  // empty for none
  };
  const Case cases[] = {
      {{}, false, false, false, {}, {}},
      {{"plan.nuk"}, false, false, false, "plan.nuk", {}},
      {{"--desktop", "例題.bek"}, false, false, true, "例題.bek", {}},
      {{"例題.bek", "--desktop"}, false, false, true, "例題.bek", {}},
      // The desktop entry's %f is empty when the menu starts the program.
      {{"--desktop", ""}, false, false, true, {}, {}},
      {{"--help"}, true, false, false, {}, {}},
      {{"-h"}, true, false, false, {}, {}},
      {{"--version"}, false, true, false, {}, {}},
      {{"-v"}, false, true, false, {}, {}},
      {{"a.nuk", "b.bek"}, false, false, false, {}, "ファイルは一つだけ指定できます"},
      {{"--open", "a.nuk"}, false, false, false, {}, "不明なオプション '--open'"},
      {{"-x"}, false, false, false, {}, "不明なオプション '-x'"},
      // Before the application has taken Qt's own options, --help is still seen.
      {{"-platform", "offscreen", "--help"},
       true,
       false,
       false,
       {},
       "不明なオプション '--platform'"},
      // A file whose name begins with a dash is named after "--".
      {{"--", "-a.nuk"}, false, false, false, "-a.nuk", {}},
  };
  for (const Case& c : cases) {
    const LaunchRequest r = ParseLaunchArguments(QStringList{"fundolo"} + c.args);
    const std::string line = c.args.join(' ').toStdString();
    EXPECT_EQ(r.help, c.help) << line;
    EXPECT_EQ(r.version, c.version) << line;
    EXPECT_EQ(r.desktop, c.desktop) << line;
    EXPECT_EQ(r.error, c.error) << line;
    if (c.error.isEmpty()) {
      EXPECT_EQ(r.file, c.file.isEmpty() ? QString() : QDir::current().absoluteFilePath(c.file))
          << line;
    }
  }
}

TEST(LaunchArgumentsTest, TheHelpListsEveryOptionAndTheVersionIsTheProjects) {
  const QString help = LaunchHelpText();
  EXPECT_TRUE(help.startsWith(QStringLiteral("使い方: fundolo ")));
  for (const char* o : {"--desktop", "-h, --help", "-v, --version", "kaj1.txt", "zu2.bmp"})
    EXPECT_TRUE(help.contains(QString::fromUtf8(o))) << o;
  EXPECT_EQ(LaunchVersionText(), QStringLiteral("fundolo " FUNDOLO_VERSION "\n"));
}

// HOME and the XDG configuration of a user of its own, and the directory as it
// was, for each test.
class LaunchDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    for (const char* v : {"HOME", "XDG_CONFIG_HOME"})
      saved_.emplace_back(v, qgetenv(v), qEnvironmentVariableIsSet(v));
    qputenv("HOME", home_.path().string().c_str());
    qputenv("XDG_CONFIG_HOME", (home_.path() / ".config").string().c_str());
    fs::current_path(home_.path());
  }
  void TearDown() override {
    fs::current_path(previous_);
    for (const auto& [name, value, set] : saved_) set ? qputenv(name, value) : qunsetenv(name);
  }
  static fs::path Current() { return fs::current_path(); }

  TempDir home_;
  fs::path previous_;
  std::vector<std::tuple<const char*, QByteArray, bool>> saved_;
};

TEST_F(LaunchDirectoryTest, TheDesktopEntryStartsInTheDocumentsFolderMadeIfMissing) {
  const auto chosen = EnterLaunchDirectory(true);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(Current(), home_.path() / "Documents");
  EXPECT_EQ(fs::path(chosen->toStdString()), home_.path() / "Documents");
}

TEST_F(LaunchDirectoryTest, TheUsersOwnDocumentsFolderIsTaken) {
  fs::create_directories(home_.path() / ".config");
  std::ofstream(home_.path() / ".config" / "user-dirs.dirs")
      << "XDG_DOCUMENTS_DIR=\"$HOME/ドキュメント\"\n";
  ASSERT_TRUE(EnterLaunchDirectory(true).has_value());
  EXPECT_EQ(Current(), home_.path() / PathFromUtf8("ドキュメント"));
}

TEST_F(LaunchDirectoryTest, AnyOtherStartKeepsTheCurrentDirectory) {
  const fs::path work = home_.path() / "案件";
  fs::create_directories(work);
  fs::current_path(work);
  EXPECT_FALSE(EnterLaunchDirectory(false).has_value());
  EXPECT_EQ(Current(), work);
  EXPECT_FALSE(fs::exists(home_.path() / "Documents"));
}

TEST(InstalledHelpPageTest, LiesInTheDataDirectoryBesideTheExecutables) {
  const QString page = InstalledHelpPage();
  EXPECT_TRUE(QDir::isAbsolutePath(page));
  EXPECT_TRUE(page.endsWith(QStringLiteral("/share/fundolo/help/help.htm"))) << page.toStdString();
  EXPECT_EQ(page, QDir::cleanPath(page));
}

// A file given at start: the sheet of its kind shows it as saved, with no dialog.
class FileAtStartTest : public WindowTest {
 protected:
  // The sheet of the fixture's window, through step ①, written as Save As writes it.
  std::string writeStrip(const std::string& name) {
    Form& f = window->form();
    f.click("Panel3");
    for (auto [field, text] : {std::pair{"Edit1", "50"},
                               {"Edit2", "1000"},
                               {"Edit3", "45"},
                               {"Edit4", "30"},
                               {"Edit5", "24"},
                               {"Edit15", "15"}})
      f.type(field, text);
    f.click("Button3");
    const fs::path p = dir.path() / PathFromUtf8(name);
    WriteStripFile(f.model, p, SaveCommand::SaveAs);
    return PathToUtf8(p);
  }
  std::string writeMat(const std::string& name) {
    Form& f = window->form();
    f.click("Panel210");
    f.type("Edit41", "B邸");
    f.type("Edit20", "100");
    const fs::path p = dir.path() / PathFromUtf8(name);
    WriteMatFile(f.model, p);
    return PathToUtf8(p);
  }
  // A second program started with the file.
  void start(const std::string& path) {
    started = std::make_unique<MainWindow>(&startedBoxes);
    started->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(started.get()));
    started->openFile(path);
    QApplication::processEvents();
  }
  QString shown(const char* name) {
    auto* edit = qobject_cast<QLineEdit*>(started->controlWidget(name));
    return edit ? edit->text() : QStringLiteral("(no field)");
  }

  TempDir dir;
  RecordedBoxes startedBoxes;
  std::unique_ptr<MainWindow> started;
};

TEST_F(FileAtStartTest, AStripFileShowsTheStripSheetAsSaved) {
  const std::string path = writeStrip("例題 A邸.nuk");
  start(path);
  Model& m = started->model();
  EXPECT_TRUE(startedBoxes.boxes.empty());
  EXPECT_TRUE(m.controls["Panel1"].visible());
  EXPECT_FALSE(m.controls["Panel205"].visible());
  EXPECT_EQ(m.text("Panel10"), "11.11");
  EXPECT_EQ(m.text("Panel15"), "OK");
  EXPECT_EQ(shown("Edit1"), QStringLiteral("50"));
  EXPECT_EQ(started->form().fileState->currentFileName, path);
  // The window takes the strip sheet's size, as Open gives it.
  const Control& f = m["TForm1"];
  EXPECT_EQ(std::pair(f.width(), f.height()), std::pair(576, 619));
}

TEST_F(FileAtStartTest, AMatFileShowsTheMatSheet) {
  const std::string path = writeMat("b.bek");
  start(path);
  Model& m = started->model();
  EXPECT_TRUE(startedBoxes.boxes.empty());
  EXPECT_TRUE(m.controls["Panel2"].visible());
  EXPECT_FALSE(m.controls["Panel1"].visible());
  EXPECT_EQ(shown("Edit41"), QStringLiteral("B邸"));
  EXPECT_EQ(started->form().fileState->currentFileName, path);
}

TEST_F(FileAtStartTest, AFileThatCannotBeReadIsReportedAndTheStartScreenStays) {
  const std::string path = PathToUtf8(dir / "gone.nuk");
  start(path);
  ASSERT_EQ(startedBoxes.boxes.size(), 1u);
  EXPECT_EQ(startedBoxes.boxes[0].icon, MessageIcon::Error);
  EXPECT_NE(startedBoxes.boxes[0].text.find("gone.nuk"), std::string::npos);
  Model& m = started->model();
  EXPECT_TRUE(m.controls["Panel205"].visible());
  EXPECT_FALSE(m.controls["Panel1"].visible());
  EXPECT_EQ(started->form().fileState->currentFileName, kStripPlaceholder);
}

}  // namespace
}  // namespace fundolo::gui::test
