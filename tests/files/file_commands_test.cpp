// The file menu: New, Open, Save, Save As, the current file name and the dialogs,
// and the files that Open refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "file_fixture.h"
#include "files/mat_file.h"
#include "files/strip_file.h"

namespace fundolo::test {
namespace {

using fundolo::testing::FileSizeLimit;
using fundolo::testing::ReadBytes;
using fundolo::testing::TempDir;
using fundolo::testing::WriteBytes;

// Each test gets its own temporary folder and its own window, so the desktop's recorded dialogs
// and boxes start empty and the counts below are counts for one test. Tests that need a second
// window, as a source or for comparison, create it locally.
class FileCommands : public ::testing::Test {
 protected:
  std::string path(const std::string& name) { return (dir / name).string(); }
  // The names whose state differs between two snapshots.
  static std::set<std::string> Changed(const std::map<std::string, std::string>& a,
                                       const std::map<std::string, std::string>& b) {
    // The walk goes over the names of the first snapshot, and at() throws if the second lacks one.
    // A name found in the second alone would go unnoticed, so both snapshots should come from
    // windows with the same controls.
    std::set<std::string> out;
    for (const auto& [name, state] : a)
      if (b.at(name) != state) out.insert(name);
    return out;
  }

  TempDir dir;
  Window w;
};

TEST_F(FileCommands, DialogsAndTheirInitialNames) {
  w.click("Panel3");
  // No answer is queued, so the desktop returns an empty name and the dialog counts as cancelled.
  // The request is recorded all the same, which is what the checks read.
  w.save();  // no file yet: Save asks, as Save As does
  ASSERT_EQ(w.desk.saveDialogs.size(), 1u);
  EXPECT_EQ(w.desk.saveDialogs[0].fileName, "*.nuk");
  EXPECT_EQ(w.desk.saveDialogs[0].filter, "布基礎データ(*.nuk)|*.nuk");
  EXPECT_EQ(w.desk.saveDialogs[0].defaultExt, "nuk");
  EXPECT_EQ(w.desk.saveDialogs[0].title, "");
  EXPECT_EQ(w.fileName(), "*.nuk");

  w.click("Panel201");
  w.save();
  ASSERT_EQ(w.desk.saveDialogs.size(), 2u);
  EXPECT_EQ(w.desk.saveDialogs[1].fileName, "*.bek");
  EXPECT_EQ(w.desk.saveDialogs[1].filter, "ベタ基礎データ(*.bek)|*.bek");
  EXPECT_EQ(w.desk.saveDialogs[1].defaultExt, "bek");
  EXPECT_EQ(w.fileName(), "*.bek");  // cancelled: the mat placeholder stays

  // The mat placeholder also sends the strip sheet's Save to a dialog.
  w.click("Panel204");
  w.save();
  EXPECT_EQ(w.desk.saveDialogs.size(), 3u);
  // A cancelled dialog leaves the placeholder of the sheet in front, so *.bek gives way to *.nuk
  // here.
  EXPECT_EQ(w.fileName(), "*.nuk");

  w.form->runAction("OpenAction");
  ASSERT_EQ(w.desk.openDialogs.size(), 1u);
  EXPECT_EQ(w.desk.openDialogs[0].fileName, "");
  EXPECT_EQ(w.desk.openDialogs[0].filter, "Fundolo(布基礎*.nuk,ベタ基礎*.bek)|*.nuk;*.bek");
  EXPECT_EQ(w.desk.openDialogs[0].defaultExt, "");
  EXPECT_TRUE(w.takeBoxes().empty());
}

TEST_F(FileCommands, SaveAsThenSaveReplacesSilently) {
  w.click("Panel3");
  w.saveAs(path("a.nuk"));
  EXPECT_EQ(w.fileName(), path("a.nuk"));
  const std::string first = ReadBytes(dir / "a.nuk");
  ASSERT_FALSE(first.empty());
  w.type("Edit34", "改");
  w.save();
  EXPECT_EQ(w.desk.saveDialogs.size(), 1u);  // no dialog for Save
  EXPECT_EQ(w.fileName(), path("a.nuk"));
  EXPECT_NE(ReadBytes(dir / "a.nuk"), first);
  EXPECT_EQ(ReadBytes(dir / "a.nuk").substr(0, 4), "\x89\xfc\r\n");  // 改 in code page 932
  EXPECT_EQ(dir.names(), std::vector<std::string>{"a.nuk"});         // no temporary file left

  // Save As, Cancel: nothing changed, so the title's file stays the sheet's and
  // Save writes there without a dialog.
  w.form->runAction("SaveAsAction");
  EXPECT_EQ(w.fileName(), path("a.nuk"));
  EXPECT_EQ(w.form->windowTitle(), "a.nuk - Fundolo");
  w.type("Edit34", "again");
  w.save();
  EXPECT_EQ(w.desk.saveDialogs.size(), 2u);
  EXPECT_EQ(ReadBytes(dir / "a.nuk").substr(0, 5), "again");
  EXPECT_TRUE(w.takeBoxes().empty());
}

TEST_F(FileCommands, SaveAsAddsTheSheetsExtension) {
  w.click("Panel3");
  w.saveAs(path("plan"));
  EXPECT_EQ(w.fileName(), path("plan.nuk"));
  w.click("Panel201");
  w.saveAs(path("plan"));
  EXPECT_EQ(w.fileName(), path("plan.bek"));
  // The mat sheet is in front, yet .txt is not replaced by .bek and nothing is appended: the last
  // extension counts as typed by the user.
  w.saveAs(path("plan.v2.txt"));  // a typed extension is kept
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"plan.bek", "plan.nuk", "plan.v2.txt"}));
  // The strip file opens as a strip file.
  Window v;
  // This window starts on the mat sheet, so ending on the strip screen shows that Open switched
  // the sheet.
  v.click("Panel210");
  v.open(path("plan.nuk"));
  EXPECT_TRUE(v.takeBoxes().empty());
  EXPECT_EQ(v.form->screen(), Screen::Strip);
}

TEST_F(FileCommands, SaveAsWritesLine90WithoutCaptions) {
  w.click("Panel3");
  w.saveAs(path("as.nuk"));
  w.save();
  ASSERT_EQ(w.fileName(), path("as.nuk"));
  // The reference is written straight from the model with the Save command. Equal bytes therefore
  // show that the Save action passes the same command and leaves nothing of the earlier Save As
  // variant.
  WriteStripFile(w.m(), dir / "save.nuk", SaveCommand::Save);
  EXPECT_EQ(ReadBytes(dir / "as.nuk"), ReadBytes(dir / "save.nuk"));  // Save rewrote it
  w.saveAs(path("as.nuk"));
  const std::string as = ReadBytes(dir / "as.nuk");
  // The line is found by its content and its neighbour: an empty first field before false,
  // followed by a line of five empty fields.
  EXPECT_NE(as.find("\r\n,false\r\n,,,,\r\n"), std::string::npos);
}

TEST_F(FileCommands, OpenChoosesTheSheetByTheExtensionInAnyCase) {
  Window a;
  a.stripSteps(false, true);
  WriteStripFile(a.m(), dir / "UPPER.NUK", SaveCommand::Save);
  w.click("Panel210");
  // This text belongs to the mat sheet and must survive the opening of a strip file, which may
  // touch the strip sheet's controls but not the other's.
  w.type("Edit41", "mat stays");
  w.open(path("UPPER.NUK"));
  EXPECT_TRUE(w.takeBoxes().empty());
  EXPECT_EQ(w.form->screen(), Screen::Strip);
  EXPECT_TRUE(w.c("Panel1").visible());
  EXPECT_FALSE(w.c("Panel2").visible());
  EXPECT_EQ(w.text("Panel67"), a.text("Panel67"));
  EXPECT_EQ(w.text("Edit41"), "mat stays");
  EXPECT_EQ(w.fileName(), path("UPPER.NUK"));
  // Save now writes the strip sheet there, without a question.
  w.save();
  EXPECT_TRUE(w.desk.saveDialogs.empty());
  // The lambda writes the source window's model to a second file and returns its size, so the file
  // saved from the opened sheet is compared by length, not byte by byte.
  EXPECT_EQ(ReadBytes(dir / "UPPER.NUK").size(), [&] {
    WriteStripFile(a.m(), dir / "copy.nuk", SaveCommand::Save);
    return ReadBytes(dir / "copy.nuk").size();
  }());
}

TEST_F(FileCommands, OpenRedrawsTheReportFigures) {
  Window a;
  a.stripSteps(true, true);
  WriteStripFile(a.m(), dir / "e.nuk", SaveCommand::Save);
  w.click("Panel3");
  // The figure has to be empty beforehand, or the items found after Open could be left from an
  // earlier drawing.
  ASSERT_TRUE(w.m().drawings["Image3"].empty());
  w.open(path("e.nuk"));
  EXPECT_TRUE(w.c("Image3").visible());
  EXPECT_TRUE(w.c("Image4").visible());
  // The eccentric pair, from the texts read.
  const Drawing& got = w.m().drawings["Image3"];
  const Drawing& want = a.m().drawings["Image3"];
  // The counts must agree before the loop, because it indexes both lists with the same i.
  ASSERT_EQ(got.items.size(), want.items.size());
  for (std::size_t i = 0; i < got.items.size(); ++i) {
    EXPECT_EQ(got.items[i].points, want.items[i].points) << i;
    EXPECT_EQ(got.items[i].text, want.items[i].text) << i;
  }
  EXPECT_EQ(w.m().drawings["Image4"].items.size(), a.m().drawings["Image4"].items.size());
}

TEST_F(FileCommands, OpenCancelledOrFailedChangesNothing) {
  w.click("Panel3");
  w.saveAs(path("keep.nuk"));
  w.m().drawings["Image3"].text(1, 1, "old figure");
  const auto before = w.snapshot();
  w.form->runAction("OpenAction");  // cancelled
  EXPECT_EQ(Differences(before, w.snapshot()), "");
  w.open(path("missing.nuk"));
  const auto boxes = w.takeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].rfind("error:ファイル \"" + path("missing.nuk") + "\" を開けません。", 0), 0u)
      << boxes[0];
  EXPECT_EQ(boxes[0].back(), '.');
  EXPECT_EQ(Differences(before, w.snapshot()), "");
  EXPECT_EQ(w.fileName(), path("keep.nuk"));
  // A reading failure keeps nothing of the file: not its first line, not its name,
  // and the figures stay.
  auto lines = StripFileLines(w.m(), SaveCommand::Save);
  lines[0] = "half";
  lines[18] = "bad";
  WriteBytes(dir / "bad.nuk", FileBytes(lines));
  w.open(path("bad.nuk"));
  EXPECT_EQ(w.takeBoxes(),
            std::vector<std::string>{"error:'bad.nuk' の 19 行目: ''bad'' は整数ではありません."});
  EXPECT_EQ(w.text("Edit34"), "");
  EXPECT_EQ(w.fileName(), path("keep.nuk"));
  EXPECT_EQ(w.m().drawings["Image3"].items.back().text, "old figure");
}

// Broken files of every sort, opened over a sheet with changes of its own: each
// fails with one box naming the file, and the sheet, its name, its changed state
// and its title stay, so that Save writes the sheet's own content to its own file.
TEST_F(FileCommands, AFailedOpenThenSaveKeepsTheGoodFile) {
  Window a;
  a.stripSteps(false, true);
  a.saveAs(path("good.nuk"));
  const std::vector<std::string> good = StripFileLines(a.m(), SaveCommand::Save);
  const std::string cp932Good = FileBytes(good);
  auto cut = [&](std::size_t n) {
    return FileBytes(std::vector<std::string>(good.begin(), good.begin() + n));
  };
  std::string crOnly = cp932Good;
  for (char& c : crOnly)
    if (c == '\n') c = '\r';
  Window m;
  m.matSteps(1);
  m.saveAs(path("other.bek"));
  const struct {
    const char* what;
    std::string bytes;
    const char* box;  // how the box begins, after "error:"
  } kBroken[] = {
      {"cut after line 1", cut(1), "'x.nuk' の 19 行目: "},
      {"cut after line 50", cut(50), "'x.nuk' の 52 行目: "},
      {"cut after line 93", cut(93), "'x.nuk' の 94 行目: "},
      {"cut after line 99", cut(99), "'x.nuk' の 100 行目: "},
      {"CR-only lines", crOnly, "'x.nuk' の 19 行目: "},
      {"a mat file", ReadBytes(dir / "other.bek"), "'x.nuk' はべた基礎のデータファイルです"},
      {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "'x.nuk' はデータファイルではありません"},
  };
  w.stripSteps(false, false);
  w.saveAs(path("keep.nuk"));
  w.type("Edit34", "typed since");
  const std::string kept = ReadBytes(dir / "keep.nuk");
  const auto before = w.everything();
  const std::string title = w.form->windowTitle();
  ASSERT_EQ(title, "*keep.nuk - Fundolo");
  for (const auto& k : kBroken) {
    SCOPED_TRACE(k.what);
    WriteBytes(dir / "x.nuk", k.bytes);
    w.open(path("x.nuk"));
    const auto boxes = w.takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind(std::string("error:") + k.box, 0), 0u) << boxes[0];
    EXPECT_EQ(Differences(before, w.everything()), "");
    EXPECT_EQ(w.fileName(), path("keep.nuk"));
    EXPECT_EQ(w.form->windowTitle(), title);
    EXPECT_TRUE(w.form->modified(DataKind::Strip));
    EXPECT_EQ(ReadBytes(dir / "keep.nuk"), kept);
  }
  w.save();
  EXPECT_EQ(w.desk.saveDialogs.size(), 1u);  // only the Save As above
  EXPECT_EQ(ReadBytes(dir / "keep.nuk"), FileBytes(StripFileLines(w.m(), SaveCommand::Save)));
  EXPECT_EQ(w.text("Edit34"), "typed since");
}

TEST_F(FileCommands, SaveUnderANameOfTheOtherKindAsks) {
  Window a;
  a.click("Panel210");
  WriteMatFile(a.m(), dir / "m.bek");
  w.click("Panel3");
  w.open(path("m.bek"));
  ASSERT_EQ(w.form->screen(), Screen::Mat);
  w.click("Panel204");
  // The name is queued without an extension, and the strip sheet in front turns it into s.nuk.
  w.desk.answers.push_back(path("s"));
  w.save();
  ASSERT_EQ(w.desk.saveDialogs.size(), 1u);
  EXPECT_EQ(w.desk.saveDialogs[0].fileName, "*.nuk");
  EXPECT_EQ(w.fileName(), path("s.nuk"));
  // The mat file opened before must be untouched. A fresh copy written from the same source model
  // gives the bytes it should still have.
  EXPECT_EQ(ReadBytes(dir / "m.bek"), [&] {
    WriteMatFile(a.m(), dir / "again.bek");
    return ReadBytes(dir / "again.bek");
  }());
  // A name without .nuk is a mat file to Open, so the strip sheet asks for it too.
  w.open(path("m.bek"));
  // The name is set directly because Save As would have added an extension to it.
  w.form->fileState->currentFileName = path("plain");
  w.click("Panel204");
  w.save();
  EXPECT_EQ(w.desk.saveDialogs.size(), 2u);
  // The mat sheet saves under such a name without asking.
  w.form->fileState->currentFileName = path("plain");
  w.click("Panel201");
  w.save();
  EXPECT_EQ(w.desk.saveDialogs.size(), 2u);
  EXPECT_TRUE(std::filesystem::exists(dir / "plain"));
}

TEST_F(FileCommands, AFailedSaveKeepsThePreviousFile) {
  FUNDOLO_NEEDS_FILE_SIZE_LIMIT();
  w.click("Panel3");
  w.saveAs(path("a.nuk"));
  const std::string old = ReadBytes(dir / "a.nuk");
  // Four thousand characters cannot fit under the limit of 1000 bytes set below, so the write has
  // to fail.
  w.type("Edit34", std::string(4000, 'x'));
  {
    // The limit lives in its own block, so it covers the Save and ends before the files are read
    // back and the next Save As runs.
    FileSizeLimit limit(1000);
    w.save();
  }
  const auto boxes = w.takeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].rfind("error:ファイル \"" + path("a.nuk") + "\" を作成できません。", 0), 0u)
      << boxes[0];
  EXPECT_NE(boxes[0].find("元のファイルはそのまま残っています"), std::string::npos) << boxes[0];
  // The old bytes survive and the folder holds nothing else, so a failed write must neither touch
  // the target nor leave a partial file beside it.
  EXPECT_EQ(ReadBytes(dir / "a.nuk"), old);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"a.nuk"});
  EXPECT_EQ(w.fileName(), path("a.nuk"));
  // A folder that does not exist: the name chosen is kept, nothing is written.
  w.saveAs(path("no/such/b.nuk"));
  const auto more = w.takeBoxes();
  ASSERT_EQ(more.size(), 1u);
  EXPECT_NE(more[0].find("ファイルは保存されませんでした."), std::string::npos) << more[0];
  // Unlike a cancelled dialog, a failed Save As keeps the chosen path as the current name and does
  // not fall back to the placeholder.
  EXPECT_EQ(w.fileName(), path("no/such/b.nuk"));
}

// Files that are no data file of the kind Open expects end with a message that
// says so, before anything on the sheet changes.
struct ForeignCase {
  // One refused file: name becomes the last part of the test's name, the extension in file decides
  // which kind Open expects, and says is a fragment the message must contain. The bytes are a
  // std::string because some rows contain NUL.
  const char* name;
  const char* file;
  std::string bytes;
  const char* says;
};

// Clicking the panel brings up the strip sheet before its lines are taken. The content is built in
// memory and nothing is written to disk, so it can serve as a table row.
std::string StripFileOfAFreshSheet() {
  Window v;
  v.click("Panel3");
  return FileBytes(StripFileLines(v.m(), SaveCommand::Save));
}
std::string MatFileOfAFreshSheet() {
  Window v;
  v.click("Panel210");
  return FileBytes(MatFileLines(v.m()));
}

// The shared folder and window come from FileCommands, the row of the table from the parameter
// interface.
class ForeignFiles : public FileCommands, public ::testing::WithParamInterface<ForeignCase> {};

TEST_P(ForeignFiles, AreRefusedWithAClearMessage) {
  const ForeignCase& k = GetParam();
  w.click("Panel3");
  // Saving first gives the window a real current name, so the last check can tell a kept name from
  // a placeholder.
  w.saveAs(path("keep.nuk"));
  WriteBytes(dir / k.file, k.bytes);
  const auto before = w.snapshot();
  w.open(path(k.file));
  const auto boxes = w.takeBoxes();
  ASSERT_EQ(boxes.size(), 1u) << k.name;
  // The message names the file without its folder, though Open was given the full path.
  EXPECT_EQ(boxes[0].rfind("error:'" + std::string(k.file) + "' ", 0), 0u) << boxes[0];
  EXPECT_NE(boxes[0].find(k.says), std::string::npos) << boxes[0];
  EXPECT_EQ(boxes[0].back(), '.');
  EXPECT_EQ(Differences(before, w.snapshot()), "") << k.name;
  EXPECT_EQ(w.fileName(), path("keep.nuk"));
}

// Literals with NUL bytes are built with an explicit length, or they would end at the first NUL.
// The long line is the third because two line breaks precede it, and the large file has 5 ×
// 1,048,576 = 5,242,880 bytes. A NUL is refused even after code 26. The strip file without an
// extension is refused because Open takes any name without .nuk for a mat file.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ForeignFiles,
    ::testing::Values(
        ForeignCase{"binary", "pic.nuk", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + "abc",
                    "バイナリデータ"},
        ForeignCase{"nul_in_a_line", "n.bek", std::string("a\r\nb\0c\r\n", 8), "バイナリデータ"},
        ForeignCase{"nul_after_code_26", "n.nuk", std::string("a\r\n\x1a\0", 5), "バイナリデータ"},
        ForeignCase{"invalid_cp932", "u.nuk", "\xff\xfe\r\n", "1 行目にシフトJIS"},
        ForeignCase{"utf8_bom", "bom.bek",
                    "\xef\xbb\xbf"
                    "title\r\n",
                    "1 行目にシフトJIS"},
        ForeignCase{"long_line", "long.nuk", "\r\n\r\n" + std::string(70000, '1') + "\r\n",
                    "3 行目が長すぎます"},
        ForeignCase{"too_large", "big.bek", std::string(5u << 20, 'a'), "ファイルが大きすぎます"},
        ForeignCase{"mat_file_named_nuk", "mat.nuk", MatFileOfAFreshSheet(),
                    "べた基礎のデータファイルです。布基礎のデータとしては読めません"},
        ForeignCase{"strip_file_named_bek", "strip.bek", StripFileOfAFreshSheet(),
                    "布基礎のデータファイルです。べた基礎のデータとしては読めません"},
        ForeignCase{"strip_file_without_extension", "plan", StripFileOfAFreshSheet(),
                    "布基礎のデータファイルです"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileCommands, OnlyPlainFilesAreRead) {
  w.click("Panel3");
  // The folder carries the right extension, so the refusal can come from nothing but its not being
  // a file.
  std::filesystem::create_directory(dir / "folder.nuk");
  w.open(path("folder.nuk"));
  auto boxes = w.takeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].rfind("error:ファイル \"" + path("folder.nuk") + "\" を開けません。", 0), 0u)
      << boxes[0];
  // A device never ends; it is refused before anything is read.
#ifdef _WIN32
  w.open("NUL");
  EXPECT_EQ(w.takeBoxes(), std::vector<std::string>{
                               "error:'NUL' はデータファイルではありません (通常のファイルではありません)."});
#else
  w.open("/dev/zero");
  EXPECT_EQ(w.takeBoxes(), std::vector<std::string>{
                               "error:'zero' はデータファイルではありません (通常のファイルではありません)."});
#endif
  EXPECT_EQ(w.fileName(), "*.nuk");
}

TEST_F(FileCommands, TextAfterCode26IsNotRead) {
  w.click("Panel3");
  // The bytes FF FE make a file unreadable when they stand in its first line, as the table above
  // shows. Here they follow code 26, which ends the text, so the file opens normally.
  WriteBytes(dir / "z.nuk", StripFileOfAFreshSheet() + "\x1a\xff\xfe more");
  w.open(path("z.nuk"));
  EXPECT_TRUE(w.takeBoxes().empty());
  EXPECT_EQ(w.fileName(), path("z.nuk"));
}

TEST_F(FileCommands, NewResetsTheStripSheetAsItsTableSays) {
  Window fresh;
  fresh.click("Panel3");
  w.stripSteps(false, true);
  w.type("Edit43", "364");
  const Color stirrupVerdict = w.c("Panel214").fontColor();
  w.saveAs(path("a.nuk"));
  w.newSheet();
  EXPECT_TRUE(w.takeBoxes().empty());
  EXPECT_EQ(w.text("Edit9"), "19667");
  EXPECT_EQ(w.text("Edit18"), "19667");
  EXPECT_EQ(w.c("ComboBox4").index(), -1);
  EXPECT_EQ(w.text("ComboBox4"), "D10");
  EXPECT_EQ(w.c("Panel214").fontColor(), stirrupVerdict);
  EXPECT_EQ(w.c("Panel15").fontColor(), kBlack);
  EXPECT_EQ(w.text("Edit43"), "364");  // torsion inputs stay while the switch is off
  EXPECT_EQ(w.fileName(), "*.nuk");    // the new sheet has no file
  // Apart from these, New leaves the sheet as it starts.
  auto changed = Changed(fresh.snapshot(), w.snapshot());
  for (const char* image : {"Image3", "Image4"}) changed.erase(image);
  // (Step ③ in the ordinary layout never touched the torsion rows.)
  EXPECT_EQ(changed, (std::set<std::string>{"Edit43", "Panel15", "Panel28",
                                            "Panel55", "Panel57", "Panel69", "Panel214"}));
}

TEST_F(FileCommands, NewOnTheEccentricSheetResetsTheTorsionRows) {
  Window fresh;
  fresh.click("Panel3");
  fresh.check("CheckBox5", true);
  w.stripSteps(true, false);
  ASSERT_EQ(w.text("Label84"), "(          /          ) + (          /          ) ≦1 → OK");
  w.newSheet();
  EXPECT_TRUE(w.c("CheckBox5").checked());
  EXPECT_EQ(w.m().eccentricMode, "1");
  EXPECT_EQ(w.c("TForm1").height(), 711);
  for (const char* name : {"Edit43", "Edit45", "Edit46", "Edit47"})
    EXPECT_EQ(w.text(name), "") << name;
  auto changed = Changed(fresh.snapshot(), w.snapshot());
  for (const char* image : {"Image3", "Image4"}) changed.erase(image);
  EXPECT_EQ(changed, (std::set<std::string>{"Panel15", "Panel28", "Panel55",
                                            "Panel57", "Panel69"}));
}

TEST_F(FileCommands, NewResetsTheMatSheetAsItsTableSays) {
  Window fresh;
  fresh.click("Panel210");
  w.matSteps(2, true);
  w.newSheet();
  EXPECT_TRUE(w.takeBoxes().empty());
  EXPECT_EQ(w.text("ComboBox6"), "四辺固定");
  EXPECT_EQ(w.c("ComboBox6").index(), -1);
  EXPECT_TRUE(w.c("Panel183").visible());  // the block shown stays shown
  EXPECT_FALSE(w.c("CheckBox3").checked());
  EXPECT_TRUE(w.c("ComboBox7").enabled());  // unchecking ran the toggle
  EXPECT_FALSE(w.c("ComboBox10").enabled());
  EXPECT_EQ(w.text("Label49"),
            "M中=1/8 ×           ×         ×           =             Nm  ju=7/8×(        -        "
            "-        /2)=           cm");
  auto changed = Changed(fresh.snapshot(), w.snapshot());
  for (const char* image : {"Image3", "Image4"}) changed.erase(image);
  // Step ①'s cells and B' are no part of New; the verdicts turn black; the
  // stirrup selector gets "D10", which is none of its items.
  EXPECT_EQ(changed,
            (std::set<std::string>{"Label49",  "ComboBox6", "ComboBox10",
                                   "Panel86",  "Panel183", "Edit44",   "Panel75",   "Panel76",
                                   "Panel77",  "Panel78",  "Panel79",  "Panel80",   "Panel81",
                                   "Panel82",  "Panel83",  "Panel98",  "Panel123",  "Panel122",
                                   "Panel130", "Panel216", "Panel154", "Panel156",  "Panel168"}));
}

// Save keeps what the file system promised: a read-only file is refused before
// anything is written, and the refusal offers Save As; a file of another user too.
TEST_F(FileCommands, AReadOnlyFileIsRefusedAndSaveAsIsOffered) {
  w.click("Panel3");
  w.saveAs(path("ro.nuk"));
  const std::string old = ReadBytes(dir / "ro.nuk");
  std::filesystem::permissions(dir / "ro.nuk", std::filesystem::perms::owner_read |
                                                   std::filesystem::perms::group_read);
  w.type("Edit34", "changed");
  w.desk.answer = false;  // no Save As
  w.save();
  auto boxes = w.takeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "question:ファイル \"" + path("ro.nuk") +
                          "\" は保存されませんでした。読み取り専用のファイルです "
                          "(元のファイルはそのまま残っています).\n名前を付けて保存しますか？");
  EXPECT_EQ(ReadBytes(dir / "ro.nuk"), old);
  EXPECT_TRUE(w.form->modified(DataKind::Strip));
  // Yes: the save dialog, and the sheet goes to the new name.
  w.desk.answer = true;
  w.desk.answers.push_back(path("copy"));
  w.save();
  w.takeBoxes();
  EXPECT_EQ(w.fileName(), path("copy.nuk"));
  EXPECT_FALSE(w.form->modified(DataKind::Strip));
  EXPECT_EQ(ReadBytes(dir / "ro.nuk"), old);
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"copy.nuk", "ro.nuk"}));
}

// What Save writes, Open reads back to the same sheet; what it cannot write so is
// refused before the file changes, the field named.
TEST_F(FileCommands, WhatSaveWritesOpenReadsBackOrSaveRefuses) {
  w.click("Panel3");
  w.saveAs(path("k.nuk"));
  const std::string old = ReadBytes(dir / "k.nuk");
  const struct {
    const char* what;
    std::string title;
    std::string box;  // empty: saved and read back
  } kCases[] = {
      {"Hangul and Latin", "한국 Café",
       "1 行目 (タイトル) の「한」はシフトJIS (コードページ 932) にない文字です"},
      {"Latin only", "Café", "1 行目 (タイトル) の「é」はシフトJIS"},
      {"a title of quotes", std::string(32767, '"'), ""},
      {"code page 932 beyond JIS X 0208", "髙橋邸 ～ ①", ""},
      {"a long field that fits", std::string(30000, 'x'), ""},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.what);
    w.type("Edit34", k.title);
    w.save();
    const auto boxes = w.takeBoxes();
    if (k.box.empty()) {
      EXPECT_TRUE(boxes.empty()) << boxes[0];
      Window v;
      v.open(path("k.nuk"));
      EXPECT_TRUE(v.takeBoxes().empty());
      EXPECT_EQ(v.text("Edit34"), k.title);
      EXPECT_EQ(StripFileLines(v.m(), SaveCommand::Save), StripFileLines(w.m(), SaveCommand::Save));
      continue;
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(k.box), std::string::npos) << boxes[0];
    EXPECT_EQ(ReadBytes(dir / "k.nuk"), old);
    EXPECT_TRUE(w.form->modified(DataKind::Strip));
  }
  // A field of a comma line is quoted, its quotes doubled: past what Open takes.
  w.type("Edit34", "");
  w.type("Edit43", std::string(32767, '"'));
  w.save();
  const auto boxes = w.takeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("91 行目 (Panel67 Edit43 Edit45 Edit46 Edit47) が長すぎます (64 KiB まで)"),
            std::string::npos)
      << boxes[0];
}

#ifndef _WIN32  // links need privileges there, and paths end at 260 characters
TEST_F(FileCommands, ASymlinkChainIsFollowedToItsEnd) {
  w.click("Panel3");
  w.saveAs(path("real.nuk"));
  namespace fs = std::filesystem;
  fs::create_directory(dir / "sub");
  fs::rename(dir / "real.nuk", dir / "sub" / "real.nuk");
  fs::create_symlink("sub/real.nuk", dir / "middle.nuk");
  fs::create_symlink("middle.nuk", dir / "first.nuk");
  w.open(path("first.nuk"));
  w.type("Edit34", "through two links");
  w.save();
  EXPECT_TRUE(w.takeBoxes().empty());
  EXPECT_TRUE(fs::is_symlink(dir / "first.nuk"));
  EXPECT_TRUE(fs::is_symlink(dir / "middle.nuk"));
  EXPECT_EQ(ReadBytes(dir / "sub" / "real.nuk"), FileBytes(StripFileLines(w.m(), SaveCommand::Save)));
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"first.nuk", "middle.nuk", "sub"}));
}

TEST_F(FileCommands, ANameNearTheLimitSavesAndOpens) {
  // 251 bytes and the extension: the temporary name is short, so the file saves.
  const std::string name = std::string(251, 'n') + ".nuk";
  w.click("Panel3");
  w.type("Edit34", "long name");
  w.saveAs(path(name));
  EXPECT_TRUE(w.takeBoxes().empty());
  Window v;
  v.open(path(name));
  EXPECT_TRUE(v.takeBoxes().empty());
  EXPECT_EQ(v.text("Edit34"), "long name");
  EXPECT_EQ(dir.names(), std::vector<std::string>{name});
  // One byte more than the system takes: the reason in Japanese.
  w.saveAs(path(std::string(252, 'n') + ".nuk"));
  const auto boxes = w.takeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("ファイル名が長すぎます"), std::string::npos) << boxes[0];
}
#endif

TEST_F(FileCommands, AForeignExtensionGetsTheSheetsOwn) {
  const struct {
    const char* sheet;
    const char* typed;
    const char* saved;
  } kCases[] = {
      {"Panel3", "plan.txt", "plan.txt.nuk"},
      {"Panel3", "x.bek", "x.bek.nuk"},
      {"Panel3", "y.NUK", "y.NUK"},
      {"Panel210", "x.nuk", "x.nuk.bek"},
      {"Panel210", "m.txt", "m.txt"},  // Open reads any other name as a mat file
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.typed);
    Window a;
    a.click(k.sheet);
    a.type(std::string(k.sheet) == "Panel3" ? "Edit34" : "Edit41", k.typed);
    a.saveAs(path(k.typed));
    EXPECT_EQ(a.fileName(), path(k.saved));
    Window v;
    v.open(path(k.saved));
    EXPECT_TRUE(v.takeBoxes().empty());
    EXPECT_EQ(v.text(std::string(k.sheet) == "Panel3" ? "Edit34" : "Edit41"), k.typed);
  }
}

}  // namespace
}  // namespace fundolo::test
