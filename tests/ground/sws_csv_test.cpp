// Survey CSV files as companies export them, pasted rows, and NAME.sws.csv.
#include "ground/sws_csv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "../files/temp_dir.h"
#include "files/cp932.h"
#include "files/text_file.h"

namespace fundolo {
namespace {

using Rows = std::vector<std::tuple<double, double, double, std::string>>;

// Flattens a point into tuples, which compare as a whole, so one EXPECT_EQ checks row count, order
// and values. The doubles are compared exactly. The point's name is not part of the result and
// needs its own check.
Rows RowsOf(const SwsPoint& p) {
  Rows out;
  for (const SwsRow& r : p.rows) out.emplace_back(r.depth, r.wsw, r.na, r.feel);
  return out;
}

TEST(SwsCsv, LayoutsAsSurveyCompaniesWriteThem) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> points;
    Rows firstPointRows;
  };
  // Four of the five layouts must give exactly these rows; the tab-separated one without a feel
  // column differs only in its empty feel texts.
  const Rows two = {{0.25, 1.00, 4, "ジャリジャリ"}, {0.50, 0.75, 0, "自沈"}};
  const Case cases[] = {
      {"comma, a title and a header, a point per file",
       "スクリューウエイト貫入試験\r\n深さ(m),荷重Wsw(kN),半回転数Na,貫入状況\r\n"
       "0.25,1.00,4,ジャリジャリ\r\n0.50,0.75,0,自沈\r\n",
       {"東"},
       two},
      {"tab, no header, blank lines, no feel column",
       "0.25\t1.00\t4\n\n0.50\t0.75\t0\n",
       {"東"},
       {{0.25, 1.00, 4, ""}, {0.50, 0.75, 0, ""}}},
      {"a point column first, without a header",
       "1,0.25,1.00,4,ジャリジャリ\n1,0.50,0.75,0,自沈\n2,0.25,1.00,8,\n",
       {"1", "2"},
       two},
      {"header columns in another order, Nsw passed over, the point on its first row only",
       "測点\t深さ\tNsw\t貫入状況\t荷重\t半回転数\nNo.1\t0.25\t16\tジャリジャリ\t1.00\t4\n"
       "\t0.50\t0\t自沈\t0.75\t0\nNo.2\t0.25\t4\t\t1.00\t1\n",
       {"No.1", "No.2"},
       two},
      {"quoted fields",
       "\"0.25\",\"1.00\",\"4\",\"ジャリジャリ\"\n0.50,0.75,0,\"自沈\"\n",
       {"東"},
       two},
  };
  for (const Case& c : cases) {
    // "東" is the fallback name: it shows up only where the text has no point column. The layouts
    // with such a column must give their own names instead.
    const SwsRead r = ParseSwsText(c.text, "東");
    // Has to stop the test on failure, since survey[0] is read further down.
    ASSERT_TRUE(r.ok()) << c.what << ": " << r.error;
    std::vector<std::string> names;
    for (const SwsPoint& p : r.survey) names.push_back(p.name);
    EXPECT_EQ(names, c.points) << c.what;
    // Only the first point's rows are compared; a second point is checked by name alone.
    EXPECT_EQ(RowsOf(r.survey[0]), c.firstPointRows) << c.what;
  }
}

TEST(SwsCsv, BrokenLinesAreNamed) {
  struct Case {
    std::string text, error;
  };
  const Case cases[] = {
      {"深さ,荷重,半回転数\n0.25,1.00,4\n0.50,abc,4\n",
       "3 行目: 荷重 Wsw \"abc\" が数値ではありません"},
      {"0.25,1.00,4\n0.50,1.00\n", "2 行目: 半回転数 Na がありません"},
      {"0.25,1.00,4\nx,1.00,4\n", "2 行目: 深さ \"x\" が数値ではありません"},
      {"0.25,1.00,4\n\n0.20,1.00,4\n",
       "3 行目: 深さ 0.20 m が上の行 (0.25 m) より深くありません (地点 P)"},
      {"0.25,0.50,3\n",
       "1 行目: 荷重 0.50 kN では半回転数は 0 です (1.00 kN で回転します) (地点 P)"},
      {"深さ,荷重,半回転数\n", "深さ・荷重・半回転数の行がありません"},
      {"", "深さ・荷重・半回転数の行がありません"},
  };
  for (const Case& c : cases) {
    const SwsRead r = ParseSwsText(c.text, "P");
    EXPECT_EQ(r.error, c.error) << c.text;
    if (!r.ok()) {
      // Good lines before the broken one are dropped as well, so a caller never gets half a
      // survey.
      EXPECT_TRUE(r.survey.empty());
    }
  }
}

TEST(SwsCsv, TableCellsAsTypedNameTheirRow) {
  // The blank row between the two is passed over, and the space before 0.5 does not stop it from
  // being read as a number.
  const SwsRead r = ParseSwsCells(
      {{"0.25", "1.00", "4", "ジャリ"}, {"", "", "", ""}, {" 0.5", "0.75", "0", ""}}, "1");
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(RowsOf(r.survey[0]), (Rows{{0.25, 1.00, 4, "ジャリ"}, {0.5, 0.75, 0, ""}}));
  // A text where a number belongs is no title here, and the row is named as shown.
  EXPECT_EQ(ParseSwsCells({{"深さ", "1", "4", ""}}, "1").error,
            "1 行目: 深さ \"深さ\" が数値ではありません (地点 1)");
  // The empty row still counts, so 0.25 is in row 3 although it is only the second row with
  // values.
  EXPECT_EQ(ParseSwsCells({{"0.5", "1", "4", ""}, {}, {"0.25", "1", "4", ""}}, "2").error,
            "3 行目: 深さ 0.25 m が上の行 (0.50 m) より深くありません (地点 2)");
  EXPECT_EQ(ParseSwsCells({}, "3").error, "行がありません (地点 3)");
}

// Text made of the pieces a survey CSV has, shuffled: whatever it is, the reader
// either gives points free of faults that compute, or an error and nothing.
TEST(SwsCsv, AnyTextGivesFaultlessPointsOrAnErrorAndNothing) {
  const char* const pieces[] = {"0.25", "1.00",  "0.75", "0.5",  "4",        "0",
                                "-1",   "1e308", "nan",  ",",    "\t",       "\n",
                                "\r\n", "\"",    "深さ", "荷重", "半回転数", "地点",
                                "自沈", " ",     "",     "A",    "\xff",     "\x82\xa0"};
  // A fixed seed gives the same texts on every run, so a failure can be repeated. The unsigned
  // arithmetic in next wraps, which is well defined.
  std::uint32_t seed = 12345;
  const auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    // 0 to 39 pieces, so the empty text can come up too.
    const int n = static_cast<int>(next() % 40);
    for (int i = 0; i < n; ++i) text += pieces[next() % std::size(pieces)];
    // The pieces include bytes that are not valid UTF-8, so the text is converted before it is
    // parsed.
    const SwsRead r = ParseSwsText(SwsBytesToUtf8(text), "P");
    if (r.ok()) {
      ASSERT_FALSE(r.survey.empty()) << text;
      ASSERT_EQ(SwsSurveyFault(r.survey), "") << text;
      const SwsResult x = ComputeSws(r.survey, 0.24);
      for (const SwsPointResult& p : x.points)
        if (p.qa) {
          // A point without a qa is accepted, but one that is given may be neither infinite nor
          // NaN, even with 1e308 among the pieces.
          ASSERT_TRUE(std::isfinite(*p.qa)) << text;
        }
    } else {
      ASSERT_TRUE(r.survey.empty()) << text;
    }
  }
}

TEST(SwsCsv, FilesInUtf8OrCodePage932NamedAfterTheirStem) {
  testing::TempDir dir;
  const std::string text = "深さ,荷重,半回転数,貫入状況\r\n0.25,1.00,4,ジャリジャリ\r\n";
  const auto write = [&](const char* name, const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path is returned. Binary mode keeps CR LF and the encoded bytes as they are.
    std::ofstream(dir.path() / name, std::ios::binary) << bytes;
    return dir.path() / name;
  };
  for (const auto& file : {write("u8.csv", text), write("bom.csv", "\xEF\xBB\xBF" + text),
                           write("sjis.csv", Utf8ToCp932(text))}) {
    const SwsRead r = ReadSwsFile(file);
    ASSERT_TRUE(r.ok()) << r.error;
    // The text has no point column, so the name comes from the file: u8.csv gives "u8".
    EXPECT_EQ(r.survey[0].name, file.stem().string());
    EXPECT_EQ(r.survey[0].rows[0].feel, "ジャリジャリ") << file;
  }
  const auto bad = write("bad.csv", "0.25,1.00,x\n");
  EXPECT_EQ(ReadSwsFile(bad).error,
            bad.string() + ": 1 行目: 半回転数 Na \"x\" が数値ではありません");
  EXPECT_NE(ReadSwsFile(dir.path() / "none.csv").error.find("none.csv"), std::string::npos);
}

TEST(SwsCompanion, BesideTheDataFileInUtf8WithBomAndReadBack) {
  testing::TempDir dir;
  const auto data = dir.path() / "山田邸.nuk";
  // The companion's ending replaces .nuk rather than following it.
  EXPECT_EQ(SwsCompanionPath(data), dir.path() / "山田邸.sws.csv");
  // Nothing to keep writes nothing, and a missing companion is no error.
  EXPECT_FALSE(WriteSwsCompanion(data, GroundSurvey{}));
  EXPECT_FALSE(std::filesystem::exists(SwsCompanionPath(data)));
  const SwsRead none = ReadSwsCompanion(data);
  EXPECT_TRUE(none.ok());
  EXPECT_TRUE(none.survey.empty());

  // The feel texts hold a comma, quotes and nothing at all, the cases where quoting could break
  // the way back.
  const SwsSurvey survey = {{"No.1", {{0.25, 1.00, 4, "ジャリ, ジャリ"}, {0.4, 0.75, 0, "自沈"}}},
                            {"2", {{0.25, 1.00, 12, ""}, {0.5, 1.00, 150, "\"硬\""}}}};
  // False means success here: the file is read back right below.
  ASSERT_FALSE(WriteSwsCompanion(data, {survey, 0.3, {}, {}}));
  std::string bytes;
  ASSERT_FALSE(ReadFileBytes(SwsCompanionPath(data), bytes));
  EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
  // 77 is the length in bytes, not characters, of these two lines: 17 for the ground level line
  // and 60 for the header, at three bytes for each Japanese character.
  EXPECT_EQ(bytes.substr(3, 77),
            "設計GL(m),0.3\r\n地点,深さ(m),荷重Wsw(kN),半回転数Na,貫入状況\r\n");
  EXPECT_EQ(bytes.substr(3), SwsCsvText(survey, 0.3));
  // A feel text with a comma or quotes is quoted as RFC 4180 quotes it.
  EXPECT_NE(bytes.find("\r\nNo.1,0.25,1.00,4,\"ジャリ, ジャリ\"\r\n"), std::string::npos);
  // Without a ground level the text starts at the header; 7 bytes are two characters of three
  // bytes and the comma.
  EXPECT_EQ(SwsCsvText(survey).substr(0, 7), "地点,");
  const SwsRead back = ReadSwsCompanion(data);
  ASSERT_TRUE(back.ok()) << back.error;
  // Compared exactly, so the written text must lead back to the same double.
  EXPECT_EQ(back.groundLevel, 0.3);
  ASSERT_EQ(back.survey.size(), 2u);
  for (std::size_t p = 0; p < 2; ++p) {
    EXPECT_EQ(back.survey[p].name, survey[p].name);
    EXPECT_EQ(RowsOf(back.survey[p]), RowsOf(survey[p]));
  }
}

}  // namespace
}  // namespace fundolo
