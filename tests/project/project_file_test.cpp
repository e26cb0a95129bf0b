// The project file: what it keeps, what it refuses, where its lines are, and the
// summary of its lines against `fundolo-cli check` over the same files.
#include "project/project_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli/batch.h"
#include "files/text_file.h"
#include "project/project_summary.h"
#include "sheet/numbers.h"

namespace fundolo::project {
namespace {

namespace fs = std::filesystem;

// Sample sheets that ProjectFolder tests copy under names of their own, so that moving or breaking
// files leaves the originals alone; AgreesWithCheck reads them in place.
const fs::path kBatch = fs::path(FUNDOLO_TESTDATA) / "batch";

// Gives each test an empty folder of its own under the system's temporary directory, named after
// the test. Two runs of the same test at the same time would share that folder and delete each
// other's files.
class ProjectFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("fundolo-project-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what a run that ended before TearDown left behind; a folder that is not there is no
    // error for remove_all.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // `to` in UTF-8, as the tests write their names (Windows reads a narrow path in
  // its ANSI code page).
  fs::path copy(const std::string& name, const std::string& to) {
    const fs::path target = dir_ / PathFromUtf8(to);
    // copy_file makes no folders, so a target such as "house/べた/浴室.bek" needs its parents first;
    // folders already there are accepted.
    fs::create_directories(target.parent_path());
    // These overloads throw on failure, so a missing sample fails the test here and not later as a
    // puzzling line state.
    fs::copy_file(kBatch / name, target, fs::copy_options::overwrite_existing);
    return target;
  }
  fs::path dir_;
};

// A project with its fields set away from their defaults (One storey where an empty project has
// Two, a bearing where it has none), so a field lost on the way through JSON shows. The quotes in
// the designer force escaping, and the second line has a subfolder with a forward slash.
Project House() {
  Project p;
  p.name = "山田邸";
  p.address = "東京都世田谷区 1-2-3";
  p.designer = "山田 一級建築士事務所 \"設計\"";
  p.rules.storeys = Storeys::One;
  p.rules.frostDepth = 45;
  p.ground.bearing = 50;
  p.ground.survey = "山田邸.sws.csv";
  p.lines = {{"X1.nuk", "X1通り"}, {"べた/浴室.bek", "浴室のべた"}};
  p.document.title = "山田邸 基礎計算書";
  p.document.sortByName = true;
  return p;
}

// Writes a project, reads it back and compares the fields, then writes the result again.
TEST(ProjectJson, KeepsEverythingThroughItsText) {
  const Project p = House();
  const std::string text = ToJson(p);
  // These searches include the space after the colon, so they also fix how ToJson lays out its
  // text.
  EXPECT_NE(text.find("\"format\": \"fundolo-project\""), std::string::npos);
  EXPECT_NE(text.find("\"version\": 1"), std::string::npos);
  EXPECT_NE(text.find("山田邸"), std::string::npos) << "UTF-8 as it is, not escaped";
  const Project q = FromJson(text);
  EXPECT_EQ(q.name, p.name);
  EXPECT_EQ(q.address, p.address);
  EXPECT_EQ(q.designer, p.designer);
  EXPECT_EQ(q.rules.storeys, Storeys::One);
  EXPECT_EQ(q.rules.frostDepth, 45);
  EXPECT_EQ(q.ground.bearing, 50);
  EXPECT_EQ(q.ground.survey, p.ground.survey);
  ASSERT_EQ(q.lines.size(), 2u);
  EXPECT_EQ(q.lines[1].path, "べた/浴室.bek");
  EXPECT_EQ(q.lines[1].label, "浴室のべた");
  EXPECT_EQ(q.document.title, p.document.title);
  EXPECT_TRUE(q.document.sortByName);
  // Comparing the two texts catches differences in fields not compared above, such as the first
  // line. It cannot notice a field that ToJson never writes, which is why the fields are compared
  // as well.
  EXPECT_EQ(ToJson(q), text);

  // Nothing set: two storeys, no bearing, no survey, the default title.
  const Project empty = FromJson(R"({"format":"fundolo-project","version":1})");
  // Only format and version are required; each other part left out must fall back to its default
  // without an error.
  EXPECT_EQ(empty.rules.storeys, Storeys::Two);
  EXPECT_FALSE(empty.ground.bearing);
  EXPECT_TRUE(empty.lines.empty());
  EXPECT_EQ(empty.documentTitle(), "基礎計算書");
  EXPECT_EQ(House().documentTitle(), "山田邸 基礎計算書");
}

TEST(ProjectJson, LinesComeInTheirOrder) {
  // Orders 3, 1, 2, 2 must read as a, b1, b2, c: lines sort by "order", not by place in the array,
  // and the two with order 2 keep the sequence of the text, so the sort has to be stable.
  const Project p = FromJson(R"({"format":"fundolo-project","version":1,"lines":[
    {"order":3,"label":"c","path":"c.nuk"},{"order":1,"label":"a","path":"a.nuk"},
    {"order":2,"label":"b1","path":"b1.nuk"},{"order":2,"label":"b2","path":"b2.nuk"}]})");
  ASSERT_EQ(p.lines.size(), 4u);
  EXPECT_EQ(p.lines[0].label, "a");
  EXPECT_EQ(p.lines[1].label, "b1");
  EXPECT_EQ(p.lines[2].label, "b2");
  EXPECT_EQ(p.lines[3].label, "c");
}

TEST(ProjectJson, RefusesWhatItCannotReadWithAMessage) {
  // Each text is paired with a fragment its message must hold. They go from broken JSON through a
  // wrong format or version to wrong values inside the parts. Messages count lines from one, so
  // the entry at index 0 is "1 番目".
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"", "JSON が正しくありません"},
      {"{\"format\":\"fundolo-project\",", "JSON が正しくありません"},
      {"[1,2]", "物件ファイルではありません"},
      {R"({"format":"other","version":1})", "物件ファイルではありません"},
      {R"({"format":"fundolo-project"})", "版 (\"version\") がありません"},
      {R"({"format":"fundolo-project","version":"1"})", "\"version\" の形が違います"},
      {R"({"format":"fundolo-project","version":2})", "新しい版 (2)"},
      {R"({"format":"fundolo-project","version":1,"rules":{"storeys":3}})",
       "1 (平屋) か 2 (2階建て)"},
      {R"({"format":"fundolo-project","version":1,"ground":{"bearing":-5}})",
       "\"bearing\" が正しくありません"},
      {R"({"format":"fundolo-project","version":1,"house":{"name":7}})", "\"name\" の形が違います"},
      {R"({"format":"fundolo-project","version":1,"lines":{}})", "\"lines\" の形が違います"},
      {R"({"format":"fundolo-project","version":1,"lines":[{"label":"X1"}]})",
       "lines の 1 番目にファイル"},
      {R"({"format":"fundolo-project","version":1,"lines":[3]})", "lines の 1 番目の形が違います"},
      {R"({"format":"fundolo-project","version":1,"document":{"sort":"date"}})", "project か name"},
  };
  for (const auto& c : cases) {
    try {
      // Only ProjectError is caught below. An exception of another type, such as one from a JSON
      // parser, would leave the loop and fail the test, so FromJson has to turn such errors into
      // ProjectError.
      FromJson(c.text);
      ADD_FAILURE() << "read: " << c.text;
    } catch (const ProjectError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos)
          << c.text << " → " << e.what();
    }
  }
}

TEST_F(ProjectFolder, WrittenAtomicallyAndReadBackWithAByteOrderMark) {
  const fs::path file = dir_ / PathFromUtf8("山田邸.fundolo");
  // WriteProject gives a value that tests false on success and true on failure, hence the inverted
  // look of the assertions.
  ASSERT_FALSE(WriteProject(file, House()));
  EXPECT_EQ(ReadProject(file).name, "山田邸");
  // The project must be the folder's only entry after the write, so a temporary file under any
  // other name fails here.
  for (const auto& e : fs::directory_iterator(dir_))
    EXPECT_EQ(e.path().filename(), file.filename()) << "a temporary file was left";
  std::string bytes;
  ASSERT_FALSE(ReadFileBytes(file, bytes));
  // Puts the UTF-8 byte order mark before the same bytes. The unnamed stream closes at the end of
  // the statement, so the file is complete before ReadProject opens it.
  std::ofstream(file, std::ios::binary) << "\xEF\xBB\xBF" << bytes;
  EXPECT_EQ(ReadProject(file).lines.size(), 2u);

  // A project that cannot be written leaves the old one as it was.
  EXPECT_TRUE(WriteProject(dir_ / "none" / "x.fundolo", House()));
  try {
    ReadProject(dir_ / "missing.fundolo");
    ADD_FAILURE();
  } catch (const ProjectError& e) {
    // The message must name the file, so that the user can tell which project could not be read.
    EXPECT_NE(std::string(e.what()).find("missing.fundolo"), std::string::npos) << e.what();
  }
}

TEST_F(ProjectFolder, LinesAreKeptRelativeAndFollowTheProjectWhenMovedTogether) {
  const fs::path file = dir_ / "house" / PathFromUtf8("山田邸.fundolo");
  const fs::path x1 = copy("strip-ok.nuk", "house/X1.nuk");
  const fs::path bath = copy("mat-ok.bek", "house/べた/浴室.bek");
  const fs::path shared = copy("strip-ng.nuk", "shared/Y1.nuk");
  Project p;
  // AddLine returns nothing on success and a message on refusal. It takes the project's path as
  // the base for relative paths; the project file itself is not written until later in this test.
  ASSERT_FALSE(AddLine(p, file, x1, "X1通り"));
  ASSERT_FALSE(AddLine(p, file, bath));
  ASSERT_FALSE(AddLine(p, file, shared));
  EXPECT_EQ(p.lines[0].path, "X1.nuk");
  EXPECT_EQ(p.lines[1].path, "べた/浴室.bek");
  EXPECT_EQ(p.lines[1].label, "浴室") << "the file's name is the label unless one is given";
  EXPECT_EQ(p.lines[2].path, "../shared/Y1.nuk");
  // A line belongs to the project once; only data files are lines.
  const auto again = AddLine(p, file, dir_ / "house" / "." / "X1.nuk");
  // The path goes through "house/./X1.nuk", so the duplicate is recognised by the file it names
  // and not by its spelling.
  ASSERT_TRUE(again);
  EXPECT_NE(again->find("すでにこの物件にあります"), std::string::npos);
  ASSERT_TRUE(AddLine(p, file, dir_ / "notes.txt"));
  // Still three: neither refused call may leave a line behind.
  EXPECT_EQ(p.lines.size(), 3u);
  ASSERT_FALSE(WriteProject(file, p));

  // The folder moves, with the project and its lines in it.
  fs::rename(dir_ / "house", dir_ / "moved");
  // Moved to another name than the recorded "../shared", so from the new project folder that path
  // leads to nothing, while "X1.nuk" and "べた/浴室.bek" still resolve beside the project.
  fs::rename(dir_ / "shared", dir_ / "moved-shared");
  const fs::path moved = dir_ / "moved" / PathFromUtf8("山田邸.fundolo");
  const Project q = ReadProject(moved);
  // Summaries are matched to lines by index, so they must come back in the order of the project's
  // lines.
  const std::vector<LineSummary> s = SummarizeProject(q, moved, 2);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].state, LineState::Read);
  EXPECT_EQ(s[0].sheet, Screen::Strip);
  EXPECT_EQ(s[1].state, LineState::Read);
  EXPECT_EQ(s[1].sheet, Screen::Mat);
  // The one outside the folder did not come along: marked, with its place said.
  EXPECT_EQ(s[2].state, LineState::Missing);
  EXPECT_EQ(s[2].verdict(), "ファイルなし");
  // Built with fs::path because the message shows the place with the platform's own separator,
  // unlike the forward slashes stored in the project.
  EXPECT_NE(s[2].problem.find(PathToUtf8(fs::path("shared") / "Y1.nuk")), std::string::npos)
      << s[2].problem;
  EXPECT_NE(s[2].problem.find("見つかりません"), std::string::npos);

  // Found again at its new place: recorded anew, relative again.
  Project r = q;
  // The index counts from zero, so 2 is the third line, the one marked Missing above.
  RelocateLine(r, moved, 2, dir_ / "moved-shared" / "Y1.nuk");
  EXPECT_EQ(r.lines[2].path, "../moved-shared/Y1.nuk");
  EXPECT_EQ(SummarizeProject(r, moved, 1)[2].state, LineState::Read);
  // FindLine takes a full path and matches it against the relative one recorded; it gives the
  // index, or -1 when no line has that file.
  EXPECT_EQ(FindLine(r, moved, dir_ / "moved-shared" / "Y1.nuk"), 2);
  EXPECT_EQ(FindLine(r, moved, dir_ / "other.nuk"), -1);
}

TEST_F(ProjectFolder, AnUnreadableLineIsMarkedAndTheOthersRead) {
  const fs::path file = dir_ / "p.fundolo";
  copy("strip-ok.nuk", "X1.nuk");
  // A folder with a data file's extension exists but has no contents to read, so its state is
  // Unreadable and not Missing.
  fs::create_directory(dir_ / "folder.nuk");
  std::ofstream(dir_ / "broken.bek", std::ios::binary) << "not a mat file\r\n";
  Project p;
  p.lines = {{"folder.nuk", "a"}, {"X1.nuk", "b"}, {"broken.bek", "c"}};
  // The good line stands between two bad ones, so a failure that stopped the work or shifted the
  // results would show.
  const std::vector<LineSummary> s = SummarizeProject(p, file, 3);
  EXPECT_EQ(s[0].state, LineState::Unreadable);
  EXPECT_FALSE(s[0].problem.empty());
  EXPECT_EQ(s[1].state, LineState::Read);
  EXPECT_EQ(s[2].state, LineState::Unreadable);
  EXPECT_EQ(s[2].verdict(), "読めません");
  EXPECT_FALSE(s[2].problem.empty());
}

// The summary says what `check` says of the same files: every check, its verdict
// and ratio, and the governing one has the largest ratio.
TEST(ProjectSummary, AgreesWithCheck) {
  for (const char* name : {"strip-ok.nuk", "strip-ng.nuk", "strip-eccentric.nuk", "mat-ok.bek",
                           "mat-ng.bek", "mat-missing.bek", "strip-missing.nuk"}) {
    const std::string path = (kBatch / name).string();
    // The same file goes through both routes, CheckFile and SummarizeLine, and the results are
    // compared piece by piece.
    const batch::CheckOutcome c = batch::CheckFile(path);
    const LineSummary s = SummarizeLine(kBatch / name);
    SCOPED_TRACE(name);
    ASSERT_EQ(s.state, LineState::Read);
    EXPECT_EQ(s.sheet, c.sheet);
    EXPECT_EQ(s.title, c.title);
    EXPECT_EQ(s.staleSteps, c.stale);
    EXPECT_EQ(s.failedStep, c.steps.failedStep);
    ASSERT_EQ(s.checks.size(), c.checks.size());
    // A sheet passes only if no step failed, there is at least one check, and each check is ok; an
    // empty list of checks does not count as a pass.
    bool allOk = !c.steps.failedStep && !c.checks.empty();
    // Stays at -1 when no check has a ratio, and the governing check is then not looked at.
    double largest = -1;
    for (std::size_t i = 0; i < c.checks.size(); ++i) {
      EXPECT_EQ(s.checks[i].name, c.checks[i].name);
      EXPECT_EQ(s.checks[i].verdict, c.checks[i].verdict);
      EXPECT_EQ(FormatRatio(s.checks[i]), FormatRatio(c.checks[i]));
      allOk = allOk && c.checks[i].ok();
      if (c.checks[i].ratio) largest = std::max(largest, *c.checks[i].ratio);
    }
    EXPECT_EQ(s.passes(), allOk);
    EXPECT_EQ(s.verdict() == "OK", allOk);
    if (largest >= 0) {
      ASSERT_TRUE(s.governing());
      // Compares the ratio and not the check's name, so it does not matter which of two equal
      // ratios is chosen.
      EXPECT_EQ(*s.governing()->ratio, largest);
    }
  }
}

// The hooks the rules and the survey connect: the house's storeys reach the
// rules, and the survey's qa marks a line whose bearing differs (never changes it).
TEST_F(ProjectFolder, HooksCarryStoreysAndTheSurveysBearing) {
  const fs::path file = dir_ / "p.fundolo";
  copy("strip-ok.nuk", "X1.nuk");
  copy("mat-ok.bek", "M.bek");
  Project p;
  p.rules.storeys = Storeys::One;
  p.ground.survey = "p.sws.csv";
  p.lines = {{"X1.nuk", "X1"}, {"M.bek", "M"}};
  // Taken before any hook is set: it supplies the bearings to compare with and shows that no marks
  // appear without hooks.
  const std::vector<LineSummary> before = SummarizeProject(p, file, 1);
  ASSERT_TRUE(before[0].bearing);
  ASSERT_TRUE(before[1].bearing);
  EXPECT_TRUE(before[0].marks.empty());

  std::vector<Storeys> told;
  fs::path surveyAsked;
  // The hooks capture this test's locals by reference, so they must be cleared before it returns.
  Hooks().ruleMarks = [&](const RuleSettings& r, const Form&) {
    told.push_back(r.storeys);
    return std::vector<std::string>{"仕様規定 不適合"};
  };
  const double qa = *before[0].bearing;  // the strip line agrees, the mat line not
  int houseAsked = 0;
  // A null line means the question is for the whole house; a line's own question passes its form.
  Hooks().surveyQa = [&](const fs::path& f, const Form* line) {
    if (!line) ++houseAsked;
    surveyAsked = f;
    return std::optional<double>(qa);
  };
  const std::vector<LineSummary> s = SummarizeProject(p, file, 1);
  EXPECT_EQ(houseAsked, 0) << "each line is asked with its own window";
  EXPECT_EQ(SurveyBearing(p, file), qa);  // the house's, for the cover
  EXPECT_EQ(houseAsked, 1);
  EXPECT_EQ(CoverLines(p, qa).back(),
            "地耐力　" + FormatNumber(qa) + " kN/㎡ (地盤調査 p.sws.csv)");
  // Hooks outlive the test unless reset. The checks since they were set are EXPECT and not ASSERT,
  // because an early return would skip this line.
  Hooks() = ProjectHooks{};
  EXPECT_EQ(told, (std::vector<Storeys>{Storeys::One, Storeys::One}));
  // The survey's name is stored relative, and the hook receives it resolved against the project's
  // folder.
  EXPECT_EQ(surveyAsked, dir_ / "p.sws.csv");
  EXPECT_EQ(s[0].marks, (std::vector<std::string>{"仕様規定 不適合"}));
  const bool differs = *before[1].bearing != qa;
  // The rule's mark comes first and the bearing's is added after it: two marks if the mat's
  // bearing differs from qa, otherwise one.
  EXPECT_EQ(s[1].marks.size(), differs ? 2u : 1u);
  if (differs) {
    EXPECT_EQ(s[1].marks.back(), kBearingDiffers);
  }
  EXPECT_EQ(s[1].bearing, before[1].bearing) << "the line's bearing is offered, not changed";
}

}  // namespace
}  // namespace fundolo::project
