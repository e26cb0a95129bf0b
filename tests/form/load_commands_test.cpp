// The load dialogs in the window: created at start from the start directory, opened
// by the sheets' "鉛直荷重" panels, and OK writing the sheet's W field.
#include <gtest/gtest.h>

#include <filesystem>

// clang-format off
// The fixture first: it names ::testing as testing, which fundolo::testing would hide.
#include "form_fixture.h"
// clang-format on
#include "files/temp_dir.h"
#include "started_in_folder.h"

namespace fundolo::test {
namespace {

namespace fs = std::filesystem;
using fundolo::testing::ReadBytes;
using fundolo::testing::TempDir;
using fundolo::testing::WriteBytes;

// Each test puts the files it needs into the folder before start(), because the dialogs read their
// tables at that moment. Afterwards the tests act on the dialogs directly or through panel clicks,
// and judge the result by the W fields, the files' bytes and the boxes kept by the desktop.
class LoadCommandsTest : public StartedInFolderTest {};

TEST_F(LoadCommandsTest, EachPanelOpensItsOwnDialogAndTheWindowStaysUsable) {
  start();
  EXPECT_FALSE(form->loadDialog1.visible());
  EXPECT_FALSE(form->loadDialog2.visible());
  ASSERT_EQ(form->click("Panel3"), EventError::None);
  ASSERT_EQ(form->click("Panel84"), EventError::None);
  EXPECT_TRUE(form->loadDialog1.visible());
  EXPECT_FALSE(form->loadDialog2.visible());
  // The main window works on while the dialog is open.
  ASSERT_EQ(form->click("Panel201"), EventError::None);
  ASSERT_EQ(form->click("Panel85"), EventError::None);
  EXPECT_TRUE(form->loadDialog1.visible());
  EXPECT_TRUE(form->loadDialog2.visible());
  EXPECT_TRUE(desk.boxes.empty());
}

TEST_F(LoadCommandsTest, BothDialogsReadTheirFilesFromTheStartDirectoryAtStart) {
  WriteBytes(dir / "kaj1.txt", "1F,2.5,10\r\n");
  WriteBytes(dir / "kaj2.txt", "\x89\xae\x8d\xaa,1.5,20\r\n1F,3,20\r\n");  // 屋根
  start();
  EXPECT_EQ(form->loadDialog1.table.lines(), (std::vector<std::string>{"1F,2.5,10"}));
  // The file holds 屋根 as Shift_JIS bytes and the table gives it back as UTF-8, so reading converts
  // the text. The line ends are gone as well.
  EXPECT_EQ(form->loadDialog2.table.lines(), (std::vector<std::string>{"屋根,1.5,20", "1F,3,20"}));
  EXPECT_EQ(form->loadDialog2.loadFile(), fs::path(form->startDirectory()) / "kaj2.txt");
  EXPECT_TRUE(desk.boxes.empty());
}

TEST_F(LoadCommandsTest, AFileThatCannotBeReadIsReportedOnceAtStart) {
  // A folder bearing the file's name makes the read fail while the path still exists, which a
  // missing file would not do: the first test starts without load files and gets no box.
  fs::create_directory(dir / "kaj2.txt");
  start();
  ASSERT_EQ(desk.boxes.size(), 1u);
  EXPECT_EQ(desk.boxes[0].icon, MessageIcon::Error);
  EXPECT_EQ(desk.boxes[0].text, "ファイル \"" + (fs::current_path() / "kaj2.txt").string() +
                                    "\" を開けません。ファイルではなくフォルダーです.");
  // The unread table falls back to its blank form, a heading row plus five data rows.
  EXPECT_EQ(form->loadDialog2.table.rowCount(), 6);
  // Opening the dialog reports nothing more.
  form->click("Panel85");
  EXPECT_EQ(desk.boxes.size(), 1u);
}

TEST_F(LoadCommandsTest, OkWritesTheTotalIntoTheWFieldOfItsSheet) {
  start();
  // A marker in the other sheet's W: it must still be 7 after the first dialog's OK.
  form->model["Edit20"].setText("7");
  LoadDialog& d = form->loadDialog1;
  d.Show();
  typeRow(d, 1, "1F", "2.5", "10");
  typeRow(d, 2, "2F", "1.2", "8.5");
  // 2.5 × 10 = 25 and 1.2 × 8.5 = 10.2, which add up to 35.2.
  form->ComputeLoadTotal(d);
  // OK goes back to the start directory before it writes.
  fs::current_path(previous);
  form->AcceptLoads(d);
  EXPECT_EQ(form->model.text("Edit1"), "35.2");
  EXPECT_EQ(form->model.text("Edit20"), "7");
  EXPECT_FALSE(d.visible());
  EXPECT_EQ(fs::current_path(), dir.path());
  // All five data rows are written, blank ones as two commas, each ended by CRLF.
  EXPECT_EQ(ReadBytes(dir / "kaj1.txt"), "1F,2.5,10\r\n2F,1.2,8.5\r\n,,\r\n,,\r\n,,\r\n");
  EXPECT_TRUE(desk.boxes.empty());

  form->model["Edit20"].setText("7");
  form->AcceptLoads(form->loadDialog2);  // no "計算" yet: an empty W
  EXPECT_EQ(form->model.text("Edit20"), "");
  EXPECT_EQ(ReadBytes(dir / "kaj2.txt"), ",,\r\n,,\r\n,,\r\n,,\r\n,,\r\n");
}

TEST_F(LoadCommandsTest, ATextThatIsNoNumberShowsTheErrorBoxAndKeepsTheTotal) {
  start();
  LoadDialog& d = form->loadDialog2;
  typeRow(d, 1, "", "2", "3");
  form->ComputeLoadTotal(d);
  // The second character is the letter O, not a zero. The conversion fails before the total is
  // replaced, so the 6 from 2 × 3 stays.
  d.table.setCell(2, 1, "1O");
  d.table.setCell(2, 2, "1");
  form->ComputeLoadTotal(d);
  ASSERT_EQ(desk.boxes.size(), 1u);
  EXPECT_EQ(desk.boxes[0].text, "'1O' は浮動小数点数ではありません.");
  EXPECT_EQ(desk.boxes[0].icon, MessageIcon::Error);
  EXPECT_EQ(d.table.total(), "6");
}

TEST_F(LoadCommandsTest, OkWithoutTheStartDirectoryWritesNothingAndStaysOpen) {
  start();
  LoadDialog& d = form->loadDialog1;
  // 50 differs from the computed 2 × 3 = 6, so a W written despite the failure would show.
  form->model["Edit1"].setText("50");
  d.Show();
  typeRow(d, 1, "1F", "2", "3");
  form->ComputeLoadTotal(d);
  // Leave the folder before deleting it, since some systems refuse to remove a process's current
  // directory.
  fs::current_path(previous);
  fs::remove_all(dir.path());
  form->AcceptLoads(d);
  ASSERT_EQ(desk.boxes.size(), 1u);
  EXPECT_EQ(desk.boxes[0].icon, MessageIcon::Error);
  EXPECT_EQ(desk.boxes[0].text,
            "I/O エラー: 作業フォルダ '" + form->startDirectory() + "' に移動できません.");
  EXPECT_EQ(form->model.text("Edit1"), "50");
  EXPECT_TRUE(d.visible());
  // Rows count as saved only once OK has succeeded.
  EXPECT_TRUE(d.savedLines().empty());
  EXPECT_FALSE(fs::exists(dir.path()));
}

TEST_F(LoadCommandsTest, AFileThatCannotBeWrittenKeepsWAndTheDialog) {
  fs::create_directories(dir / "kaj1.txt" / "x");  // a directory where the file should be
  start();
  desk.boxes.clear();  // the box of the start
  LoadDialog& d = form->loadDialog1;
  form->model["Edit1"].setText("50");
  d.Show();
  typeRow(d, 1, "1F", "2", "3");
  form->ComputeLoadTotal(d);
  form->AcceptLoads(d);
  ASSERT_EQ(desk.boxes.size(), 1u);
  EXPECT_EQ(desk.boxes[0].icon, MessageIcon::Error);
  // rfind with position 0 matches only at the start, so this checks the beginning of the message
  // and leaves the rest open.
  EXPECT_EQ(desk.boxes[0].text.rfind(
                "ファイル \"" + (dir / "kaj1.txt").string() + "\" を作成できません。", 0),
            0u)
      << desk.boxes[0].text;
  EXPECT_EQ(form->model.text("Edit1"), "50");
  EXPECT_TRUE(d.visible());
  // The folder and its content survive, so the failed write did not clear the way by deleting
  // them.
  EXPECT_TRUE(fs::is_directory(dir / "kaj1.txt" / "x"));
}

}  // namespace
}  // namespace fundolo::test
