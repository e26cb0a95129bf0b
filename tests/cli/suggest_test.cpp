// fundolo-cli suggest: its lines, JSON, exit statuses and the files --apply writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/batch.h"
#include "cli/command_outcome.h"
#include "files/temp_dir.h"

namespace fundolo::test {
namespace {

namespace fs = std::filesystem;
using fundolo::testing::ReadBytes;
using fundolo::testing::TempDir;
using fundolo::testing::WriteBytes;
using nlohmann::json;
using namespace commands;

const fs::path kData = fs::path(FUNDOLO_TESTDATA) / "batch";

std::string Data(const char* name) { return (kData / name).string(); }

TEST(Suggest, ExitStatuses) {
  TempDir dir;
  WriteBytes(dir / "text.nuk", "not a data file\r\n");
  const std::string ok = Data("strip-ok.nuk"), okMat = Data("mat-ok.bek");
  const std::string ng = Data("strip-ng.nuk"), ngMat = Data("mat-ng.bek");
  const std::string stopped = Data("strip-missing.nuk"), unfixable = Data("mat-unfixable.bek");
  const std::string missing = (dir / "none.nuk").string(), text = (dir / "text.nuk").string();
  struct Case {
    std::vector<std::string> args;
    int status;
  } cases[] = {
      {{ok, okMat}, 0},  // every check passes already
      {{ok, ng}, 1},     // proposals make every check pass
      {{ngMat}, 1},
      {{unfixable}, 3},           // nothing within the bounds; the ground a finding
      {{ng, stopped}, 3},         // a step does not run through
      {{ng, unfixable, ok}, 3},
      {{missing}, 2},  // unreadable wins
      {{text, ng}, 2},
      {{unfixable, missing}, 2},
      {{}, 2},  // usage errors
      {{ng, "--apply"}, 2},
      {{ng, "--out-dir", (dir / "o").string()}, 2},
      {{ng, "--bogus"}, 2},
  };
  for (const Case& c : cases) {
    const Outcome r = Suggest(c.args);
    std::string names;
    for (const auto& a : c.args) names += a + " ";
    EXPECT_EQ(r.status, c.status) << names << "\n" << r.out << r.err;
  }
}

TEST(Suggest, LinesOfEachCheckAndTheChain) {
  const std::string f = Data("strip-ng.nuk");
  const Outcome r = Suggest({f});
  ASSERT_EQ(r.status, 1) << r.err;
  const std::string s = f + "\t布基礎\t";
  const std::vector<std::string> expected = {
      s + "接地圧σe\t5.2＜11.11\t2.14\tBを広げる\tB 45→100 cm (+1,979 円/m)\t0.97",
      s + "Ma\t9279≧125\t0.02\tOK\t-\t-",
      s + "Ma中\t12524≧8280\t0.67\tOK\t-\t-",
      s + "Ma端\t11857≧5520\t0.47\tOK\t-\t-",
      s + "Qa\t51771≧9099\t0.18\tOK\t-\t-",
      s + "提案\tB 45→100 cm\tすべて OK",
  };
  EXPECT_EQ(Lines(r.out), expected);

  // The stirrups, the bars of both faces and the depth of one beam searched
  // together: the alternatives by cost, the notice's rule with the first; the
  // ground a finding; nothing else within the bounds said plainly.
  const Outcome mat = Suggest({Data("mat-ng.bek"), Data("mat-unfixable.bek")});
  const auto lines = Lines(mat.out);
  const std::string m = Data("mat-ng.bek") + "\tべた基礎\t";
  const std::string pw = m + "pw\t0.00118＜0.002\t1.70\tNG\t";
  const std::vector<std::string> beam = {
      pw + "上端筋 1-D10→1-D16、下端筋 1-D10→1-D13、せん断補強筋 1-D10@20→1-D13@20 (+648 円/m) "
           "仕様規定: 立上りの上端の主筋（D13以上） (平成12年建設省告示第1347号 第1第3項)、立上りの下部の主筋（D13以上） (平成12年建設省告示第1347号 第1第3項)\t0.95",
      pw + "h 60→80 cm、上端筋 1-D10→1-D13、下端筋 1-D10→1-D13、せん断補強筋 1-D10@20→1-D13@20 (+2,020 円/m)\t0.95",
      m + "Ma中\t7020＜16570\t2.37\tatを増す\t(同じ段の提案で OK)\t-",
  };
  const auto at = std::find(lines.begin(), lines.end(), beam[0]);
  ASSERT_NE(at, lines.end()) << mat.out;
  EXPECT_EQ(std::vector<std::string>(at, at + 3), beam);
  const std::string u = Data("mat-unfixable.bek") + "\tべた基礎\t";
  EXPECT_NE(mat.out.find(u + "接地圧σe\t26.4＜301.9\t11.44\tNG\t必要な地耐力 qa ≧ 306 kN/㎡: 地盤改良または基礎形式の見直し\t-\n"),
            std::string::npos) << mat.out;
  EXPECT_NE(mat.out.find("\t候補の範囲では OK になりません (d 30 cm まで、納まる鉄筋で)\t-\n"), std::string::npos);
  EXPECT_NE(mat.out.find(u + "提案\t-\tNG が残る: 接地圧σe、"), std::string::npos);
}

TEST(Suggest, JsonLinePerFile) {
  TempDir dir;
  const Outcome r = Suggest(
      {Data("mat-ng.bek"), Data("strip-missing.nuk"), (dir / "none.bek").string(), "--json"});
  EXPECT_EQ(r.status, 2);
  const auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 3u) << r.out;
  const json a = json::parse(lines[0]);
  EXPECT_EQ(a["file"], Data("mat-ng.bek"));
  EXPECT_EQ(a["sheet"], "べた基礎");
  EXPECT_EQ(a["status"], 1);
  EXPECT_EQ(a["chain"], "上端筋 1-D10→1-D16、下端筋 1-D10→1-D13、せん断補強筋 1-D10@20→1-D13@20");
  const json& pw = a["checks"][5];
  EXPECT_EQ(pw["check"], "pw");
  EXPECT_EQ(pw["ratio"], 1.7);
  EXPECT_EQ(pw["proposals"][0]["kind"], "steel");
  EXPECT_EQ(pw["proposals"][0]["cost"], "+648 円/m");
  EXPECT_EQ(pw["proposals"][0]["costDelta"], 648);
  EXPECT_EQ(pw["proposals"][0]["changes"],
            (json::array({{{"control", "ComboBox8"}, {"before", "1-D10"}, {"after", "1-D16"}},
                          {{"control", "ComboBox9"}, {"before", "1-D10"}, {"after", "1-D13"}},
                          {{"control", "ComboBox10"}, {"before", "1-D10"}, {"after", "1-D13"}}})));
  EXPECT_EQ(pw["proposals"][0]["ratioAfter"], 0.95);
  EXPECT_EQ(pw["proposals"][1]["kind"], "length");
  EXPECT_EQ(pw["rule"], "立上りの上端の主筋（D13以上） (平成12年建設省告示第1347号 第1第3項)、立上りの下部の主筋（D13以上） (平成12年建設省告示第1347号 第1第3項)");
  for (const json& c : a["after"]) EXPECT_EQ(c["verdict"], "OK") << c.dump();
  const json b = json::parse(lines[1]);
  EXPECT_EQ(b["step"], "③ 計算");
  EXPECT_EQ(b["status"], 3);
  // The steps before the one that stops are advised (here they pass).
  EXPECT_EQ(b["checks"][0]["verdict"], "OK");
  EXPECT_EQ(b["chain"], "");
  EXPECT_TRUE(json::parse(lines[2]).contains("error"));
}

// --apply writes each file with its chain typed in and the steps pressed, as
// recalc writes files: the written file passes every check and the input stays.
TEST(Suggest, ApplyWritesTheChainedFiles) {
  TempDir dir;
  const fs::path out = dir / "提案";
  const std::string ng = Data("strip-ng.nuk"), ngMat = Data("mat-ng.bek");
  const std::string before = ReadBytes(ng);
  const Outcome r =
      Suggest({ng, ngMat, Data("strip-ok.nuk"), "--apply", "--out-dir", out.string()});
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(ReadBytes(ng), before);
  for (const char* name : {"strip-ng.nuk", "mat-ng.bek", "strip-ok.nuk"})
    ASSERT_TRUE(fs::exists(out / name)) << name << r.err;
  const Outcome check = Check({(out / "strip-ng.nuk").string(), (out / "mat-ng.bek").string()});
  EXPECT_TRUE(SheetVerdictsOk(check.out)) << check.out;
  // And asked again, the written files need nothing more.
  EXPECT_EQ(Suggest({(out / "strip-ng.nuk").string(), (out / "mat-ng.bek").string()}).status, 0);

  // Asked again into the same folder, the files there are kept unless --force;
  // nothing at all is written then.
  const std::string written = ReadBytes((out / "strip-ng.nuk").string());
  fs::remove(out / "mat-ng.bek");
  const Outcome again = Suggest({ng, ngMat, "--apply", "--out-dir", out.string()});
  EXPECT_EQ(again.status, 2);
  EXPECT_EQ(again.err, "fundolo-cli: 出力先 " + (out / "strip-ng.nuk").string() +
                           " は既にあります (上書きするには --force を指定してください)\n");
  EXPECT_FALSE(fs::exists(out / "mat-ng.bek"));
  EXPECT_EQ(Suggest({ng, ngMat, "--apply", "--out-dir", out.string(), "--force"}).status, 1);
  EXPECT_EQ(ReadBytes((out / "strip-ng.nuk").string()), written);
  EXPECT_TRUE(fs::exists(out / "mat-ng.bek"));
  EXPECT_EQ(Suggest({ng, "--force"}).status, 2);

  // The input's own folder is refused: the files would be replaced.
  TempDir same;
  fs::copy_file(ng, same / "a.nuk");
  EXPECT_EQ(
      Suggest({(same / "a.nuk").string(), "--apply", "--out-dir", same.path().string()}).status, 2);
}

}  // namespace
}  // namespace fundolo::test
