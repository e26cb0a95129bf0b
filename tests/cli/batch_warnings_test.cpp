// The batch commands tell which files were saved with stale results, and check
// lists the inputs the formulas cannot mean; none of this changes what they print
// on standard output or their exit status.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace fundolo::test
