// The load dialogs with their files: reading at start, OK and Cancel, and a save
// that fails.
#include "loads/load_dialog.h"

#include <gtest/gtest.h>

#include "files/temp_dir.h"
#include "loads/load_file.h"

namespace fundolo {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;
using Lines = std::vector<std::string>;

// One comma-joined line per data row. Row 0, the headings, is left out, so the design table of
// rowCount 6 gives five lines.
Lines DataLines(const LoadDialog& d) { return d.table.lines(); }

// The constructor of the dialog reads no file here. Each test calls FormCreate itself, so that it
// can first put a file into its own temporary directory or leave it out.
class LoadDialogTest : public ::testing::Test {
 protected:
  TempDir dir;
  LoadDialog strip{LoadKind::Strip};

  // Data rows count from 1, because row 0 holds the headings. Setting cells does not touch the
  // total; a test that wants one calls ComputeTotal afterwards.
  void TypeRow(int row, const char* position, const char* weight, const char* area) {
    strip.table.setCell(row, 0, position);
    strip.table.setCell(row, 1, weight);
    strip.table.setCell(row, 2, area);
  }
};

// The names are C strings, so STREQ compares their characters; a plain EXPECT_EQ would compare the
// pointers.
TEST(LoadDialogSpec, TheTwoDialogsDifferOnlyInTheseNames) {
  const LoadDialogSpec& s = LoadSpec(LoadKind::Strip);
  const LoadDialogSpec& m = LoadSpec(LoadKind::Mat);
  EXPECT_STREQ(s.caption, "布基礎荷重入力");
  EXPECT_STREQ(m.caption, "べた基礎荷重入力");
  EXPECT_STREQ(s.className, "TOKBottomDlg1");
  EXPECT_STREQ(m.className, "TOKBottomDlg2");
  EXPECT_STREQ(s.openedBy, "Panel84");
  EXPECT_STREQ(m.openedBy, "Panel85");
  EXPECT_STREQ(s.totalField, "Edit1");
  EXPECT_STREQ(m.totalField, "Edit20");
}

TEST_F(LoadDialogTest, AMissingFileIsNoErrorAndLeavesTheDesignRows) {
  // FormCreate returns the message to show, so nullopt means there is nothing to report.
  EXPECT_EQ(strip.FormCreate(dir.path()), std::nullopt);
  EXPECT_EQ(strip.loadFile(), dir / "kaj1.txt");
  EXPECT_EQ(strip.table.rowCount(), 6);
  EXPECT_EQ(strip.table.cell(0, 1), "単位重量(kN/㎡)");
  EXPECT_TRUE(strip.savedLines().empty());
  EXPECT_FALSE(strip.visible());
  EXPECT_TRUE(dir.names().empty());  // reading creates nothing
}

TEST_F(LoadDialogTest, AFileThatCannotBeReadIsReportedOnce) {
  std::filesystem::create_directory(dir / "kaj1.txt");  // unreadable even for root
  auto message = strip.FormCreate(dir.path());
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(*message, "ファイル \"" + (dir / "kaj1.txt").string() +
                          "\" を開けません。ファイルではなくフォルダーです.");
  // The failed read leaves the heading row and five blank rows, the same state as with no file at
  // all.
  EXPECT_EQ(strip.table.rowCount(), 6);
  EXPECT_EQ(DataLines(strip), Lines(5, ",,"));
}

TEST_F(LoadDialogTest, ReadsOneRowPerLine) {
  // The second line starts with the code page 932 bytes of ２Ｆ. A line of two bare commas still
  // counts as a row, while the line end closing the file adds none: three lines and the headings
  // make 4.
  WriteBytes(dir / "kaj1.txt", "1F,2.5,10\r\n\x82\x51\x82\x65,1.2,8.5\r\n,,\r\n");
  EXPECT_EQ(strip.FormCreate(dir.path()), std::nullopt);
  EXPECT_EQ(strip.table.rowCount(), 4);
  EXPECT_EQ(strip.table.row(2), (LoadRow{"２Ｆ", "1.2", "8.5"}));
  EXPECT_EQ(strip.table.row(3), (LoadRow{"", "", ""}));
  EXPECT_EQ(strip.savedLines(), (Lines{"1F,2.5,10", "２Ｆ,1.2,8.5", ",,"}));
}

TEST_F(LoadDialogTest, AnEmptyFileGivesTheDesignRows) {
  // A file of no bytes yields no lines, yet the table is not cut down to its headings: the five
  // blank rows stay.
  WriteBytes(dir / "kaj1.txt", "");
  EXPECT_EQ(strip.FormCreate(dir.path()), std::nullopt);
  EXPECT_EQ(strip.table.rowCount(), 6);
}

TEST_F(LoadDialogTest, ReadsFilesWithByteOrderMarksAndAnyLineEnd) {
  // UTF-16 little-endian text, with CR after the first line and LF after the second. The explicit
  // lengths are needed because the zero bytes would end a C string, and the literals break before
  // 2 and 3 because \02 and \03 would each be read as one octal escape.
  const std::string utf16 = std::string("\xFF\xFE", 2) +
                            std::string(
                                "1\0F\0,\0"
                                "2\0,\0"
                                "3\0\r\0",
                                14) +
                            std::string("\x4D\x4F,\0,\0\n\0", 8);
  WriteBytes(dir / "kaj1.txt", utf16);
  strip.FormCreate(dir.path());
  EXPECT_EQ(DataLines(strip), (Lines{"1F,2,3", "位,,"}));

  LoadDialog mat(LoadKind::Mat);
  // UTF-8 with its mark, a bare CR between the lines and no line end after the last one, which
  // must still become a row.
  WriteBytes(dir / "kaj2.txt",
             "\xEF\xBB\xBF"
             "屋根,1,2\r"
             "外壁,3,4");
  mat.FormCreate(dir.path());
  EXPECT_EQ(mat.loadFile(), dir / "kaj2.txt");
  EXPECT_EQ(DataLines(mat), (Lines{"屋根,1,2", "外壁,3,4"}));
}

TEST_F(LoadDialogTest, OkWritesTheTableAndHandsOverTheTotal) {
  strip.FormCreate(dir.path());
  strip.Show();
  // Removing rows 3 to 5 leaves two data rows, so the saved file has no blank lines. The total is
  // then 2.5 x 10 + 1.2 x 8.5 = 25 + 10.2 = 35.2.
  strip.table.selectRows(3, 5);
  strip.DeleteRows();
  TypeRow(1, "1F", "2.5", "10");
  TypeRow(2, "2F", "1.2", "8.5");
  strip.ComputeTotal();
  EXPECT_EQ(strip.table.total(), "35.2");
  auto result = strip.Accept();
  EXPECT_TRUE(result.saved);
  EXPECT_EQ(result.total, "35.2");
  EXPECT_FALSE(strip.visible());
  // The headings are not written, and the last line too ends in CR LF.
  EXPECT_EQ(ReadBytes(dir / "kaj1.txt"), "1F,2.5,10\r\n2F,1.2,8.5\r\n");
  EXPECT_EQ(strip.savedLines(), (Lines{"1F,2.5,10", "2F,1.2,8.5"}));
  // Whatever the save does on the way, the directory must end up with the load file alone.
  EXPECT_EQ(dir.names(), (Lines{"kaj1.txt"}));
}

TEST_F(LoadDialogTest, OkBeforeAnyTotalHandsOverAnEmptyText) {
  strip.FormCreate(dir.path());
  TypeRow(1, "1F", "2.5", "10");
  auto result = strip.Accept();
  EXPECT_TRUE(result.saved);
  EXPECT_EQ(result.total, "");
  // Blank rows are saved as well, which keeps the row count when the file is read again.
  EXPECT_EQ(ReadBytes(dir / "kaj1.txt"), "1F,2.5,10\r\n,,\r\n,,\r\n,,\r\n,,\r\n");
}

TEST_F(LoadDialogTest, OkDoesNotRecomputeTheTotal) {
  strip.FormCreate(dir.path());
  TypeRow(1, "1F", "2", "3");
  strip.ComputeTotal();
  // The product would now be 2 x 4 = 8, but Accept hands over the 6 computed before the edit.
  strip.table.setCell(1, 2, "4");
  EXPECT_EQ(strip.Accept().total, "6");
}

TEST_F(LoadDialogTest, CancelRestoresTheSavedRowsAndKeepsTheTotal) {
  WriteBytes(dir / "kaj1.txt", "1F,2.5,10\r\n2F,1.2,8.5\r\n");
  strip.FormCreate(dir.path());
  strip.Show();
  // The total is taken from the rows as read, before the edits, so 35.2 also fits the rows that
  // Cancel brings back.
  strip.ComputeTotal();
  strip.table.setCell(1, 1, "9");
  strip.table.selectRows(1, 2);
  strip.InsertRows();
  strip.Cancel();
  EXPECT_FALSE(strip.visible());
  EXPECT_EQ(DataLines(strip), (Lines{"1F,2.5,10", "2F,1.2,8.5"}));
  EXPECT_EQ(strip.table.total(), "35.2");
  EXPECT_EQ(ReadBytes(dir / "kaj1.txt"), "1F,2.5,10\r\n2F,1.2,8.5\r\n");
}

// No file existed at creation, so the row that comes back can stem from Accept alone: a successful
// save replaces the rows Cancel returns to.
TEST_F(LoadDialogTest, CancelAfterOkRestoresWhatOkSaved) {
  strip.FormCreate(dir.path());
  strip.table.selectRows(2, 5);
  strip.DeleteRows();
  TypeRow(1, "1F", "2.5", "10");
  ASSERT_TRUE(strip.Accept().saved);
  strip.Show();
  strip.table.setCell(1, 0, "変更");
  strip.Cancel();
  EXPECT_EQ(DataLines(strip), (Lines{"1F,2.5,10"}));
}

// A line that holds fewer than three fields fills only the cells it reaches, at
// creation and by Cancel alike; rows Cancel adds back start empty.
TEST_F(LoadDialogTest, CancelKeepsCellsTheSavedLineDoesNotReach) {
  WriteBytes(dir / "kaj1.txt", "1F\r\n2F,3\r\n");
  strip.FormCreate(dir.path());
  EXPECT_EQ(strip.table.row(2), (LoadRow{"2F", "3", ""}));
  strip.table.setCell(1, 2, "99");
  strip.table.setCell(2, 0, "x");
  strip.table.setCell(2, 2, "7");
  strip.Cancel();
  // The line "1F" reaches column 0 only, so the 99 stays. "2F,3" reaches columns 0 and 1, which
  // replaces the x but leaves the 7.
  EXPECT_EQ(strip.table.row(1), (LoadRow{"1F", "", "99"}));
  EXPECT_EQ(strip.table.row(2), (LoadRow{"2F", "3", "7"}));

  // Row 2 is now made anew, so its 7 is gone, whereas row 1 was there throughout and keeps both 5
  // and 99.
  strip.table.selectRows(2, 2);
  strip.DeleteRows();
  strip.table.setCell(1, 1, "5");
  strip.Cancel();
  EXPECT_EQ(strip.table.rowCount(), 3);
  EXPECT_EQ(strip.table.row(1), (LoadRow{"1F", "5", "99"}));
  EXPECT_EQ(strip.table.row(2), (LoadRow{"2F", "3", ""}));
}

TEST_F(LoadDialogTest, CancelWithNothingSavedGivesTheDesignRows) {
  strip.FormCreate(dir.path());
  strip.table.selectRows(1, 5);
  strip.DeleteRows();
  strip.table.setCell(1, 0, "x");
  // With no saved lines the x is cleared too, unlike cells that a short saved line fails to reach.
  strip.Cancel();
  EXPECT_EQ(DataLines(strip), Lines(5, ",,"));
}

TEST_F(LoadDialogTest, ClosingByTheTitleBarKeepsTheEdits) {
  strip.FormCreate(dir.path());
  std::vector<bool> seen;
  strip.onVisibleChanged = [&](bool v) { seen.push_back(v); };
  strip.Show();
  strip.table.setCell(1, 0, "1F");
  // Close hides the dialog without writing the file or restoring rows, so the edit is still there
  // at the next Show.
  strip.Close();
  strip.Show();
  EXPECT_EQ(strip.table.cell(1, 0), "1F");
  EXPECT_TRUE(strip.savedLines().empty());
  EXPECT_EQ(dir.names(), Lines{});
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
}

TEST_F(LoadDialogTest, TextsWithCommasBlanksAndQuotesComeBackUnchanged) {
  strip.FormCreate(dir.path());
  strip.table.selectRows(4, 5);
  strip.DeleteRows();
  TypeRow(1, "1F 床", "2.5", "10");
  TypeRow(2, "A,B通り", "1", "2");
  TypeRow(3, "\"外\"壁", "", " 3");
  ASSERT_TRUE(strip.Accept().saved);
  // A field with a blank, comma or quote is put in quotes and its inner quotes are doubled.
  // Unquoted, "A,B通り" would come back as two fields. The empty field stays bare.
  EXPECT_EQ(ReadBytes(dir / "kaj1.txt"),
            "\"1F \x8F\xB0\",2.5,10\r\n\"A,B\x92\xCA\x82\xE8\",1,2\r\n"
            "\"\"\"\x8A\x4F\"\"\x95\xC7\",,\" 3\"\r\n");

  LoadDialog again(LoadKind::Strip);
  again.FormCreate(dir.path());
  EXPECT_EQ(again.table.row(1), (LoadRow{"1F 床", "2.5", "10"}));
  EXPECT_EQ(again.table.row(2), (LoadRow{"A,B通り", "1", "2"}));
  EXPECT_EQ(again.table.row(3), (LoadRow{"\"外\"壁", "", " 3"}));
}

TEST_F(LoadDialogTest, TextsCodePage932CannotHoldAreSavedAsUtf8) {
  strip.FormCreate(dir.path());
  strip.table.selectRows(2, 5);
  strip.DeleteRows();
  TypeRow(1, "Café", "1", "2");
  ASSERT_TRUE(strip.Accept().saved);
  // One letter outside code page 932 turns the whole file into UTF-8 with a mark, by which the
  // reader tells the two apart. The literal is split because C, a and f are hex digits and would
  // be drawn into the \xBF escape.
  EXPECT_EQ(ReadBytes(dir / "kaj1.txt"),
            "\xEF\xBB\xBF"
            "Café,1,2\r\n");
  LoadDialog again(LoadKind::Strip);
  again.FormCreate(dir.path());
  EXPECT_EQ(again.table.row(1), (LoadRow{"Café", "1", "2"}));
}

TEST_F(LoadDialogTest, AFailedSaveKeepsTheOldFileTheSavedRowsAndTheDialog) {
  FUNDOLO_NEEDS_FILE_SIZE_LIMIT();
  const std::string old = "1F,2.5,10\r\n";
  WriteBytes(dir / "kaj1.txt", old);
  strip.FormCreate(dir.path());
  strip.Show();
  // Growing the table to forty rows makes the new text far longer than the 11 bytes of the old
  // file, so the limit must stop the save.
  for (int r = 2; r <= 40; ++r) {
    strip.table.selectRows(r - 1, r - 1);
    strip.InsertRows();
    strip.table.setCell(r, 0, "row");
  }
  // Declared outside the block so that the limit covers Accept alone and is over before the checks
  // run.
  LoadDialog::AcceptResult result;
  {
    testing::FileSizeLimit limit(old.size());
    result = strip.Accept();
  }
  EXPECT_FALSE(result.saved);
  EXPECT_EQ(result.error, "ファイル \"" + (dir / "kaj1.txt").string() +
                              "\" を作成できません。ディスクに十分な空き領域がありません.");
  // On failure the dialog stays open with its edits, and the saved rows remain those of the old
  // file, so Cancel still has a correct state to return to.
  EXPECT_TRUE(strip.visible());
  EXPECT_EQ(ReadBytes(dir / "kaj1.txt"), old);
  EXPECT_EQ(dir.names(), (Lines{"kaj1.txt"}));
  EXPECT_EQ(strip.savedLines(), (Lines{"1F,2.5,10"}));
  strip.Cancel();
  EXPECT_EQ(DataLines(strip), (Lines{"1F,2.5,10"}));
}

TEST_F(LoadDialogTest, AStartDirectoryThatIsAFileFailsTheSave) {
  // The load file would lie below a regular file. That is reported as an error, not taken for a
  // missing file.
  WriteBytes(dir / "file", "x");
  EXPECT_TRUE(strip.FormCreate(dir / "file").has_value());
  auto result = strip.Accept();
  EXPECT_FALSE(result.saved);
  EXPECT_FALSE(result.error.empty());
  EXPECT_EQ(ReadBytes(dir / "file"), "x");
}

TEST(LoadFile, WritesLinesOnceAndReadsThemBack) {
  TempDir dir;
  LoadFileWritten w = WriteLoadFile(dir / "kaj2.txt", {"べた,1,2", ",,"});
  ASSERT_TRUE(w.ok());
  // Code page 932 is chosen whenever it can hold the text; UTF-8 is the fallback.
  EXPECT_EQ(w.encoding, TextEncoding::Cp932);
  EXPECT_EQ(ReadBytes(dir / "kaj2.txt"), "\x82\xD7\x82\xBD,1,2\r\n,,\r\n");
  LoadFileRead r = ReadLoadFile(dir / "kaj2.txt");
  EXPECT_EQ(r.status, LoadFileRead::Status::Read);
  EXPECT_EQ(r.lines, (Lines{"べた,1,2", ",,"}));
  EXPECT_EQ(ReadLoadFile(dir / "none.txt").status, LoadFileRead::Status::Missing);
}

TEST(LoadFile, ATableOfMoreRowsThanTheBoundIsRefused) {
  TempDir dir;
  std::string rows;
  for (std::size_t i = 0; i < kMaxLoadRows; ++i) rows += "1F,2.5,10\r\n";
  WriteBytes(dir / "kaj1.txt", rows);
  // Exactly kMaxLoadRows rows are still accepted. One more refuses the file as a whole instead of
  // cutting it off, and the message gives the real count. It spells out 5000, so it must change
  // along with the constant.
  EXPECT_EQ(ReadLoadFile(dir / "kaj1.txt").lines.size(), kMaxLoadRows);
  WriteBytes(dir / "kaj1.txt", rows + "1F,2.5,10\r\n");
  const LoadFileRead r = ReadLoadFile(dir / "kaj1.txt");
  EXPECT_EQ(r.status, LoadFileRead::Status::Unreadable);
  EXPECT_TRUE(r.lines.empty());
  EXPECT_EQ(r.error, "ファイル \"" + (dir / "kaj1.txt").string() +
                         "\" を開けません。荷重の表は 5000 行までです (5001 行あります).");
}

}  // namespace
}  // namespace fundolo
