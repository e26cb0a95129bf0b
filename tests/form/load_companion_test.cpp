// The load table that goes with a data file: written beside it on Save and Save As
// and by the load dialog's OK, read back into the sheet's table on Open; the
// working folder's load files stay as they were.
#include <gtest/gtest.h>

#include <filesystem>

// clang-format off
#include "form_fixture.h"
// clang-format on
#include "files/temp_dir.h"
#include "form/load_companion.h"
#include "loads/load_companion.h"
#include "started_in_folder.h"

namespace fundolo::test {
namespace {

namespace fs = std::filesystem;
using fundolo::testing::ReadBytes;
using fundolo::testing::TempDir;
using fundolo::testing::WriteBytes;

class LoadCompanionTest : public StartedInFolderTest {
 protected:
  void ok(LoadDialog& d) {
    form->ComputeLoadTotal(d);
    form->AcceptLoads(d);
  }
  std::string p(const char* name) { return (dir.path() / name).string(); }
};

TEST(LoadCompanionPath, TheDataFilesNameWithTheTablesOwnEnding) {
  struct Case {
    const char* data;
    LoadKind kind;
    const char* companion;
  } cases[] = {
      {"/p/X1.nuk", LoadKind::Strip, "/p/X1.kaj1.txt"},
      {"/p/床版.bek", LoadKind::Mat, "/p/床版.kaj2.txt"},
      {"/p/a.b.nuk", LoadKind::Strip, "/p/a.b.kaj1.txt"},
      {"/p/noext", LoadKind::Mat, "/p/noext.kaj2.txt"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LoadCompanionPath(fs::u8path(c.data), c.kind), fs::u8path(c.companion)) << c.data;
}

TEST(LoadTakeOff, RowsWithTheirProductsAndTheTotalAsCalculated) {
  const LoadTakeOff t = TakeOffOf({"1F,2.5,10", "2F,1.2,8.5", "屋根,1.5,", ",,", "x,abc,2"});
  ASSERT_EQ(t.rows.size(), 5u);
  EXPECT_EQ(t.rows[0].product, "25");
  EXPECT_EQ(t.rows[1].product, "10.2");
  EXPECT_EQ(t.rows[2].product, "");  // an empty area counts for nothing
  EXPECT_EQ(t.rows[3].position, "");
  EXPECT_EQ(t.rows[4].product, "?");
  EXPECT_EQ(t.total, "");  // "計算" would stop at the text that is no number
  EXPECT_EQ(TakeOffOf({"1F,2.5,10", "2F,1.2,8.5"}).total, "35.2");
  EXPECT_EQ(TakeOffOf({"\"1F 床\",0.333,3"}).rows[0].position, "1F 床");
  EXPECT_EQ(TakeOffOf({"a,0.333,3"}).rows[0].product, "1");
}

TEST_F(LoadCompanionTest, SaveWritesTheSavedRowsBesideTheFileAndOpenReadsThemBack) {
  start();
  form->click("Panel3");
  LoadDialog& d = form->loadDialog1;
  typeRow(d, 1, "1F", "2.5", "10");
  typeRow(d, 2, "2F", "1.2", "8.5");
  ok(d);
  EXPECT_EQ(form->model.text("Edit1"), "35.2");
  // Typed after OK and not saved: the companion holds the saved rows only.
  typeRow(d, 3, "3F", "9", "9");
  desk.answers = {p("X1.nuk")};
  form->runAction("SaveAsAction");
  EXPECT_TRUE(desk.takeBoxes().empty());
  const std::string saved = ReadBytes(dir.path() / "X1.kaj1.txt");
  EXPECT_EQ(saved.substr(0, 20), "1F,2.5,10\r\n2F,1.2,8.");
  EXPECT_EQ(saved, ReadBytes(dir.path() / "kaj1.txt"));

  // Another file with other rows; then the first one opened again brings its own
  // rows (and their total) into the strip table, not the mat one.
  desk.answers = {p("Y1.nuk")};
  form->runAction("SaveAsAction");
  typeRow(d, 1, "other", "1", "1");
  typeRow(d, 2, "", "", "");
  typeRow(d, 3, "", "", "");
  ok(d);
  EXPECT_EQ(ReadBytes(dir.path() / "Y1.kaj1.txt").substr(0, 11), "1F,2.5,10\r\n");
  form->runAction("SaveAction");  // writes the companion of the open file, Y1
  EXPECT_EQ(ReadBytes(dir.path() / "Y1.kaj1.txt").substr(0, 11), "other,1,1\r\n");
  desk.answers = {p("X1.nuk")};
  form->runAction("OpenAction");
  EXPECT_TRUE(desk.takeBoxes().empty());
  EXPECT_TRUE(d.showsCompanion());
  EXPECT_FALSE(form->loadDialog2.showsCompanion());
  ASSERT_EQ(d.table.dataRowCount(), 5);
  EXPECT_EQ(d.table.cell(1, 0), "1F");
  EXPECT_EQ(d.table.cell(2, 2), "8.5");
  EXPECT_EQ(d.table.cell(3, 0), "");  // the rows start from empty cells
  EXPECT_EQ(d.table.total(), "35.2");
  // The working folder's file is untouched by opening.
  EXPECT_EQ(ReadBytes(dir.path() / "kaj1.txt").substr(0, 11), "other,1,1\r\n");
}

TEST_F(LoadCompanionTest, AFileWithoutACompanionBringsBackTheWorkingFoldersTable) {
  WriteBytes(dir.path() / "kaj1.txt", "work,1,2\r\n");
  start();
  form->click("Panel3");
  desk.answers = {p("A.nuk")};
  form->runAction("SaveAsAction");
  WriteBytes(dir.path() / "A.kaj1.txt", "own,3,4\r\n");
  desk.answers = {p("B.nuk")};
  form->runAction("SaveAsAction");
  fs::remove(dir.path() / "B.kaj1.txt");  // B as if saved before companions existed
  desk.takeBoxes();

  desk.answers = {p("A.nuk")};
  form->runAction("OpenAction");
  EXPECT_EQ(form->loadDialog1.table.cell(1, 0), "own");
  desk.answers = {p("B.nuk")};
  form->runAction("OpenAction");
  EXPECT_FALSE(form->loadDialog1.showsCompanion());
  EXPECT_EQ(form->loadDialog1.table.cell(1, 0), "work");
  EXPECT_EQ(form->loadDialog1.savedLines(), std::vector<std::string>{"work,1,2"});
  EXPECT_TRUE(desk.takeBoxes().empty());
}

// The companion is written with the data file's Save, never at OK: until the
// sheet is saved, the file on disk and its take-off are of the same save.
TEST_F(LoadCompanionTest, TheCompanionIsWrittenWithSaveNotAtOk) {
  start();
  form->click("Panel3");
  desk.answers = {p("S.nuk")};
  form->runAction("SaveAsAction");  // nothing saved in the table yet: no companion
  EXPECT_FALSE(fs::exists(dir.path() / "S.kaj1.txt"));
  typeRow(form->loadDialog1, 1, "1F", "2", "3");
  ok(form->loadDialog1);
  EXPECT_FALSE(fs::exists(dir.path() / "S.kaj1.txt"));
  EXPECT_TRUE(fs::exists(dir.path() / "kaj1.txt"));  // the working folder's table
  EXPECT_TRUE(form->modified(DataKind::Strip));      // W changed
  const std::string before = ReadBytes(dir.path() / "S.nuk");
  form->runAction("SaveAction");
  EXPECT_EQ(ReadBytes(dir.path() / "S.kaj1.txt").substr(0, 12), "1F,2,3\r\n,,\r\n");
  EXPECT_NE(ReadBytes(dir.path() / "S.nuk"), before);
  // Save As takes the take-off to the new name.
  desk.answers = {p("S2.nuk")};
  form->runAction("SaveAsAction");
  EXPECT_EQ(ReadBytes(dir.path() / "S2.kaj1.txt"), ReadBytes(dir.path() / "S.kaj1.txt"));
  // The mat dialog's OK does not write beside a strip file.
  typeRow(form->loadDialog2, 1, "べた", "4", "5");
  ok(form->loadDialog2);
  form->runAction("SaveAction");
  EXPECT_FALSE(fs::exists(dir.path() / "S2.kaj2.txt"));
  EXPECT_TRUE(fs::exists(dir.path() / "kaj2.txt"));
  EXPECT_TRUE(desk.takeBoxes().empty());
}

TEST_F(LoadCompanionTest, ACompanionThatCannotBeWrittenIsReportedAndTheDataFileStays) {
  start();
  form->click("Panel3");
  typeRow(form->loadDialog1, 1, "1F", "2", "3");
  ok(form->loadDialog1);
  fs::create_directory(dir.path() / "T.kaj1.txt");  // a folder where the file would go
  desk.answers = {p("T.nuk")};
  form->runAction("SaveAsAction");
  const auto boxes = desk.takeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("T.kaj1.txt"), std::string::npos) << boxes[0];
  EXPECT_TRUE(fs::is_regular_file(dir.path() / "T.nuk"));
}

// A data file and a take-off from elsewhere that do not add up: said, with both
// figures; once OK and Save have written them together, they agree.
TEST_F(LoadCompanionTest, AWThatIsNotTheTakeOffsTotalIsSaid) {
  start();
  form->click("Panel3");
  ASSERT_EQ(form->type("Edit1", "198.7"), EventError::None);
  desk.answers = {p("M.nuk")};
  form->runAction("SaveAsAction");
  EXPECT_EQ(LoadMismatch(*form), "");  // no take-off beside it
  WriteBytes(dir.path() / "M.kaj1.txt", "1F,1,176.21\r\n");
  EXPECT_EQ(LoadMismatch(*form), "鉛直荷重Wと荷重拾いの合計が違います: 198.7 / 176.21 kN");
  ASSERT_EQ(form->type("Edit1", "176.210"), EventError::None);  // the same number
  EXPECT_EQ(LoadMismatch(*form), "");
  ASSERT_EQ(form->type("Edit1", "198.7"), EventError::None);
  typeRow(form->loadDialog1, 1, "1F", "1", "176.21");
  ok(form->loadDialog1);
  form->runAction("SaveAction");
  EXPECT_EQ(form->model.text("Edit1"), "176.21");
  EXPECT_EQ(LoadMismatch(*form), "");
  form->click("Panel201");  // the mat sheet has no file: nothing to compare
  EXPECT_EQ(LoadMismatch(*form), "");
  EXPECT_TRUE(desk.takeBoxes().empty());
}

}  // namespace
}  // namespace fundolo::test
