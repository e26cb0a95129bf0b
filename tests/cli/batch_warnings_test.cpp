// The batch commands tell which files were saved with stale results, and check
// lists the inputs the formulas cannot mean; none of this changes what they print
// on standard output or their exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/batch.h"
#include "cli/command_outcome.h"
#include "cli/script.h"
#include "cli/script_report.h"
#include "files/temp_dir.h"

namespace fundolo::test {
namespace {

namespace fs = std::filesystem;
using fundolo::testing::TempDir;
using nlohmann::json;
using namespace commands;

// Three strip files of the worked example: pressed through and saved (current),
// changed after the steps and saved (stale), and pressed through with W = -50
// and b = 60 (current, but in doubt).
class BatchWarnings : public ::testing::Test {
 protected:
  void SetUp() override {
    current = (dir / "current.nuk").string();
    stale = (dir / "stale.nuk").string();
    doubtful = (dir / "doubtful.nuk").string();
    huge = (dir / "huge.nuk").string();
    std::istringstream script(
        "sheet strip\nset Edit1 50\nset Edit2 1000\nset Edit3 45\nset Edit4 30\nset Edit5 24\n"
        "set Edit6 15\nset Edit15 15\nset Edit8 20\nset Edit10 364\nset Edit13 60\n"
        "action RecalcAllAction\nsaveas " +
        current + "\n" + "set Edit3 20\nsaveas " + stale + "\n" +
        "set Edit3 45\nset Edit1 -50\nset Edit15 60\naction RecalcAllAction\nsaveas " + doubtful +
        "\n" + "set Edit1 50\nset Edit15 15\nset Edit2 1e309\nsaveas " + huge + "\n");
    std::ostringstream out, err;
    ScriptRunner runner(out, err);
    ASSERT_EQ(runner.run(script), 0) << err.str();
    ASSERT_TRUE(fs::exists(current) && fs::exists(stale) && fs::exists(doubtful)) << out.str();
  }
  // The fixture's own Run, as ::testing::Test has one.
  static Outcome Run(Command command, std::vector<std::string> args) {
    return commands::Run(command, std::move(args));
  }
  std::string warning(const std::string& file, const std::string& what) {
    return "fundolo-cli: " + file + ": 警告: " + what + "\n";
  }

  TempDir dir;
  std::string current, stale, doubtful, huge;
  const std::string kAllStale = "入力が変更されています。① ② ③ を計算し直してください";
};

TEST_F(BatchWarnings, ListingWarnsOfAStaleFileAndPrintsItAsSaved) {
  const Outcome both = Run(batch::RunListingCommand, {current, stale, "--no-progress"});
  EXPECT_EQ(both.status, 0);
  EXPECT_EQ(both.err, warning(stale, kAllStale));
  const Outcome alone = Run(batch::RunListingCommand, {stale});
  EXPECT_EQ(Lines(both.out).size(),
            Lines(Run(batch::RunListingCommand, {current}).out).size() + Lines(alone.out).size());
  EXPECT_NE(alone.out.find("ﾌｰﾁﾝｸﾞ幅B=20"), std::string::npos) << "the listing shows the file";
}

#ifndef FUNDOLO_NO_PRINTING
TEST_F(BatchWarnings, ReportWarnsOfAStaleFileAndStillWritesIt) {
  const Outcome r = Run([](std::vector<std::string> a, std::ostream& o,
                           std::ostream& e) { return RunReportCommand(a, o, e); },
                        {current, stale, "--out-dir", (dir / "pdf").string(), "--no-progress"});
  // Written, its pages marked, and exit 1 so that a script notices.
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(r.err, warning(stale, kAllStale));
  EXPECT_TRUE(fs::exists(dir / "pdf" / "stale.pdf"));
  EXPECT_TRUE(fs::exists(dir / "pdf" / "current.pdf"));
}
#endif

TEST_F(BatchWarnings, CheckWarnsOfStaleFilesAndImplausibleInputs) {
  const Outcome plain = Run(batch::RunCheckCommand, {current, stale, doubtful, "--no-progress"});
  EXPECT_EQ(plain.err, warning(stale, kAllStale) +
                           warning(doubtful, "Edit1: 鉛直荷重Wが負の値です") +
                           warning(doubtful, "Edit15: 立上り幅bがﾌｰﾁﾝｸﾞ幅B以上です") +
                           warning(doubtful, "Edit12: 梁幅bが負担幅B以上です"));
  // The doubtful file's checks all read OK, as the steps compute them; the warnings
  // make the status 1 and are counted in the total. --warnings-ok leaves the status
  // to the verdicts and the rules, and its rules fail (its rise is narrower than the
  // notice's 12 cm).
  const Outcome alone = Run(batch::RunCheckCommand, {doubtful});
  EXPECT_TRUE(SheetVerdictsOk(alone.out));
  EXPECT_EQ(alone.status, 1);
  EXPECT_NE(alone.out.find("、入力の警告 3 件\n"), std::string::npos) << alone.out;
  const Outcome kept = Run(batch::RunCheckCommand, {doubtful, "--warnings-ok"});
  EXPECT_EQ(kept.status, 1);
  EXPECT_NE(kept.out.find("\t不適合\t"), std::string::npos) << kept.out;

  const Outcome j = Run(batch::RunCheckCommand, {current, stale, doubtful, "--json"});
  std::vector<json> files;
  for (const std::string& l : Lines(j.out)) {
    const json line = json::parse(l);
    if (line.contains("stale")) files.push_back(line);
  }
  ASSERT_EQ(files.size(), 3u) << j.out;
  EXPECT_EQ(files[0], (json{{"file", current},
                            {"sheet", "布基礎"},
                            {"stale", false},
                            {"staleSteps", json::array()},
                            {"warnings", json::array()}}));
  EXPECT_EQ(files[1]["stale"], true);
  EXPECT_EQ(files[1]["staleSteps"], json({1, 2, 3}));
  EXPECT_EQ(files[2]["stale"], false);
  ASSERT_EQ(files[2]["warnings"].size(), 3u);
  EXPECT_EQ(files[2]["warnings"][0], (json{{"step", 1},
                                           {"name", "Edit1"},
                                           {"message", "鉛直荷重Wが負の値です"},
                                           {"unusable", false}}));
  EXPECT_EQ(json::parse(Lines(j.out).back())["summary"]["warnings"], 3);
}

// A length typed beyond what a double holds is an error of its field: no verdict
// of its step or the later ones, even with --warnings-ok.
TEST_F(BatchWarnings, AValueBeyondTheRangeGivesNoVerdicts) {
  for (const char* option : {"--no-progress", "--warnings-ok"}) {
    const Outcome r = Run(batch::RunCheckCommand, {huge, "--json", option});
    EXPECT_EQ(r.status, 1) << option;
    EXPECT_NE(r.err.find("fundolo-cli: " + huge +
                         ": エラー: Edit2: 基礎長さLが大きすぎて計算できません (絶対値 "
                         "1.7976931348623157E+308 まで)\n"),
              std::string::npos)
        << r.err;
    std::size_t verdicts = 0;
    for (const std::string& l : Lines(r.out)) {
      const json line = json::parse(l);
      // The rules beside the calculation read the other inputs, which are sound.
      if (!line.contains("verdict") || line["category"] == "rule") continue;
      ++verdicts;
      EXPECT_EQ(line["verdict"], "未計算") << l;
      EXPECT_TRUE(line["ratio"].is_null()) << l;
    }
    EXPECT_GT(verdicts, 0u) << r.out;
  }
}

// Every numeric input a step reads, typed beyond the range of a double either way:
// an error naming the field on standard error, its step and the later ones not
// computed, exit 1.
TEST(BatchRange, EachInputBeyondTheRangeIsAnErrorOfItsField) {
  const std::string strip =
      "sheet strip\nset Edit1 50\nset Edit2 1000\nset Edit3 45\nset Edit4 30\nset Edit5 24\n"
      "set Edit6 15\nset Edit15 15\nset Edit8 20\nset Edit10 364\nset Edit13 60\n";
  const std::string mat =
      "sheet mat\nset Edit20 100\nset Edit21 300\nset Edit22 500\nset Edit25 15\n"
      "set Edit26 30\nset Edit23 20\nset Edit28 20\nset Edit31 20\nset Edit30 20\n"
      "set Edit42 20\nset Edit33 364\nset Edit35 30\nset Edit36 60\nset Edit44 150\n";
  const std::string hooks = "check CheckBox1 1\n", eccentric = "check CheckBox5 1\n",
                    matHooks = "check CheckBox2 1\n";
  struct Case {
    const std::string& sheet;
    std::string options;  // what makes the step read the field
    const char* field;
    int step;
    const char* label;
  } cases[] = {
      {strip, "", "Edit1", 1, "鉛直荷重W"},
      {strip, "", "Edit2", 1, "基礎長さL"},
      {strip, "", "Edit3", 1, "ﾌｰﾁﾝｸﾞ幅B"},
      {strip, "", "Edit4", 1, "許容地耐力fe"},
      {strip, "", "Edit5", 1, "根入深さDf"},
      {strip, "", "ComboBox13", 1, "ｺﾝｸﾘｰﾄFc"},
      {strip, "", "Edit15", 1, "立上り幅b"},
      {strip, "", "Edit8", 2, "主筋の間隔@"},
      {strip, "", "Edit6", 2, "ﾌｰﾁﾝｸﾞ厚d"},
      {strip, "", "Edit7", 2, "ｶﾌﾞﾘs"},
      {strip, "", "Edit9", 2, "ﾌｰﾁﾝｸﾞ主筋のft"},
      {strip, "", "Edit18", 3, "基礎梁主筋のft"},
      {strip, "", "Edit12", 3, "梁幅b"},
      {strip, hooks, "Edit17", 3, "せん断補強筋の間隔@"},
      {strip, "", "Edit10", 3, "開口幅の最大スパンl"},
      {strip, "", "Edit11", 3, "負担幅B"},
      {strip, "", "Edit13", 3, "梁せいh"},
      // The beam covers su and sd are stored as the file is opened: beyond the
      // range the file itself cannot be read (below).
      {strip, "", "Edit19", 3, "ｺﾝｸﾘｰﾄのfs"},
      {strip, eccentric, "Edit43", 3, "左側ｽﾊﾟﾝ"},
      {strip, eccentric, "Edit45", 3, "左側の内法"},
      {strip, eccentric, "Edit46", 3, "右側ｽﾊﾟﾝ"},
      {strip, eccentric, "Edit47", 3, "右側の内法"},
      {mat, "", "Edit20", 1, "鉛直荷重W"},
      {mat, "", "Edit21", 1, "短辺Lx"},
      {mat, "", "Edit22", 1, "長辺Ly"},
      {mat, "", "Edit23", 1, "許容応力度qa"},
      {mat, "", "Edit26", 1, "根入深さDf"},
      {mat, "", "ComboBox14", 1, "ｺﾝｸﾘｰﾄFc"},
      {mat, "", "Edit25", 1, "ｽﾗﾌﾞ厚d"},
      {mat, "", "Edit27", 2, "下端ｶﾌﾞﾘsd"},
      {mat, "", "Edit28", 2, "上端筋Lx方向の間隔@"},
      {mat, "", "Edit31", 2, "上端筋Ly方向の間隔@"},
      {mat, "", "Edit30", 2, "下端筋Lx方向の間隔@"},
      {mat, "", "Edit42", 2, "下端筋Ly方向の間隔@"},
      {mat, "", "Edit24", 2, "上端ｶﾌﾞﾘsu"},
      {mat, "", "Edit29", 2, "ｽﾗﾌﾞ筋のft"},
      {mat, "", "Edit33", 3, "開口幅の最大スパンl"},
      {mat, "", "Edit35", 3, "梁幅b"},
      {mat, "", "Edit36", 3, "梁せいh"},
      {mat, "", "Edit37", 3, "上端主筋かぶり厚su"},
      {mat, "", "Edit38", 3, "下端主筋かぶり厚sd"},
      {mat, "", "Edit40", 3, "ｺﾝｸﾘｰﾄのfs"},
      {mat, "", "Edit32", 3, "基礎梁主筋のft"},
      {mat, matHooks, "Edit39", 3, "あばら筋の間隔@"},
      {mat, "", "Edit44", 3, "負担幅B'"},
  };
  TempDir dir;
  for (const Case& c : cases)
    for (const char* typed : {"1e309", "-1e309"}) {
      SCOPED_TRACE(std::string(c.field) + " = " + typed);
      const std::string file =
          (dir / (std::string(c.field) + (typed[0] == '-' ? "-" : "+") +
                  (&c.sheet == &strip ? ".nuk" : ".bek")))
              .string();
      std::istringstream script(c.sheet + c.options + "set " + c.field + " " + typed +
                                "\nsaveas " + file + "\n");
      std::ostringstream out, err;
      ScriptRunner runner(out, err);
      ASSERT_EQ(runner.run(script), 0) << err.str();

      const Outcome r = commands::Run(batch::RunCheckCommand, {file, "--warnings-ok"});
      EXPECT_EQ(r.status, 1);
      EXPECT_NE(r.err.find("fundolo-cli: " + file + ": エラー: " + c.field + ": " + c.label +
                           "が大きすぎて計算できません (絶対値 1.7976931348623157E+308 まで)\n"),
                std::string::npos)
          << r.err;
      const batch::CheckOutcome o = batch::CheckFile(file);
      ASSERT_FALSE(o.checks.empty());
      for (const CheckResult& check : o.checks) {
        EXPECT_EQ(check.computed, check.step < c.step) << check.name;
        if (check.step >= c.step) {
          EXPECT_EQ(check.verdict, "未計算") << check.name;
        }
      }
      EXPECT_TRUE(std::any_of(o.checks.begin(), o.checks.end(),
                              [&](const CheckResult& k) { return k.step >= c.step; }));
    }
  // A strip file keeps su and sd as numbers when it is opened (after line 42, sd):
  // beyond the range it is unreadable, with its line, and gives no verdict at all.
  for (const char* field : {"Edit14", "Edit16"}) {
    SCOPED_TRACE(field);
    const std::string file = (dir / (std::string(field) + ".nuk")).string();
    std::istringstream script(strip + "set " + field + " 1e309\nsaveas " + file + "\n");
    std::ostringstream out, err;
    ScriptRunner runner(out, err);
    ASSERT_EQ(runner.run(script), 0) << err.str();
    const Outcome r = commands::Run(batch::RunCheckCommand, {file});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "fundolo-cli: " + file + ": '" + std::string(field) +
                         ".nuk' の 42 行目: 浮動小数点数のオーバーフロー.\n");
    EXPECT_EQ(r.out.find("\t未計算\t"), std::string::npos) << r.out;
  }
}

}  // namespace
}  // namespace fundolo::test
