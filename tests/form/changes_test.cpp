// Unsaved changes through the form: the save question appears exactly when the
// sheet a command would drop has changes, for every way of leaving; each answer
// does what it says; the title; Save As's overwrite question; restoring a
// recovery copy that a killed program left.
#include "form/changes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>

#include "asking_save.h"
#include "desk.h"
#include "files/strip_file.h"
#include "files/temp_dir.h"
#include "files/text_file.h"
#include "form/file_state.h"
#include "platform/platform.h"
#include "form/form.h"
#include "form/recovery.h"

namespace fundolo::test {
namespace {

using fundolo::testing::ReadBytes;
using fundolo::testing::TempDir;

// The expected questions are compared as whole strings, so they also tell which sheet asked: this
// one is the strip sheet's, the next the mat sheet's.
constexpr const char* kStripQuestion = "布基礎に保存されていない変更があります。保存しますか？";
constexpr const char* kMatQuestion = "べた基礎に保存されていない変更があります。保存しますか？";

using AskingDesk = AskingSave<Desk>;

// The store keeps no recovery copies on Windows yet.
#ifdef _WIN32
#define SKIP_WITHOUT_RECOVERY_COPIES() GTEST_SKIP() << "no recovery copies on this system"
#else
#define SKIP_WITHOUT_RECOVERY_COPIES() static_cast<void>(0)
#endif

// The store keeps no recovery copies on Windows yet.
#ifdef _WIN32
#define SKIP_WITHOUT_RECOVERY_COPIES() GTEST_SKIP() << "no recovery copies on this system"
#else
#define SKIP_WITHOUT_RECOVERY_COPIES() static_cast<void>(0)
#endif

// Gives each test a blank form on its own desk, and a folder with a saved strip file and mat file
// whose titles both read 既存. A test queues the replies on the desk first, then drives the form,
// then looks at what the desk recorded.
class ChangesTest : public ::testing::Test {
 protected:
  ChangesTest() : form(std::make_unique<Form>(desk, desk)) {
    form->FormCreate();
    // A strip and a mat file to open, written by a window of their own.
    AskingDesk other;
    // A separate form and desk write the files, so the fixture's own desk starts with no dialogs
    // or questions recorded and its form with no file named.
    Form writer(other, other);
    writer.FormCreate();
    writer.click("Panel3");
    writer.type("Edit34", "既存");
    // The name the next file dialog returns. Save As writes the sheet that is shown, which is why
    // the mat panel is clicked before the second save.
    other.answers = {stripFile()};
    writer.runAction("SaveAsAction");
    writer.click("Panel201");
    writer.type("Edit41", "既存");
    other.answers = {matFile()};
    writer.runAction("SaveAsAction");
  }
  std::string stripFile() const { return (dir / "old.nuk").string(); }
  std::string matFile() const { return (dir / "old.bek").string(); }
  // A failed ASSERT here leaves only this helper, not the calling test; the test is still marked
  // as failed.
  void type(const char* name, const char* text) {
    ASSERT_EQ(form->type(name, text), EventError::None);
  }

  // The order matters: members are built from the top and destroyed from the bottom. The form is
  // handed the desk, so the desk must exist before it and outlive it, and the folder goes last.
  TempDir dir;
  AskingDesk desk;
  std::unique_ptr<Form> form;
};

// New drops the sheet that is shown, an Open drops the sheet of the opened file's kind, and Exit
// and Close drop both sheets.
enum class Leave { New, OpenStrip, OpenMat, Exit, Close };

// What is changed before leaving, which sheet is shown at that moment, how the form is left, and
// the questions expected, in order.
struct LeaveCase {
  const char* name;
  bool stripChanged, matChanged;
  bool matShown;
  Leave how;
  std::vector<std::string> asked;
};

// Each way of leaving with 保存しない to every question: which questions come.
TEST_F(ChangesTest, TheQuestionComesExactlyWhenTheDroppedSheetHasChanges) {
  // The rows with both sheets changed separate the rules: opening a strip file from the mat sheet
  // asks about the strip alone, while Exit and Close ask about the strip first and then the mat,
  // whichever is shown.
  const LeaveCase cases[] = {
      {"new, nothing typed", false, false, false, Leave::New, {}},
      {"new, strip typed", true, false, false, Leave::New, {kStripQuestion}},
      {"new on strip, only mat typed", false, true, false, Leave::New, {}},
      {"new on mat, mat typed", false, true, true, Leave::New, {kMatQuestion}},
      {"open strip, nothing typed", false, false, false, Leave::OpenStrip, {}},
      {"open strip, strip typed", true, false, false, Leave::OpenStrip, {kStripQuestion}},
      {"open strip from mat sheet, strip typed",
       true,
       true,
       true,
       Leave::OpenStrip,
       {kStripQuestion}},
      {"open mat, only strip typed", true, false, false, Leave::OpenMat, {}},
      {"open mat, mat typed", false, true, false, Leave::OpenMat, {kMatQuestion}},
      {"exit, nothing typed", false, false, false, Leave::Exit, {}},
      {"exit, mat typed", false, true, false, Leave::Exit, {kMatQuestion}},
      {"exit, both typed", true, true, true, Leave::Exit, {kStripQuestion, kMatQuestion}},
      {"close, nothing typed", false, false, false, Leave::Close, {}},
      {"close, strip typed", true, false, true, Leave::Close, {kStripQuestion}},
      {"close, both typed", true, true, false, Leave::Close, {kStripQuestion, kMatQuestion}},
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new desk and form for each row, so no edit, queued answer or recorded question carries
    // over.
    AskingDesk d;
    Form f(d, d);
    f.FormCreate();
    // Every row visits both sheets, changed or not, so the modified checks below also show that
    // moving between sheets is not a change. The last click returns to the mat sheet when the row
    // wants it shown.
    f.click("Panel210");
    if (c.matChanged) f.type("Edit41", "別棟");
    f.click("Panel3");
    if (c.stripChanged) f.type("Edit34", "母屋");
    if (c.matShown) f.click("Panel210");
    EXPECT_EQ(f.modified(DataKind::Strip), c.stripChanged);
    EXPECT_EQ(f.modified(DataKind::Mat), c.matChanged);
    // More answers than the two questions a row can expect, so a surplus question still gets
    // Discard and shows up in the comparison of questions.
    for (int i = 0; i < 4; ++i) d.saveAnswers.push_back(SaveAnswer::Discard);
    d.answer = true;  // to the exit question, where it comes
    bool closes = false;
    switch (c.how) {
      case Leave::New:
        f.runAction("NewAction");
        // After Discard the shown sheet's title must be empty, whether or not it was typed.
        EXPECT_EQ(f.model.text(c.matShown ? "Edit41" : "Edit34"), "");
        break;
      case Leave::OpenStrip:
      case Leave::OpenMat:
        d.answers = {c.how == Leave::OpenStrip ? stripFile() : matFile()};
        f.runAction("OpenAction");
        EXPECT_EQ(f.model.text(c.how == Leave::OpenStrip ? "Edit34" : "Edit41"), "既存");
        // Opening sets a new clean state: the discarded edits must not leave the sheet marked as
        // changed.
        EXPECT_FALSE(f.modified(c.how == Leave::OpenStrip ? DataKind::Strip : DataKind::Mat));
        break;
      case Leave::Exit:
        f.runAction("ExAction");
        closes = d.closed;
        EXPECT_TRUE(closes);
        break;
      case Leave::Close:
        closes = f.FormCloseQuery();
        EXPECT_TRUE(closes);
        break;
    }
    EXPECT_EQ(d.questions, c.asked);
    // 終了 asks its own question only when there is nothing to save.
    const bool exitQuestion =
        !d.boxes.empty() && d.boxes.back().text == "本当に終了してもよろしいですか？";
    // Where a save question came, it takes the place of the exit question; closing the window
    // never brings the exit question.
    EXPECT_EQ(exitQuestion, c.how == Leave::Exit && c.asked.empty());
  }
}

// No save answer is queued for the first four attempts: the test relies on the desk treating an
// unanswered save question as a cancel.
TEST_F(ChangesTest, CancelStopsEveryWayOfLeaving) {
  form->click("Panel3");
  type("Edit34", "母屋");
  form->runAction("NewAction");
  EXPECT_EQ(form->model.text("Edit34"), "母屋");
  desk.answers = {stripFile()};
  form->runAction("OpenAction");
  EXPECT_EQ(form->model.text("Edit34"), "母屋");
  // Still the pattern of a strip sheet without a file, so the queued name was not taken over.
  EXPECT_EQ(form->fileState->currentFileName, "*.nuk");
  // Would say yes to the exit question, so the desk staying open is due to the cancelled save
  // question alone.
  desk.answer = true;
  form->runAction("ExAction");
  EXPECT_FALSE(desk.closed);
  EXPECT_FALSE(form->FormCloseQuery());
  // One question each for New, Open, Exit and the close query.
  EXPECT_EQ(desk.questions.size(), 4u);
  EXPECT_TRUE(form->modified(DataKind::Strip));
  // キャンセル at the second question of two stops as well.
  form->click("Panel210");
  type("Edit41", "別棟");
  desk.questions.clear();
  // Discard answers for the strip, Cancel for the mat; one cancel is enough to keep the window
  // open.
  desk.saveAnswers = {SaveAnswer::Discard, SaveAnswer::Cancel};
  EXPECT_FALSE(form->FormCloseQuery());
  EXPECT_EQ(desk.questions, (std::vector<std::string>{kStripQuestion, kMatQuestion}));
}

TEST_F(ChangesTest, SaveWithoutAFileAsksForANameAndStopsWhenThatIsCancelled) {
  form->click("Panel3");
  type("Edit34", "母屋");
  desk.saveAnswers = {SaveAnswer::Save};
  form->runAction("NewAction");  // the save dialog is cancelled
  ASSERT_EQ(desk.saveDialogs.size(), 1u);
  EXPECT_EQ(desk.saveDialogs[0].fileName, "*.nuk");
  EXPECT_EQ(form->model.text("Edit34"), "母屋");
  EXPECT_TRUE(form->modified(DataKind::Strip));

  const std::string path = (dir / "new.nuk").string();
  desk.saveAnswers = {SaveAnswer::Save};
  desk.answers = {path};
  form->runAction("NewAction");
  EXPECT_EQ(form->model.text("Edit34"), "");
  EXPECT_FALSE(form->modified(DataKind::Strip));
  EXPECT_EQ(form->fileState->currentFileName, "*.nuk");  // saved, then New: no file
  // What was saved is the sheet as typed: it opens again with the title.
  form->runAction("NewAction");
  desk.answers = {path};
  form->runAction("OpenAction");
  EXPECT_EQ(form->model.text("Edit34"), "母屋");
  EXPECT_EQ(desk.questions.size(), 2u);  // New and Open on a clean sheet asked nothing
}

// The strip sheet has a file and is hidden; the mat sheet has none and is shown. Saving both on
// close must use each sheet's own file name, not that of the shown one.
TEST_F(ChangesTest, SaveOfTheSheetNotShownGoesToItsOwnFile) {
  desk.answers = {stripFile()};
  form->runAction("OpenAction");
  type("Edit1", "50");
  form->click("Panel210");
  type("Edit41", "別棟");
  const std::string matPath = (dir / "m.bek").string();
  desk.saveAnswers = {SaveAnswer::Save, SaveAnswer::Save};
  desk.answers = {matPath};  // the mat sheet has no file yet: its dialog
  EXPECT_TRUE(form->FormCloseQuery());
  EXPECT_FALSE(form->modified(DataKind::Strip));
  EXPECT_FALSE(form->modified(DataKind::Mat));
  // One dialog for two saves: the strip went straight to the file it was opened from.
  ASSERT_EQ(desk.saveDialogs.size(), 1u);
  EXPECT_EQ(desk.saveDialogs[0].fileName, "*.bek");
  EXPECT_EQ(form->fileState->currentFileName, matPath);

  AskingDesk d;
  // A second form reads the files back, so the values can come only from disk.
  Form reader(d, d);
  reader.FormCreate();
  d.answers = {stripFile()};
  reader.runAction("OpenAction");
  EXPECT_EQ(reader.model.text("Edit1"), "50");
  EXPECT_EQ(reader.model.text("Edit34"), "既存");
  d.answers = {matPath};
  reader.runAction("OpenAction");
  EXPECT_EQ(reader.model.text("Edit41"), "別棟");
}

TEST_F(ChangesTest, AFailedSaveStopsWithItsErrorBox) {
  form->click("Panel3");
  type("Edit34", "母屋");
  desk.saveAnswers = {SaveAnswer::Save};
  // The missing folder makes the write fail after a name was chosen. New must treat that like a
  // cancel and leave the sheet as it was.
  desk.answers = {(dir / "no-such-folder" / "x.nuk").string()};
  form->runAction("NewAction");
  EXPECT_EQ(form->model.text("Edit34"), "母屋");
  ASSERT_FALSE(desk.boxes.empty());
  EXPECT_EQ(desk.boxes.back().icon, MessageIcon::Error);
  EXPECT_TRUE(form->modified(DataKind::Strip));
}

TEST_F(ChangesTest, AStepAndACheckBoxAreChangesAndTypingBackIsNone) {
  desk.answers = {stripFile()};
  form->runAction("OpenAction");
  EXPECT_FALSE(form->modified(DataKind::Strip));
  type("Edit34", "別");
  EXPECT_TRUE(form->modified(DataKind::Strip));
  // The opened text typed again makes the sheet unmodified without a save, so being changed
  // depends on the contents and not on whether something was typed.
  type("Edit34", "既存");
  EXPECT_FALSE(form->modified(DataKind::Strip));
  // The first row spells out std::pair to fix the element type; a list of bare braces would give
  // the compiler nothing to deduce it from.
  for (auto [name, text] : {std::pair{"Edit1", "50"},
                            {"Edit2", "1000"},
                            {"Edit3", "45"},
                            {"Edit4", "30"},
                            {"Edit5", "24"},
                            {"Edit6", "15"},
                            {"Edit15", "15"}})
    type(name, text);
  // Saves the typed input first, so the change seen after the step comes from the cells it writes
  // and not from the typing.
  form->runAction("SaveAction");
  EXPECT_FALSE(form->modified(DataKind::Strip));
  form->click("Button3");  // step ① writes its cells
  EXPECT_TRUE(form->modified(DataKind::Strip));
  EXPECT_FALSE(form->modified(DataKind::Mat));
  form->runAction("SaveAction");
  EXPECT_FALSE(form->modified(DataKind::Strip));
  form->check("CheckBox5", true);
  EXPECT_TRUE(form->modified(DataKind::Strip));
}

TEST_F(ChangesTest, TheTitleNamesTheShownSheetsFileWithAStarForChanges) {
  EXPECT_EQ(form->windowTitle(), "Fundolo");  // the start screen
  form->click("Panel3");
  EXPECT_EQ(form->windowTitle(), "無題 - Fundolo");
  type("Edit34", "x");
  EXPECT_EQ(form->windowTitle(), "*無題 - Fundolo");  // no file named yet
  // The name as the program holds names, UTF-8 on every system.
  desk.answers = {PathToUtf8(dir.path() / PathFromUtf8("山田邸.nuk"))};
  form->runAction("SaveAsAction");
  EXPECT_EQ(form->windowTitle(), "山田邸.nuk - Fundolo");
  type("Edit34", "y");
  EXPECT_EQ(form->windowTitle(), "*山田邸.nuk - Fundolo");
  form->click("Panel201");  // the mat sheet has no file of its own
  EXPECT_EQ(form->windowTitle(), "無題 - Fundolo");
  desk.answers = {matFile()};
  form->runAction("OpenAction");
  EXPECT_EQ(form->windowTitle(), "old.bek - Fundolo");
  form->click("Panel204");
  EXPECT_EQ(form->windowTitle(), "*山田邸.nuk - Fundolo");
  desk.saveAnswers = {SaveAnswer::Discard};
  form->runAction("NewAction");  // New leaves the sheet without a file
  EXPECT_EQ(form->windowTitle(), "無題 - Fundolo");
  type("Edit34", "z");
  EXPECT_EQ(form->windowTitle(), "*無題 - Fundolo");
  // Save asks for a name, as for a sheet never saved, and the file stays as saved.
  const std::string saved = fundolo::testing::ReadBytes(dir.path() / PathFromUtf8("山田邸.nuk"));
  desk.answers.clear();
  const std::size_t dialogs = desk.saveDialogs.size();
  form->runAction("SaveAction");
  ASSERT_EQ(desk.saveDialogs.size(), dialogs + 1);
  EXPECT_EQ(desk.saveDialogs.back().fileName, "*.nuk");
  EXPECT_EQ(fundolo::testing::ReadBytes(dir.path() / PathFromUtf8("山田邸.nuk")), saved);
  EXPECT_EQ(form->windowTitle(), "*無題 - Fundolo");
}

// The dialog is always told to confirm, and is also given the sheet's own file, the one it may
// replace without asking. That is empty until the first save, then a.nuk.
TEST_F(ChangesTest, SaveAsAsksBeforeReplacingAnotherFileButNotItsOwn) {
  form->click("Panel3");
  desk.answers = {(dir / "a.nuk").string()};
  form->runAction("SaveAsAction");
  ASSERT_EQ(desk.saveDialogs.size(), 1u);
  EXPECT_TRUE(desk.saveDialogs[0].confirmOverwrite);
  EXPECT_EQ(desk.saveDialogs[0].ownFile, "");
  // No name is queued this time; only the request that reached the dialog matters.
  form->runAction("SaveAsAction");
  ASSERT_EQ(desk.saveDialogs.size(), 2u);
  EXPECT_TRUE(desk.saveDialogs[1].confirmOverwrite);
  EXPECT_EQ(desk.saveDialogs[1].ownFile, (dir / "a.nuk").string());
}

TEST_F(ChangesTest, ALeftOverCopyIsRestoredAsOpenWouldButStaysUnsaved) {
  SKIP_WITHOUT_RECOVERY_COPIES();
  const std::filesystem::path folder = dir / "state";
  {
    // The program that was killed: its store goes without finish(), as in a crash.
    AskingDesk d;
    Form killed(d, d);
    killed.FormCreate();
    killed.keepRecoveryCopies(std::make_unique<RecoveryStore>(folder));
    d.answers = {stripFile()};
    killed.runAction("OpenAction");
    killed.type("Edit34", "書きかけ");
    killed.check("CheckBox5", true);
    killed.click("Panel201");
    killed.type("Edit41", "離れ");
    killed.updateRecoveryCopies();
    d.answers = {(dir / "typed.bek").string()};
    killed.runAction("SaveAsAction");  // the mat sheet is saved: its copy goes
    killed.click("Panel204");
    killed.updateRecoveryCopies();
    // The expected file: the sheet as typed, as Save writes it.
    WriteStripFile(killed.model, dir / "typed.nuk", SaveCommand::Save);
  }
  const std::string typed = ReadBytes(dir / "typed.nuk");

  // The copy's time, as the question gives it, whatever the time zone.
  const std::filesystem::path copy = [&] {
    for (const auto& e : std::filesystem::directory_iterator(folder))
      if (e.path().extension() == ".nuk") return e.path();
    return std::filesystem::path();
  }();
  ASSERT_FALSE(copy.empty());
  const std::chrono::sys_seconds noon =
      std::chrono::sys_days{std::chrono::year{2027} / 1 / 4} + std::chrono::hours{12};
  std::filesystem::last_write_time(copy, std::chrono::file_clock::from_sys(noon));
  const std::tm t = platform::LocalTime(std::chrono::system_clock::to_time_t(noon));
  char when[40];
  std::snprintf(when, sizeof when, "%04d/%02d/%02d %d:%02d", t.tm_year + 1900, t.tm_mon + 1,
                t.tm_mday, t.tm_hour, t.tm_min);

  form->keepRecoveryCopies(std::make_unique<RecoveryStore>(folder));
  desk.answer = true;
  form->offerRecovery();
  ASSERT_FALSE(desk.boxes.empty());
  EXPECT_EQ(desk.boxes[0].text, "前回保存されずに終了した計算があります。復元しますか？\n布基礎「old.nuk」 " +
                                    std::string(when) + " のコピー");
  EXPECT_EQ(desk.boxes[0].icon, MessageIcon::Question);
  EXPECT_EQ(form->model.text("Edit34"), "書きかけ");
  EXPECT_TRUE(form->model["CheckBox5"].checked());
  EXPECT_TRUE(form->model["Panel1"].visible());
  EXPECT_TRUE(form->modified(DataKind::Strip));
  EXPECT_FALSE(form->modified(DataKind::Mat));  // saved before the kill: no copy
  EXPECT_EQ(form->fileState->currentFileName, stripFile());
  EXPECT_EQ(form->windowTitle(), "*old.nuk - Fundolo");
  // Saved, it goes to the file it was opened from, as what was typed.
  form->runAction("SaveAction");
  EXPECT_TRUE(desk.saveDialogs.empty());
  EXPECT_FALSE(form->modified(DataKind::Strip));
  EXPECT_EQ(ReadBytes(stripFile()), typed);
}

// Answering no must delete the copies, not just skip them. A third form over the same folder shows
// it: it has no box to bring up.
TEST_F(ChangesTest, ADeclinedOfferRemovesTheCopiesAndChangesNothing) {
  SKIP_WITHOUT_RECOVERY_COPIES();
  const std::filesystem::path folder = dir / "state";
  {
    AskingDesk d;
    Form killed(d, d);
    killed.FormCreate();
    killed.keepRecoveryCopies(std::make_unique<RecoveryStore>(folder));
    killed.click("Panel3");
    killed.type("Edit34", "捨てる");
    killed.updateRecoveryCopies();
  }
  form->keepRecoveryCopies(std::make_unique<RecoveryStore>(folder));
  desk.answer = false;
  form->offerRecovery();
  // Only the question itself; declining brings up no second box.
  EXPECT_EQ(desk.boxes.size(), 1u);
  EXPECT_EQ(form->model.text("Edit34"), "");
  EXPECT_FALSE(form->modified(DataKind::Strip));
  // Nothing is offered again.
  AskingDesk d;
  Form later(d, d);
  later.FormCreate();
  later.keepRecoveryCopies(std::make_unique<RecoveryStore>(folder));
  later.offerRecovery();
  EXPECT_TRUE(d.boxes.empty());
}

// A store that cannot be written (here its folder is a file) keeps no copies: the
// form knows, and the question at the close says that the changes exist nowhere
// else.
TEST_F(ChangesTest, WithoutACopyTheCloseQuestionSaysSo) {
  fundolo::testing::WriteBytes(dir / "state", "a file where the folder would be");
  form->keepRecoveryCopies(std::make_unique<RecoveryStore>(dir / "state"));
  form->click("Panel3");
  form->updateRecoveryCopies();
  EXPECT_FALSE(form->changes->recoveryFailed);  // nothing to keep yet
  type("Edit34", "母屋");
  form->updateRecoveryCopies();
  EXPECT_TRUE(form->changes->recoveryFailed);
  desk.saveAnswers = {SaveAnswer::Cancel};
  EXPECT_FALSE(form->FormCloseQuery());
  ASSERT_EQ(desk.questions.size(), 1u);
  EXPECT_EQ(desk.questions[0],
            "布基礎に保存されていない変更があります。保存しますか？\n"
            "(復元用のコピーを保存できていないため、保存しないと変更は失われます)");
}

TEST_F(ChangesTest, ACopyThatCannotBeReadIsReportedAndKeptForALaterStart) {
  SKIP_WITHOUT_RECOVERY_COPIES();
  const std::filesystem::path folder = dir / "state";
  std::filesystem::path copy;
  {
    RecoveryStore killed(folder);
    killed.write(DataKind::Strip, {"x"}, "");
    copy = killed.copyPath(DataKind::Strip);
  }
  fundolo::testing::WriteBytes(copy, std::string("\0binary", 7));
  form->keepRecoveryCopies(std::make_unique<RecoveryStore>(folder));
  desk.answer = true;
  form->offerRecovery();
  // The reason, then where the copy is kept.
  ASSERT_EQ(desk.boxes.size(), 3u);
  EXPECT_EQ(desk.boxes[1].icon, MessageIcon::Error);
  EXPECT_EQ(desk.boxes[2].text, "布基礎の復元用のコピーは読めませんでした。コピーは " +
                                    fundolo::PathToUtf8(copy) + " に残してあります");
  EXPECT_FALSE(form->modified(DataKind::Strip));
  EXPECT_TRUE(std::filesystem::exists(copy));
  // Offered again by the next start, where it can be declined.
  AskingDesk d;
  Form later(d, d);
  later.FormCreate();
  later.keepRecoveryCopies(std::make_unique<RecoveryStore>(folder));
  later.offerRecovery();
  ASSERT_EQ(d.boxes.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(copy));
}

TEST_F(ChangesTest, CopiesFollowTheChangesAndGoWithSaveNewDiscardAndANormalEnd) {
  SKIP_WITHOUT_RECOVERY_COPIES();
  const std::filesystem::path folder = dir / "state";
  form->keepRecoveryCopies(std::make_unique<RecoveryStore>(folder));
  // Refers to the store that the form owns, so it must not be used once the form lets go of it.
  // After finishRecovery the test looks only at the folder.
  RecoveryStore& store = *form->changes->recovery;
  ASSERT_TRUE(store.ok());
  form->click("Panel3");
  // An update with no changes must not write a copy; has() is checked for both kinds so that one
  // sheet's copy is not taken for the other's.
  form->updateRecoveryCopies();
  EXPECT_FALSE(store.has(DataKind::Strip));
  type("Edit34", "a");
  form->updateRecoveryCopies();
  EXPECT_TRUE(store.has(DataKind::Strip));
  EXPECT_FALSE(store.has(DataKind::Mat));
  type("Edit34", "");  // typed back: nothing to keep
  form->updateRecoveryCopies();
  EXPECT_FALSE(store.has(DataKind::Strip));
  // New, Save and 保存しない each remove the copy at once.
  type("Edit34", "a");
  form->updateRecoveryCopies();
  desk.saveAnswers = {SaveAnswer::Discard};
  // No update runs between the command and the check, so the command itself must have removed the
  // copy. The same holds for Save and Exit below.
  form->runAction("NewAction");
  EXPECT_FALSE(store.has(DataKind::Strip));
  type("Edit34", "b");
  form->updateRecoveryCopies();
  // The sheet has no file yet, so Save asks for a name as Save As would.
  desk.answers = {(dir / "b.nuk").string()};
  form->runAction("SaveAction");
  EXPECT_FALSE(store.has(DataKind::Strip));
  type("Edit34", "c");
  form->updateRecoveryCopies();
  desk.saveAnswers = {SaveAnswer::Discard};
  desk.answer = true;
  form->runAction("ExAction");
  EXPECT_TRUE(desk.closed);
  EXPECT_FALSE(store.has(DataKind::Strip));
  // The desk only records that it was closed, so the form can still be typed into. This makes a
  // mat change that is never saved.
  type("Edit41", "d");
  form->updateRecoveryCopies();
  // A normal end removes the copies even though the mat sheet still has changes. The folder itself
  // remains: is_empty would throw if it were gone.
  form->finishRecovery();
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

}  // namespace
}  // namespace fundolo::test
