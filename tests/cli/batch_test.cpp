// The batch commands recalc, check and listing, and the runner they share with
// report: the same files as the steps and Save of a window, results in input
// order whatever the threads do, the exit codes, JSON lines and the progress line.
#include "cli/batch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "cli/batch_runner.h"
#include "cli/command_outcome.h"
#include "cli/script.h"
#include "cli/script_report.h"
#include "files/cp932.h"
#include "files/temp_dir.h"

namespace fundolo::test {
namespace {

namespace fs = std::filesystem;
using fundolo::testing::ReadBytes;
using fundolo::testing::TempDir;
using fundolo::testing::WriteBytes;
using nlohmann::json;
using namespace commands;

// The tests read these fixtures in place and compare results with their bytes afterwards, so a
// test that lets a command write in place must first take a Copy into its TempDir.
const fs::path kData = fs::path(FUNDOLO_TESTDATA) / "batch";

// A copy of a fixture in the test's directory, under a name of its own.
std::string Copy(const TempDir& dir, const std::string& fixture, const std::string& as) {
  // The name may hold a subfolder, as in "one/plan.nuk", but copy_file makes no directories: the
  // caller has to create the folder first. A file already there under that name is replaced.
  const fs::path to = dir / as;
  fs::copy_file(kData / fixture, to, fs::copy_options::overwrite_existing);
  return to.string();
}

// What a user gets in the window: Open, ① ② ③, Save.
void StepsAndSaveInWindow(const std::string& path, bool strip) {
  // The two sheets have their own buttons for ① ② ③: 3, 1, 5 on the strip sheet and 6, 7, 10 on
  // the mat sheet. Save comes last, so that the file holds the results of all three steps.
  std::istringstream script("open " + path + "\n" +
                            (strip ? "click Button3\nclick Button1\nclick Button5\n"
                                   : "click Button6\nclick Button7\nclick Button10\n") +
                            "save\n");
  std::ostringstream out, err;
  ScriptRunner runner(out, err);
  // A failed ASSERT leaves this helper and not the calling test, which runs on. The caller
  // therefore checks for itself that the file really changed.
  ASSERT_EQ(runner.run(script), 0) << err.str();
  // Status 0 is not taken as enough: the output must also hold no "message" entry, or the saved
  // file would be no reference for a completed calculation.
  ASSERT_EQ(out.str().find("\"message\""), std::string::npos) << out.str();
}

// ---- recalc ----

class RecalcMatchesWindow : public ::testing::TestWithParam<std::string> {};

// One file saved through the window is the reference, and the three output modes are compared with
// it byte by byte. Formatting, line ends and encoding thus count as much as the numbers.
TEST_P(RecalcMatchesWindow, EveryOutputModeWritesWhatStepsAndSaveWrite) {
  const std::string fixture = GetParam();
  // The extension picks the buttons to press: .nuk means the strip sheet, and the rest of the
  // fixtures, .bek, the mat sheet.
  const bool strip = fs::path(fixture).extension() == ".nuk";
  TempDir dir;
  const std::string byWindow =
      Copy(dir, fixture, "window" + fs::path(fixture).extension().string());
  StepsAndSaveInWindow(byWindow, strip);
  const std::string expected = ReadBytes(byWindow);
  // Without this guard a fixture that is already up to date would let a recalc that merely copies
  // its input pass all comparisons below.
  ASSERT_NE(expected, ReadBytes(kData / fixture)) << "the fixture should need recalculating";

  // The copy keeps the fixture's extension, because the commands go by it: a file of the other
  // kind under this name would be refused.
  const std::string inPlace =
      Copy(dir, fixture, "inplace" + fs::path(fixture).extension().string());
  Outcome r = Recalc({inPlace, "--in-place"});
  EXPECT_EQ(r.status, 0) << r.err;
  // Standard output is the list of files written, one path per line, and nothing else. Scripts can
  // feed it to the next command.
  EXPECT_EQ(r.out, inPlace + "\n");
  EXPECT_EQ(ReadBytes(inPlace), expected);

  // With -o and --out-dir the fixture itself is the input, since the result goes to another path.
  const std::string single = (dir / ("single" + fs::path(fixture).extension().string())).string();
  r = Recalc({(kData / fixture).string(), "-o", single});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadBytes(single), expected);

  // Neither "out" nor "deeper" exists yet, so this also covers the creation of nested output
  // folders. The file keeps its input name there.
  const fs::path outDir = dir / "out" / "deeper";
  r = Recalc({(kData / fixture).string(), "--out-dir", outDir.string()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadBytes(outDir / fixture), expected);
  EXPECT_EQ(r.out, (outDir / fixture).string() + "\n");
  EXPECT_EQ(ReadBytes(kData / fixture).size(), fs::file_size(kData / fixture)) << "input untouched";
}

// Every fixture becomes a test of its own, so a failure names the sheet and the case. They cover
// passing and failing verdicts and the eccentric layout, because each fills different cells of the
// file.
INSTANTIATE_TEST_SUITE_P(Fixtures, RecalcMatchesWindow,
                         ::testing::Values("strip-ok.nuk", "strip-ng.nuk", "strip-eccentric.nuk",
                                           "mat-ok.bek", "mat-ng.bek"),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, and they must be unique: "strip-ok.nuk" becomes
                           // "strip_ok_nuk".
                           std::string n = info.param;
                           for (char& c : n)
                             if (c == '-' || c == '.') c = '_';
                           return n;
                         });

TEST(Recalc, WritesTheSaveFormOfLine90NotTheSaveAsForm) {
  // The fixture was written by Save As: line 90 of a strip file without the
  // eccentric switch then lacks the torsion captions that Save keeps.
  TempDir dir;
  const std::string f = Copy(dir, "strip-ok.nuk", "plan.nuk");
  ASSERT_EQ(Recalc({f, "--in-place"}).status, 0);
  const auto before = Lines(ReadBytes(kData / "strip-ok.nuk"));
  const auto after = Lines(ReadBytes(f));
  ASSERT_EQ(after.size(), 100u);
  // Lines splits at the line feed and keeps the carriage return, so "false\r" has 6 characters.
  // Found at size - 6, it is the very end of the line, with no captions after it.
  EXPECT_EQ(before[89].find("false\r"), before[89].size() - 6) << before[89];
  // The comma after "false" shows that further fields follow, which is what the form written by
  // Save has and the fixture lacks.
  EXPECT_NE(after[89].find("false,"), std::string::npos) << after[89];
}

TEST(Recalc, AFileWhoseStepFailedIsNotWrittenUnlessForced) {
  TempDir dir;
  // This fixture lacks an input that ③ needs, so ① and ② run through and the third step stops with
  // a message.
  const std::string f = Copy(dir, "strip-missing.nuk", "plan.nuk");
  const std::string original = ReadBytes(f);
  const fs::path out = dir / "out";

  // Good and failing files share one run on purpose: the failure sets the status to 1 but must not
  // keep the other file from being written.
  Outcome r = Recalc({f, (kData / "strip-ok.nuk").string(), "--out-dir", out.string()});
  EXPECT_EQ(r.status, 1);
  EXPECT_FALSE(fs::exists(out / "plan.nuk"));
  EXPECT_TRUE(fs::exists(out / "strip-ok.nuk")) << "the other file is written";
  EXPECT_EQ(r.out, (out / "strip-ok.nuk").string() + "\n");
  EXPECT_NE(r.err.find(f + ": ③ 計算: 未記入のものがあります"), std::string::npos) << r.err;
  // The message also has to tell the user which option writes the file in spite of the failure.
  EXPECT_NE(r.err.find("--force"), std::string::npos) << r.err;

  r = Recalc({f, "--in-place"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(ReadBytes(f), original);
  // A file that was not written must not be listed, or a script reading the output would take it
  // for recalculated.
  EXPECT_EQ(r.out, "");

  // Forced: written as far as the steps went, ① and ② recalculated; still status 1.
  r = Recalc({f, "--in-place", "--force"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, f + "\n");
  EXPECT_NE(ReadBytes(f), original);
  // The "out" folder stems from the first run of this test. Any other extra name would be a
  // leftover of a write that was given up or completed.
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"out", "plan.nuk"})) << "no temporary file left";
}

TEST(Recalc, AFailedWriteKeepsThePreviousFile) {
  FUNDOLO_NEEDS_FILE_SIZE_LIMIT();
  TempDir dir;
  const std::string f = Copy(dir, "strip-ok.nuk", "plan.nuk");
  const std::string original = ReadBytes(f);
  // Declared outside the block below, so that the outcome outlives the size limit and the files
  // are examined after the limit has ended.
  Outcome r;
  {
    // 64 bytes cannot hold the result: a strip file is written as 100 lines, and their line breaks
    // alone take more than that. The write must therefore fail part of the way.
    testing::FileSizeLimit limit(64);
    r = Recalc({f, "--in-place", "-j", "1"});
  }
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(ReadBytes(f), original);
  EXPECT_NE(r.err.find("元のファイルはそのまま残っています"), std::string::npos) << r.err;
  // The partial output has to be removed as well, not just kept away from the user's file.
  EXPECT_EQ(dir.names(), std::vector<std::string>{"plan.nuk"});
}

TEST(Recalc, UsageErrors) {
  TempDir dir;
  const std::string a = Copy(dir, "strip-ok.nuk", "a.nuk");
  const std::string b = Copy(dir, "mat-ok.bek", "b.bek");
  // Each case is a command line that must be refused with status 2 and a message. In the last one
  // a.nuk would be written to sub/a.nuk, which is the path of the second input, so the order of
  // the work would decide what that input holds.
  struct Case {
    std::vector<std::string> args;
    const char* why;
  } cases[] = {
      {{}, "no file"},
      {{a}, "no output"},
      {{a, "--in-place", "-o", (dir / "x.nuk").string()}, "two outputs"},
      {{a, b, "-o", (dir / "x.nuk").string()}, "-o with two files"},
      {{a, "-o", (dir / "x.bek").string()}, "-o of the other kind"},
      {{a, "-o"}, "-o without a name"},
      {{a, "--in-place", "--what"}, "unknown option"},
      {{a, "--in-place", "-j", "0"}, "no threads"},
      {{a, "--in-place", "-j", "many"}, "threads not a number"},
      {{a, (dir / "sub" / "a.nuk").string(), "--out-dir", (dir / "sub").string()},
       "an output that is another input"},
  };
  for (const Case& c : cases) {
    const Outcome r = Recalc(c.args);
    EXPECT_EQ(r.status, 2) << c.why;
    EXPECT_FALSE(r.err.empty()) << c.why;
  }
  // Several of the cases name --in-place beside the bad option, so an option error found after the
  // work had begun would show here as a changed a.nuk.
  EXPECT_EQ(ReadBytes(a), ReadBytes(kData / "strip-ok.nuk")) << "nothing written";
}

TEST(Recalc, EqualNamesInOneOutputFolderAreNumbered) {
  TempDir dir;
  // Copy does not make folders, so both must exist before it is called.
  fs::create_directories(dir / "one");
  fs::create_directories(dir / "two");
  const std::string a = Copy(dir, "strip-ok.nuk", "one/plan.nuk");
  const std::string b = Copy(dir, "strip-ng.nuk", "two/plan.nuk");
  const fs::path out = dir / "out";
  // Both inputs are called plan.nuk and would end up on the same output path. The first one given
  // keeps the name and the second becomes plan-2.nuk, in input order and not by which thread
  // finishes first.
  const Outcome r = Recalc({a, b, "--out-dir", out.string()});
  // The second file fails its judgement, yet recalc returns 0: its status speaks of steps and
  // writes, and the verdicts are left to check.
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, (out / "plan.nuk").string() + "\n" + (out / "plan-2.nuk").string() + "\n");
  // Each is the recalculation of its own input: the weak soil shows in the second.
  EXPECT_EQ(Check({(out / "plan.nuk").string()}).status, 0);
  EXPECT_EQ(Check({(out / "plan-2.nuk").string()}).status, 1);
}

TEST(Recalc, AnUnreadableFileIsStatus2AndTheOthersAreStillWritten) {
  TempDir dir;
  // The length is passed explicitly, because the text starts with a zero byte and would otherwise
  // be taken as an empty string.
  WriteBytes(dir / "broken.nuk", std::string("\0\1\2", 3));
  const std::string mat = Copy(dir, "mat-ok.bek", "plan.nuk");  // a mat file by a strip name
  const std::string good = Copy(dir, "strip-ok.nuk", "good.nuk");
  // The good file stands last, so its being written proves that the run went on past three
  // failures: broken content, the wrong kind of sheet and a path that does not exist.
  const Outcome r =
      Recalc({(dir / "broken.nuk").string(), mat, (dir / "none.nuk").string(), good, "--in-place"});
  // 2 outranks success: one unreadable input decides the status although a file was written.
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, good + "\n");
  for (const std::string name : {"broken.nuk", "plan.nuk", "none.nuk"})
    EXPECT_NE(r.err.find((dir / name).string() + ": "), std::string::npos) << name << r.err;
  EXPECT_EQ(ReadBytes(mat), ReadBytes(kData / "mat-ok.bek")) << "a refused file is not written";
}

// ---- check ----

TEST(Check, ListsEveryJudgementOfTheSheetInSheetOrder) {
  const std::string strip = (kData / "strip-eccentric.nuk").string();
  const std::string mat = (kData / "mat-ng.bek").string();
  const Outcome r = Check({strip, mat});
  EXPECT_EQ(r.status, 1) << r.err;
  // Each row starts with the path and the sheet name. Then follow check, left value, relation,
  // right value, verdict and ratio, separated by tabs.
  const std::string s = strip + "\t布基礎\t", m = mat + "\tべた基礎\t";
  // The ratio is what is required over what is available, rounded up to two decimals: 11.11 / 25.2
  // = 0.4409 reads 0.45, and 8280 / 12524 = 0.6611 reads 0.67. Where the relation is ≦ the left
  // value is the requirement, as in 2.28 / 12.5 = 0.19. Above 1.00 the check fails. Rows that
  // compare bar sizes, or are left to be confirmed, show "-".
  const std::vector<std::string> expected = {
      s + "接地圧σe\t25.2\t≧\t11.11\tOK\t0.45",
      s + "Ma\t9279\t≧\t500\tOK\t0.06",  // the eccentric footing's moment
      s + "pw\t0.00237\t≧\t0.002\tOK\t0.85",
      s + "Ma中\t12524\t≧\t8280\tOK\t0.67",
      s + "Ma端\t11857\t≧\t5520\tOK\t0.47",
      s + "Qa\t54441\t≧\t9099\tOK\t0.17",
      // Mae 3.62 kN·m: (1.31 / 3.62)² + (8.72 / 54.51)², (0.97 / 3.62)² + (6.47 / 54.51)²
      s + "左側ｽﾊﾟﾝ\t0.16\t≦\t1\tOK\t0.16",
      s + "右側ｽﾊﾟﾝ\t0.09\t≦\t1\tOK\t0.09",
      s + "直交基礎梁主筋\t2.28\t≦\t12.5\tOK\t0.19",
      // Then the rules beside the calculation: the footing width is left to the
      // engineer; the D10 stirrups make the covers sd 6 and su 3 to them 5 and 2.
      s + "許容地耐力 fe（布基礎は30kN/㎡以上、未満はべた基礎か基礎ぐい）\t30\t≧\t30\t適合\t1.00",
      s + "底盤の幅 B（地耐力と階数による告示の表の数値以上）\t45\t\t告示の表（30以上50kN/㎡未満・2階建て）\t確認\t-",
      s + "底盤の厚さ d（15cm以上）\t15\t≧\t15\t適合\t1.00",
      s + "根入れの深さ Df（24cm以上）\t24\t≧\t24\t適合\t1.00",
      s + "立上りの幅 b（12cm以上）\t15\t≧\t12\t適合\t0.80",
      s + "立上りの地上部分の高さ h-Df（30cm以上）\t36\t≧\t30\t適合\t0.84",
      s + "立上りの上端の主筋（D13以上）\t1-D13\t≧\tD13\t適合\t-",
      s + "立上りの下部の主筋（D13以上）\t1-D13\t≧\tD13\t適合\t-",
      s + "底盤の補強筋の間隔（30cm以下）\t20\t≦\t30\t適合\t0.67",
      s + "立上りの補強筋の間隔（30cm以下）\t20\t≦\t30\t適合\t0.67",
      s + "フーチングのせん断力 Q ≦ 許容せん断力 Qa（N、1m当り）\t3333\t≦\t51142\t適合\t0.07",
      s + "底盤のかぶり厚さ s（6cm以上）\t6\t≧\t6\t適合\t1.00",
      s + "基礎梁の下端のかぶり厚さ sd（最も外側の鉄筋まで、6cm以上）\t5\t＜\t6\t不適合\t1.20",
      s + "立上りの上端のかぶり厚さ su（最も外側の鉄筋まで、4cm以上）\t2\t＜\t4\t不適合\t2.00",
      m + "接地圧σe\t16.4\t≧\t6.67\tOK\t0.41",
      // Pinned on all four sides: no end moments.
      m + "Lx方向：Ma1\t5282\t≧\t0\tOK\t0.00",
      m + "Lx方向：Ma2\t7145\t≧\t6643\tOK\t0.93",
      m + "Ly方向：Ma1\t4658\t≧\t0\tOK\t0.00",
      m + "Ly方向：Ma2\t6523\t≧\t2223\tOK\t0.35",
      m + "pw\t0.00118\t＜\t0.002\tNG\t1.70",
      m + "Ma中\t7020\t＜\t16570\tatを増す\t2.37",
      m + "Ma端\t6647\t＜\t11047\tatを増す\t1.67",
      m + "Qa\t91970\t≧\t18209\tOK\t0.20",
      // The thin beam bars are below the notice's D13.
      m + "許容応力度 qa（べた基礎は20kN/㎡以上、未満は基礎ぐい）\t20\t≧\t20\t適合\t1.00",
      m + "底盤の厚さ d（12cm以上）\t15\t≧\t12\t適合\t0.80",
      m + "根入れの深さ Df（12cm以上）\t30\t≧\t12\t適合\t0.40",
      m + "底盤の補強筋の径（縦横ともD10以上）\tD10\t≧\tD10\t適合\t-",
      m + "底盤の補強筋の間隔（縦横とも30cm以下）\t20\t≦\t30\t適合\t0.67",
      m + "立上りの幅 b（12cm以上）\t30\t≧\t12\t適合\t0.40",
      m + "立上りの地上部分の高さ h-Df（30cm以上）\t30\t≧\t30\t適合\t1.00",
      m + "立上りの上端の主筋（D13以上）\t1-D10\t＜\tD13\t不適合\t-",
      m + "立上りの下部の主筋（D13以上）\t1-D10\t＜\tD13\t不適合\t-",
      m + "立上りの補強筋の間隔（30cm以下）\t20\t≦\t30\t適合\t0.67",
      m + "短辺 Lx ≦ 長辺 Ly（cm）\t300\t≦\t500\t適合\t0.60",
      m + "底盤の下端のかぶり厚さ sd（6cm以上）\t6\t≧\t6\t適合\t1.00",
      m + "基礎梁の下端のかぶり厚さ sd（最も外側の鉄筋まで、6cm以上）\t5\t＜\t6\t不適合\t1.20",
      m + "立上りの上端のかぶり厚さ su（最も外側の鉄筋まで、4cm以上）\t2\t＜\t4\t不適合\t2.00",
  };
  auto lines = Lines(r.out);
  // The extra line is the summary. The count is asserted first because the loop below indexes both
  // lists.
  ASSERT_EQ(lines.size(), expected.size() + 1) << r.out;
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]);
  // Each sheet gives 9 judgements here and 14 rules, hence 18 and 28. The 3 NG are the mat sheet's
  // pw and its two "atを増す" rows: a verdict worded as advice counts as NG. Of the 6 rules not met,
  // 2 are of the strip sheet and 4 of the mat sheet, and the footing width is the one to confirm.
  EXPECT_EQ(lines.back(),
            "合計: ファイル 2 件 (読めないもの 0 件、計算が終わらなかったもの 0 件)、検定 18 件: "
            "OK 15 件、NG 3 件、未計算 0 件、仕様規定・追加の検定 28 件: 適合 21 件、不適合 6 件、"
            "確認 1 件、入力の警告 0 件");
  // Both files were saved without pressing the steps after their last change: the
  // steps that show none of their results read "未計算"; the eccentric layout has
  // written cells of ③, so that one needs recalculating.
  EXPECT_EQ(r.err, "fundolo-cli: " + (kData / "strip-eccentric.nuk").string() +
                       ": 警告: 入力が変更されています。③ を計算し直してください。① ② は未計算です\n" +
                       "fundolo-cli: " + (kData / "mat-ng.bek").string() +
                       ": 警告: ① ② ③ は未計算です\n");
}

// Files saved before Mae was taken in kN·m and fs capped (tests/data/older-files):
// check recalculates them, so it reports today's verdicts, not the saved ones
// (the file said 0.32, 0.21 and Qa 37853 ≧ 36396, all OK).
TEST(Check, OlderFilesAreJudgedAsRecalculatedToday) {
  // These files have a folder of their own beside the batch fixtures, as their saved results are
  // meant to differ from what the steps give now.
  const fs::path older = fs::path(FUNDOLO_TESTDATA) / "older-files";
  const std::string torsion = (older / "strip-torsion.nuk").string();
  const std::string fc24 = (older / "strip-fc24.nuk").string();
  const Outcome r = Check({torsion, fc24});
  EXPECT_EQ(r.status, 1) << r.err;
  const auto lines = SheetLines(r.out);
  // SheetLines leaves out the rules and the summary. The torsion file gives 8 rows, the five
  // common ones and then three for torsion at 5 to 7. The other file gives the five common ones at
  // 8 to 12, with Qa last.
  ASSERT_EQ(lines.size(), 13u) << r.out;
  const std::string s = torsion + "\t布基礎\t";
  EXPECT_EQ(lines[5], s + "左側ｽﾊﾟﾝ\t2.74\t＞\t1\tNG\t2.74");
  EXPECT_EQ(lines[6], s + "右側ｽﾊﾟﾝ\t1.75\t＞\t1\tNG\t1.75");
  EXPECT_EQ(lines[7], s + "直交基礎梁主筋\t3.71\t≦\t12.6\tOK\t0.30");
  // A verdict that turns over: the saved 37853 covered 36396, while 34541 does not, and 36396 /
  // 34541 = 1.0537 is rounded up to 1.06.
  EXPECT_EQ(lines[12], fc24 + "\t布基礎\tQa\t34541\t＜\t36396\tatを増す\t1.06");
}

// recalc writes the results of today's steps into the file.
TEST(Recalc, OlderFilesAreWrittenWithTodaysResults) {
  TempDir dir;
  const fs::path older = fs::path(FUNDOLO_TESTDATA) / "older-files";
  std::vector<std::string> files;
  // Copies are needed because --in-place overwrites its inputs, and the fixtures must keep their
  // old results for the other tests.
  for (const char* name : {"strip-torsion.nuk", "strip-fc24.nuk", "mat-fc24.bek"}) {
    fs::copy_file(older / name, dir / name);
    files.push_back((dir / name).string());
  }
  files.push_back("--in-place");
  const Outcome r = Recalc(files);
  // Check judges strip-torsion as NG, but recalc still returns 0, since all steps ran and all
  // three files were written.
  ASSERT_EQ(r.status, 0) << r.err;
  // The files are stored in CP932 while the literals in this source are UTF-8, so a search for "＞1
  // → NG" would find nothing without the conversion.
  auto fileLines = [&](const char* name) { return Lines(Cp932ToUtf8(ReadBytes(dir / name))); };
  const auto torsion = fileLines("strip-torsion.nuk");
  ASSERT_GE(torsion.size(), 92u);
  // Line 92: Me左, Mae, Q左, Qa, Me右, Mae of the torsion rows (13.25 before).
  EXPECT_NE(torsion[91].find(",2.06,1.32,12.5,22.81,1.65,1.32"), std::string::npos) << torsion[91];
  EXPECT_NE(torsion[89].find("＞1 → NG"), std::string::npos) << torsion[89];
  const auto fc24 = fileLines("strip-fc24.nuk");
  ASSERT_GE(fc24.size(), 43u);
  // The whole line is compared, with its carriage return, so that 73 cannot match as part of a
  // longer number.
  EXPECT_EQ(fc24[42], "73\r");  // fs, 80 before
  const auto mat = fileLines("mat-fc24.bek");
  // Searched for as a complete line anywhere in the file. The next check makes sure that the old
  // value is gone too and was not merely joined by the new one.
  EXPECT_NE(std::find(mat.begin(), mat.end(), "107406\r"), mat.end());  // Qa, 117706 before
  EXPECT_EQ(std::find(mat.begin(), mat.end(), "117706\r"), mat.end());
}

TEST(Check, ExitStatusOfOkNgAndUnreadableSets) {
  TempDir dir;
  WriteBytes(dir / "text.nuk", "not a data file\r\n");
  const std::string ok1 = (kData / "strip-ok.nuk").string(), ok2 = (kData / "mat-ok.bek").string();
  const std::string ng = (kData / "strip-ng.nuk").string();  // advice, "Bを広げる"
  const std::string ngMat = (kData / "mat-ng.bek").string();
  const std::string stopped = (kData / "mat-missing.bek").string();
  const std::string missing = (dir / "none.bek").string(), text = (dir / "text.nuk").string();
  // The worst result of the set decides: 0 when all checks hold, 1 for a failed check or a stopped
  // step, 2 as soon as one file cannot be read. The last case has both an NG and a missing file
  // and must give 2, whatever their order.
  struct Case {
    std::vector<std::string> files;
    int status;
  } cases[] = {
      {{ok1, ok2}, 0},         {{ok1, ng}, 1},      {{ngMat}, 1},
      {{ok1, stopped}, 1},     {{ok1, missing}, 2}, {{text}, 2},
      {{ng, missing, ok2}, 2},
  };
  for (const Case& c : cases) {
    const Outcome r = Check(c.files);
    // The names are gathered just for the failure message, which could not tell otherwise which
    // set went wrong.
    std::string names;
    for (const auto& f : c.files) names += f + " ";
    EXPECT_EQ(r.status, c.status) << names << "\n" << r.out << r.err;
  }
}

TEST(Check, ChecksOfAStepThatStoppedAreNotComputed) {
  const std::string f = (kData / "mat-missing.bek").string();
  const Outcome r = Check({f});
  // Nothing is NG in this file, but checks that could not be made are no pass, so the status is 1.
  EXPECT_EQ(r.status, 1);
  // Saved before any step ran: ① shows nothing of its inputs yet.
  EXPECT_EQ(r.err, "fundolo-cli: " + f + ": 警告: ① は未計算です\n" +
                       "fundolo-cli: " + f + ": ② 計算: 未記入のものがあります\n");
  // The rules are made from the inputs, whatever step stopped.
  EXPECT_NE(r.out.find(f + "\tべた基礎\t根入れの深さ Df（12cm以上）\t30\t≧\t12\t適合\t0.40"),
            std::string::npos);
  const auto lines = SheetLines(r.out);
  ASSERT_EQ(lines.size(), 8u) << r.out;
  // The inputs of ① are complete, so its judgement is made although the next step stops.
  EXPECT_EQ(lines[0], f + "\tべた基礎\t接地圧σe\t16.4\t≧\t6.67\tOK\t0.41");
  // The other seven rows are still listed, with a dash for left value, relation, right value and
  // ratio. A reader of the output finds the same checks and columns whether or not the steps ran
  // through.
  for (std::size_t i = 1; i < 8; ++i)
    EXPECT_NE(lines[i].find("\t-\t-\t-\t未計算\t-"), std::string::npos) << lines[i];
}

TEST(Check, JsonLines) {
  TempDir dir;
  const std::string ok = (kData / "strip-ok.nuk").string();
  const std::string stopped = (kData / "strip-missing.nuk").string();
  const std::string missing = (dir / "none.nuk").string();
  // One file that passes, one that stops in ③ and one that does not exist, to get every kind of
  // JSON line in a single run.
  const Outcome r = Check({ok, stopped, missing, "--json"});
  EXPECT_EQ(r.status, 2);
  std::vector<json> lines, rules;
  for (const auto& l : Lines(r.out)) {
    // Each output line has to be a complete JSON document of its own. parse throws on anything
    // else and so fails the test. Lines without a category, such as the state, step, error and
    // summary lines, go with the sheet's checks.
    json line = json::parse(l);
    (line.value("category", "") == "rule" ? rules : lines).push_back(std::move(line));
  }
  // Per file: what it was as opened, then its checks and the rules beside the
  // calculation; the stopped step before them.
  ASSERT_EQ(lines.size(), 1u + 5u + 1u + 1u + 5u + 1u + 1u) << r.out;
  // 14 rules for each of the two strip files that could be read. The stopped step takes none away,
  // and the missing file adds none.
  ASSERT_EQ(rules.size(), 28u) << r.out;
  // The two sides are strings, just as the sheet shows them, while the ratio is a number and ok a
  // boolean that programs can use directly. Rule lines carry a clause, which the lines of the
  // sheet's own checks do not have.
  EXPECT_EQ(rules[3], (json{{"file", ok},
                            {"sheet", "布基礎"},
                            {"check", "根入れの深さ Df（24cm以上）"},
                            {"left", "24"},
                            {"relation", "≧"},
                            {"right", "24"},
                            {"verdict", "適合"},
                            {"ratio", 1.0},
                            {"ok", true},
                            {"category", "rule"},
                            {"clause", "平成12年建設省告示第1347号 第1第4項"}}));
  EXPECT_EQ(lines[0], (json{{"file", ok},
                            {"sheet", "布基礎"},
                            {"stale", true},
                            {"staleSteps", {1, 2, 3}},
                            {"warnings", json::array()}}));
  // Index 6 is the state line of the second file, after the first file's state line and its five
  // checks.
  EXPECT_EQ(lines[6]["stale"], true);
  EXPECT_EQ(lines[6]["staleSteps"], json({3}));
  // The later line goes first, as removing index 0 would move the other to 5. Afterwards 0 to 4
  // are the first file's checks, 5 is the stopped step, 6 to 10 are the second file's checks, 11
  // is the unreadable file and 12 the summary.
  lines.erase(lines.begin() + 6);
  lines.erase(lines.begin());
  EXPECT_EQ(lines[0], (json{{"file", ok},
                            {"sheet", "布基礎"},
                            {"check", "接地圧σe"},
                            {"left", "25.2"},
                            {"relation", "≧"},
                            {"right", "13.33"},
                            {"verdict", "OK"},
                            {"ratio", 0.53},
                            {"ok", true},
                            {"category", "sheet"}}));
  EXPECT_EQ(lines[5], (json{{"file", stopped},
                            {"sheet", "布基礎"},
                            {"step", "③ 計算"},
                            {"message", "未記入のものがあります"}}));
  EXPECT_EQ(lines[8]["check"], "Ma中");
  EXPECT_EQ(lines[8]["verdict"], batch::kNotComputed);
  // ok is false for a check that was not computed too, so the verdict has to be read to tell it
  // from a failed one.
  EXPECT_EQ(lines[8]["ok"], false);
  EXPECT_TRUE(lines[8]["ratio"].is_null()) << "no ratio for a check not computed";
  EXPECT_EQ(lines[11]["file"], missing);
  EXPECT_NE(lines[11]["error"].get<std::string>().find("none.nuk"), std::string::npos);
  // 5 + 5 checks: the first file passes all five and the second the two made before ③, which gives
  // 7 ok and 3 not computed. The rules add up as 22 + 1 + 5 = 28. The status repeats the exit
  // code, 2 for the missing file.
  EXPECT_EQ(lines[12], (json{{"summary",
                              {{"files", 3},
                               {"unreadable", 1},
                               {"failedSteps", 1},
                               {"checks", 10},
                               {"ok", 7},
                               {"notOk", 0},
                               {"notComputed", 3},
                               {"rules", 28},
                               {"rulesConforming", 22},
                               {"rulesFailing", 1},
                               {"rulesToConfirm", 5},
                               {"warnings", 0},
                               {"status", 2}}}}));
}

// The house the rules are read for comes from the command line: one storey, and a
// frost depth below the footing's Df of 24 cm.
TEST(Check, TheHouseOptionsReachTheRules) {
  const std::string ok = (kData / "strip-ok.nuk").string();
  const std::string s = ok + "\t布基礎\t";
  const Outcome plain = Check({ok});
  // The width rule is left to be confirmed here, and that does not count as a failure: the status
  // stays 0.
  EXPECT_EQ(plain.status, 0) << plain.out;
  EXPECT_NE(plain.out.find(s + "底盤の幅 B（地耐力と階数による告示の表の数値以上）\t45\t\t"
                               "告示の表（30以上50kN/㎡未満・2階建て）\t確認\t-"),
            std::string::npos);
  // Without a frost depth its rule is left out altogether instead of being listed as open.
  EXPECT_EQ(plain.out.find("凍結深度以上"), std::string::npos);

  // Both options change the rules of the same unchanged file. A footing 24 cm deep against 30 cm
  // of frost gives 30 / 24 = 1.25, and this failed rule alone turns the status from 0 to 1.
  const Outcome house = Check({ok, "--storeys", "1", "--frost-depth", "30"});
  EXPECT_EQ(house.status, 1) << house.out;
  EXPECT_NE(house.out.find("告示の表（30以上50kN/㎡未満・平屋）"), std::string::npos);
  EXPECT_NE(house.out.find(s + "根入れの深さ Df（凍結深度以上）\t24\t＜\t30\t不適合\t1.25"),
            std::string::npos);
  // The next command starts from the defaults again.
  EXPECT_EQ(Check({ok}).status, 0);

  // A storey count out of range, a negative depth, a depth that is no number and an option without
  // its value are all refused. None may fall back to a default, because the rules would then be
  // read for another house.
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{ok, "--storeys", "3"}, {ok, "--frost-depth", "-5"},
        {ok, "--frost-depth", "abc"}, {ok, "--storeys"}}) {
    const Outcome r = Check(bad);
    EXPECT_EQ(r.status, 2) << bad.back();
    EXPECT_NE(r.err, "") << bad.back();
  }
}

TEST(Check, DoesNotWriteTheFiles) {
  TempDir dir;
  const std::string f = Copy(dir, "strip-ok.nuk", "plan.nuk");
  // The time is compared as well as the bytes, because a file rewritten with the same content
  // would pass the comparison of the bytes.
  const auto before = fs::last_write_time(f);
  EXPECT_EQ(Check({f}).status, 0);
  EXPECT_EQ(ReadBytes(f), ReadBytes(kData / "strip-ok.nuk"));
  EXPECT_EQ(fs::last_write_time(f), before);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"plan.nuk"});
}

// ---- order and threads ----

// Many files of every kind, stopped and unreadable ones among them.
std::vector<std::string> ManyFiles(const TempDir& dir, int count) {
  // Seven fixtures taken in turn, so that neighbours differ in sheet and outcome and a mix-up
  // between threads becomes visible.
  const char* fixtures[] = {"strip-ok.nuk", "mat-ng.bek",      "strip-missing.nuk",  "mat-ok.bek",
                            "strip-ng.nuk", "mat-missing.bek", "strip-eccentric.nuk"};
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) {
    // These paths are never created: 5, 22, 39 and so on, 9 of them among 150 files. As 17 is no
    // multiple of 7, they take the place of changing fixtures.
    if (i % 17 == 5) {
      out.push_back((dir / ("none" + std::to_string(i) + ".nuk")).string());
      continue;
    }
    const std::string fixture = fixtures[i % 7];
    // The leading number keeps the names unique although fixtures repeat, so no copy replaces
    // another and no output has to be renamed.
    out.push_back(Copy(dir, fixture, std::to_string(i) + "-" + fixture));
  }
  return out;
}

TEST(Batch, ResultsComeInInputOrderWhateverTheThreads) {
  TempDir dir;
  std::vector<std::string> files = ManyFiles(dir, 150);
  // Reversed names, so that neither name order nor size order is input order.
  std::reverse(files.begin(), files.end());
  auto with = [&](std::vector<std::string> extra) {
    std::vector<std::string> args = files;
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  };
  // The run on a single thread is the reference for both streams and the status. The runs with
  // more threads have to repeat it to the byte.
  const Outcome one = Check(with({"-j", "1"}));
  EXPECT_EQ(one.status, 2);
  for (const char* jobs : {"4", "16", "64"}) {
    const Outcome many = Check(with({"--jobs", jobs}));
    EXPECT_EQ(many.status, one.status);
    EXPECT_EQ(many.out, one.out) << jobs;
    EXPECT_EQ(many.err, one.err) << jobs;
  }
  // The lines follow the files as given.
  std::size_t at = 0;
  // The search starts at the previous match and moves forward, so a file listed before its
  // predecessor is not found. The tab ends the path, which keeps one path from matching the start
  // of a longer one. Missing files have no rows on standard output and are skipped.
  for (const std::string& f : files) {
    if (f.find("none") != std::string::npos) continue;
    const std::size_t found = one.out.find(f + "\t", at);
    ASSERT_NE(found, std::string::npos) << f;
    at = found;
  }

  // Two folders, so that the second run cannot overwrite what it is compared with. The printed
  // paths differ for that reason, and the comparison is of the messages and the files' contents.
  const fs::path out1 = dir / "out1", out16 = dir / "out16";
  const Outcome r1 = Recalc(with({"--out-dir", out1.string(), "-j1"}));
  const Outcome r16 = Recalc(with({"--out-dir", out16.string(), "-j16"}));
  EXPECT_EQ(r1.status, 2);
  EXPECT_EQ(r16.status, 2);
  EXPECT_EQ(r16.err, r1.err);
  for (const auto& e : fs::directory_iterator(out1))
    EXPECT_EQ(ReadBytes(out16 / e.path().filename()), ReadBytes(e.path())) << e.path();
}

TEST(Batch, RunnerDeliversInOrderAndReportsAFailedWork) {
  std::vector<int> delivered;
  std::vector<std::string> failures;
  batch::RunOptions o;
  o.jobs = 8;
  // The pauses run from 0 to 600 µs and do not follow the index: work 0 waits 200 % 13 * 50 = 250
  // µs, work 5 does not wait at all. Later work thus finishes before earlier work, and the runner
  // has to hold its result back.
  batch::RunInOrder(
      200, o,
      [](std::size_t i) {
        // Late work for early files.
        std::this_thread::sleep_for(std::chrono::microseconds((200 - i) % 13 * 50));
        // An exception must not leave the worker thread, which would end the program. The runner
        // turns it into the failure text of this item, and the other 199 are delivered as usual.
        if (i == 77) throw std::runtime_error("boom");
      },
      [&](std::size_t i, const std::string& failure) {
        // The vectors are filled without a lock, so this relies on the runner making its
        // deliveries one at a time.
        delivered.push_back(static_cast<int>(i));
        if (!failure.empty()) failures.push_back(std::to_string(i) + ":" + failure);
      });
  ASSERT_EQ(delivered.size(), 200u);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(delivered[i], i);
  EXPECT_EQ(failures, std::vector<std::string>{"77:boom"});
  // No files: nothing to do, nothing hangs.
  batch::RunInOrder(
      0, o, [](std::size_t) { FAIL(); }, [](std::size_t, const std::string&) { FAIL(); });
}

TEST(Batch, EveryFileHasAWindowOfItsOwn) {
  // If two files shared anything of the model, files that differ would bleed
  // into one another under many threads; each result must equal its file alone.
  TempDir dir;
  const std::vector<std::string> files = ManyFiles(dir, 60);
  std::vector<std::string> alone;
  // The reference for each file comes from a run that contains nothing but that file.
  for (const std::string& f : files) alone.push_back(Check({f, "-j", "1"}).out);
  std::vector<std::string> all = files;
  all.push_back("-j32");
  std::string joined;
  // The summary counts the files of its own run, so it is cut off on both sides before the
  // comparison. A missing file leaves an empty string here, as its message goes to the error
  // stream.
  for (const auto& a : alone) joined += a.substr(0, a.rfind("合計"));
  const Outcome together = Check(all);
  EXPECT_EQ(together.out.substr(0, together.out.rfind("合計")), joined);
}

TEST(Batch, ProgressLineOnlyWhereAskedAndErasedAtTheEnd) {
  std::ostringstream progress, results;
  batch::RunOptions o;
  o.jobs = 2;
  // The runner gets the progress and the result stream separately, and each is examined by itself
  // below: no piece of the progress line may end up among the results.
  o.progress = &progress;
  o.results = &results;
  // Five pauses of 60 ms on two threads take at least 180 ms, so the run lasts while the line is
  // on show. It starts at 0/5, before any file is done.
  batch::RunInOrder(
      5, o, [](std::size_t) { std::this_thread::sleep_for(std::chrono::milliseconds(60)); },
      [&](std::size_t i, const std::string&) { results << "line " << i << "\n"; });
  const std::string p = progress.str();
  EXPECT_NE(p.find("処理中 0/5 ファイル"), std::string::npos) << p;
  // Four characters: the carriage return goes back to the start of the line, and the escape
  // sequence ESC [ K clears it to the end. What is printed next starts on an empty line.
  EXPECT_EQ(p.substr(p.size() - 4), "\r\033[K") << "the line is erased at the end";
  EXPECT_EQ(results.str(), "line 0\nline 1\nline 2\nline 3\nline 4\n");

  // The commands draw it only on a terminal; a test's streams are none.
  const Outcome r = Check({(kData / "strip-ok.nuk").string()});
  // The progress line cannot be drawn without a carriage return, so its absence from both streams
  // shows that nothing was drawn.
  EXPECT_EQ(r.err.find('\r'), std::string::npos);
  EXPECT_EQ(r.out.find('\r'), std::string::npos);
}

TEST(Batch, RunOptions) {
  std::ostringstream err;
  // All spellings of the thread count at once, mixed with file names. The last one given wins, so
  // 3 and 5 give way to 7.
  std::vector<std::string> args = {"a", "-j", "3", "b", "--no-progress", "--jobs=5", "-j7", "c"};
  batch::RunOptions o;
  ASSERT_TRUE(batch::TakeRunOptions(args, o, err)) << err.str();
  // The options are taken out of the list, and what stays are the names in their order. The
  // commands can then read the rest without knowing these options.
  EXPECT_EQ(args, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(o.jobs, 7u);
  EXPECT_EQ(o.progress, nullptr);
  for (std::vector<std::string> bad : {std::vector<std::string>{"-j"}, {"-j", "0"}, {"--jobs=x"}}) {
    batch::RunOptions p;
    EXPECT_FALSE(batch::TakeRunOptions(bad, p, err)) << bad[0];
  }
  // No more threads than the first count: 3 and 16 give 3. With nothing to do there is still one
  // thread, and 0 as the second count leaves the choice to the function, which must come to at
  // least one.
  EXPECT_EQ(batch::ThreadsFor(3, 16), 3u);
  EXPECT_EQ(batch::ThreadsFor(0, 16), 1u);
  EXPECT_GE(batch::ThreadsFor(1000, 0), 1u);
}

// ---- listing and report on the same runner ----

TEST(Batch, ListingOfManyFilesIsEachFileAloneInOrder) {
  const std::vector<std::string> files = {(kData / "mat-ok.bek").string(),
                                          (kData / "strip-eccentric.nuk").string(),
                                          (kData / "strip-ok.nuk").string()};
  auto listing = [](std::vector<std::string> args) {
    std::ostringstream out, err;
    EXPECT_EQ(batch::RunListingCommand(std::move(args), out, err), 0) << err.str();
    // The footers carry the time of the run.
    std::string text;
    for (const auto& l : Lines(out.str()))
      if (l.find("Fundolo07l") == std::string::npos) text += l + "\n";
    return text;
  };
  // A listing has no summary over all files, so the texts of the single runs put one after another
  // must equal the common run without anything being cut off.
  std::string alone;
  for (const auto& f : files) alone += listing({f, "-j1"});
  std::vector<std::string> all = files;
  all.push_back("-j3");
  EXPECT_EQ(listing(all), alone);
}

#ifndef FUNDOLO_NO_PRINTING
TEST(Batch, ReportPdfsPerFileComeInInputOrder) {
  // Printing needs the application object, so it has to be there before the report command starts
  // its threads.
  ASSERT_TRUE(EnsurePaintApplication());
  TempDir dir;
  const std::vector<std::string> files = {
      (kData / "mat-ok.bek").string(), (kData / "strip-ok.nuk").string(),
      (dir / "none.nuk").string(), (kData / "strip-ng.nuk").string()};
  std::vector<std::string> args = files;
  // The elements are spelled as std::string because the braced list of a range-based for needs a
  // single element type.
  for (const std::string& a :
       {std::string("--out-dir"), (dir / "pdf").string(), std::string("-j4")})
    args.push_back(a);
  std::ostringstream out, err;
  // report gives 1 for a file it cannot read, unlike check and recalc, which give 2. The other
  // PDFs are made all the same.
  EXPECT_EQ(RunReportCommand(args, out, err), 1);
  const auto lines = Lines(out.str());
  // Three lines for four inputs: the missing file appears on the error stream alone and leaves no
  // gap in the order of the rest.
  ASSERT_EQ(lines.size(), 3u) << out.str() << err.str();
  EXPECT_EQ(json::parse(lines[0])["pdf"], (dir / "pdf" / "mat-ok.pdf").string());
  EXPECT_EQ(json::parse(lines[1])["pdf"], (dir / "pdf" / "strip-ok.pdf").string());
  EXPECT_EQ(json::parse(lines[2])["pdf"], (dir / "pdf" / "strip-ng.pdf").string());
  EXPECT_NE(err.str().find("none.nuk"), std::string::npos);
}
#endif

// ---- help ----

TEST(Batch, EveryCommandHasJapaneseHelpWithAsciiOptions) {
  for (const char* command : {"script", "listing", "report", "recalc", "check"}) {
    const char* help = batch::CommandHelp(command);
    // An ASSERT, because the pointer is null for an unknown command, as tested below, and a
    // std::string must not be built from null.
    ASSERT_NE(help, nullptr) << command;
    // rfind with position 0 can match at the very start only, so this checks that the help begins
    // with the usage line of this same command.
    EXPECT_EQ(std::string(help).rfind(std::string("使い方: fundolo-cli ") + command, 0), 0u);
    EXPECT_NE(std::string(help).find("--help"), std::string::npos) << command;
  }
  EXPECT_NE(std::string(batch::CommandHelp("recalc")).find("--in-place"), std::string::npos);
  EXPECT_NE(std::string(batch::CommandHelp("check")).find("--json"), std::string::npos);
  EXPECT_EQ(batch::CommandHelp("nothing"), nullptr);
  EXPECT_NE(std::string(batch::UsageText()).find("recalc"), std::string::npos);
}

}  // namespace
}  // namespace fundolo::test
