// The strip data file: what it writes, what it reads back, and the files it refuses.
#include "files/strip_file.h"

#include <gtest/gtest.h>

#include "file_fixture.h"
#include "files/file_real.h"
#include "sheet/failure.h"

namespace fundolo::test {
namespace {

using fundolo::testing::ReadBytes;
using fundolo::testing::TempDir;
using fundolo::testing::WriteBytes;

// The design text ends in a blank, while the neutral text below, which the reader sets by default,
// does not. That one character is how the tests tell a caption kept from the file from a default
// one.
constexpr const char* kDesignCheck = "(          /          ) + (          /          ) ";
constexpr const char* kNeutralCheck = "(          /          ) + (          /          )";
// Split at its blanks, a check with a verdict gives 10 fields and a sum with a verdict gives 5.
// The reader's gap rule counts on these numbers and puts the wide gaps back between the fields.
constexpr const char* kCheckOk = "(          /          ) + (          /          ) ≦1 → OK";
constexpr const char* kCheckNg = "(          /          ) + (          /          ) ＞1 → NG";
constexpr const char* kSumOk = "+            =           ≦           → OK";
constexpr const char* kSumNg = "+            =           ＞           → NG";

// The strip sheet as the program starts, line by line from the file's table.
std::vector<std::string> FreshStripLines(bool save) {
  std::vector<std::string> l = {
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "6",  // 1-9
      "W",
      "L",
      "B",
      "",
      "fe",
      "Df",
      "",
      "",
      "判　定",  // 10-18
      "-1",
      "",
      "",
      "19667",
      "B",
      "b",
      "σe",
      "",  // 19-26
      "d",
      "s",
      "φ",
      "",
      "at",
      "ft",
      "j",
      "",
      "",
      "判　定",  // 27-36
      "",
      "",
      "",
      "",
      "3",
      "6",
      "70",
      "False",
      "-1",
      "",
      "",
      "",
      "判　定",  // 37-49
      "-1",
      "0.71",
      "-1",
      "0.71",
      "19667,21",  // 50-54
      "σe",
      "B",
      "l",
      "",
      "h",
      "su",
      "φu",
      "",  // 55-62
      "σe",
      "B",
      "l",
      "",
      "h",
      "sd",
      "φd",
      "",  // 63-70
      "at",
      "ft",
      "j",
      "",
      "",
      "判　定",
      "at",
      "ft",
      "j",
      "",
      "",
      "判　定",  // 71-82
      "σe",
      "B",
      "l",
      "",
      "b",
      "j",
      "",                                                              // 83-89
      save ? std::string(",false,") + kDesignCheck + ",+" : ",false",  // 90
      ",,,,",
      ",Me左,Mae,Q左,Qa,Me右,Mae",
      "判　定,Q右,Qa,Ma,Me右,Me左,Me",  // 91-93
      "-16777208",
      "-16777208",
      "-16777208",
      "-16777208",
      "-16777208",
      "-16777208",
      " 0.00000000000000E+0000"};
  return l;
}

// A window with the strip sheet open and a file's lines at hand.
class StripFile : public ::testing::Test {
 protected:
  // Puts the strip sheet at the front; the tests that need opening to switch sheets click away
  // from it first.
  StripFile() { w.click("Panel3"); }

  // Reads the lines as Open does and returns the boxes shown.
  std::vector<std::string> read(const std::vector<std::string>& lines,
                                const std::string& name = "t.nuk") {
    // FileBytes ends the lines with CR LF. Messages quote the file name, so a test that expects a
    // failure relies on the default 't.nuk'.
    WriteBytes(dir / name, FileBytes(lines));
    w.open((dir / name).string());
    return w.takeBoxes();
  }
  std::vector<std::string> written(SaveCommand command = SaveCommand::Save) {
    return StripFileLines(w.m(), command);
  }

  // Declared before the window, so it is destroyed after it.
  TempDir dir;
  Window w;
};

// A minus or a blank, one digit, the point, 14 decimals, E, the exponent's sign and four digits: 1
// + 1 + 1 + 14 + 1 + 1 + 4 = 23. The last decimal is rounded (2/3 ends in 7), and negative zero is
// written with a blank like plain zero.
TEST(FileReal, TwentyThreeCharacters) {
  const std::pair<double, const char*> cases[] = {
      {1.5, " 1.50000000000000E+0000"},     {2, " 2.00000000000000E+0000"},
      {0, " 0.00000000000000E+0000"},       {-0.0, " 0.00000000000000E+0000"},
      {-0.125, "-1.25000000000000E-0001"},  {1234.5, " 1.23450000000000E+0003"},
      {1.0 / 3, " 3.33333333333333E-0001"}, {2.0 / 3, " 6.66666666666667E-0001"},
      {1e-300, " 1.00000000000000E-0300"},  {-1.7976931348623157e308, "-1.79769313486232E+0308"},
  };
  for (const auto& [v, want] : cases) {
    EXPECT_EQ(FormatFileReal(v), want) << v;
    EXPECT_EQ(FormatFileReal(v).size(), 23u);
  }
}

TEST_F(StripFile, FreshSheetWritesTheDesignState) {
  EXPECT_EQ(written(SaveCommand::Save), FreshStripLines(true));
  EXPECT_EQ(written(SaveCommand::SaveAs), FreshStripLines(false));
  WriteStripFile(w.m(), dir / "fresh.nuk", SaveCommand::Save);
  EXPECT_EQ(ReadBytes(dir / "fresh.nuk"), FileBytes(FreshStripLines(true)));
}

TEST_F(StripFile, FreshFileReadsWithoutChangingTheSheet) {
  auto before = w.snapshot();
  EXPECT_TRUE(read(FreshStripLines(true)).empty());
  auto after = w.snapshot();
  // Both pictures become visible through opening, so they are left out of the comparison on both
  // sides and checked on their own below.
  for (auto* s : {&before, &after})
    for (const char* shownByOpen : {"Image3", "Image4"}) s->erase(shownByOpen);
  EXPECT_EQ(Differences(before, after), "");
  EXPECT_TRUE(w.c("Image3").visible());
  EXPECT_TRUE(w.c("Image4").visible());
  // Save As leaves the captions out: the reader sets its default ones.
  EXPECT_TRUE(read(FreshStripLines(false)).empty());
  EXPECT_EQ(w.text("Label84"), kNeutralCheck);
  EXPECT_EQ(w.text("Label94"), kNeutralCheck);
  EXPECT_EQ(w.text("Label89"), "+");
}

// ①②③ written, read into a fresh window, written again: the same bytes and the
// same sheet.
struct RoundTripCase {
  // eccentric is the state of CheckBox5. With runStep3 false the test stops after step ② and makes
  // no use of stirrups.
  const char* name;
  bool eccentric, stirrups;
  bool runStep3;
};

class StripRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// Runs the steps in window a, then for each save command writes a file, opens it in a new window b
// and writes it again. The bytes are compared first and the controls after, because a value lost
// both in reading and in writing would leave the bytes equal.
TEST_P(StripRoundTrip, SameBytesAndSameSheet) {
  const RoundTripCase& k = GetParam();
  TempDir dir;
  Window a;
  if (k.runStep3) {
    a.stripSteps(k.eccentric, k.stirrups);
  } else {
    a.click("Panel3");
    // The switch has to be set before the first step, so that steps ① and ② already run on the
    // eccentric sheet.
    if (k.eccentric) a.check("CheckBox5", true);
    a.stripStep1();
    a.stripStep2();
  }
  ASSERT_EQ(a.takeBoxes(), std::vector<std::string>{});
  for (SaveCommand command : {SaveCommand::Save, SaveCommand::SaveAs}) {
    // The same path serves both commands; the second pass replaces the file of the first.
    const auto first = dir / "a.nuk";
    WriteStripFile(a.m(), first, command);
    Window b;
    b.click("Panel210");  // opening switches to the strip sheet
    b.open(first.string());
    ASSERT_EQ(b.takeBoxes(), std::vector<std::string>{});
    WriteStripFile(b.m(), dir / "b.nuk", command);
    EXPECT_EQ(ReadBytes(dir / "b.nuk"), ReadBytes(first));
    auto sa = a.snapshot(), sb = b.snapshot();
    // The figures are drawn and shown by Open; the rest must match.
    for (const char* name : {"Image3", "Image4", "Panel205"}) {
      sa.erase(name);
      sb.erase(name);
    }
    // In this one combination b shows the reader's neutral captions while a still has its own, so
    // the two may differ without an error.
    if (command == SaveCommand::SaveAs && !k.eccentric) {
      // Save As leaves the captions of a switched-off sheet out of the file.
      for (const char* name : {"Label84", "Label89", "Label94"}) {
        sa.erase(name);
        sb.erase(name);
      }
    }
    EXPECT_EQ(Differences(sa, sb), "") << k.name;
    EXPECT_EQ(b.form->screen(), Screen::Strip);
    // The mode is kept as a text, "1" or "0", and not as a number.
    EXPECT_EQ(b.m().eccentricMode, k.eccentric ? "1" : "0");
    EXPECT_EQ(b.m().memory["StripAlpha"], a.m().memory["StripAlpha"]);
    // Without step ③ window a has not derived the two cover values, whereas b sets them when it
    // reads the covers, so there is nothing to compare.
    if (k.runStep3) {
      // Step ③ and the reader derive them from the same covers.
      EXPECT_EQ(b.m().memory["StripSu"], a.m().memory["StripSu"]);
      EXPECT_EQ(b.m().memory["StripSd"], a.m().memory["StripSd"]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, StripRoundTrip,
    ::testing::Values(RoundTripCase{"ordinary", false, false, true},
                      RoundTripCase{"ordinary_stirrups", false, true, true},
                      RoundTripCase{"eccentric", true, true, true},
                      RoundTripCase{"eccentric_no_stirrups", true, false, true},
                      // Before any step ③ the torsion captions still hold their design texts.
                      RoundTripCase{"eccentric_before_step3", true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// One caption outside the known patterns is enough to have all three quoted, even the two that
// would fit. Inner quotes are doubled: + "0" is written as "+ ""0""". The 3.7 in front needs no
// quotes and gets none.
TEST_F(StripFile, CaptionsOfOtherTextsAreWrittenQuoted) {
  w.check("CheckBox5", true);
  w.c("Panel66").setText("3.7");
  w.c("Label84").setText(kCheckOk);
  w.c("Label89").setText("+ \"0\"");
  w.c("Label94").setText(kDesignCheck);
  EXPECT_EQ(written()[89], std::string("3.7,true,\"") + kCheckOk + "\",\"+ \"\"0\"\"\",\"" +
                               kDesignCheck + "\"");
}

TEST_F(StripFile, EccentricCaptionsAfterStep3UseTheGapRule) {
  w.stripSteps(true, true);
  const auto lines = written();
  ASSERT_EQ(w.text("Label84"), kCheckOk);
  ASSERT_EQ(w.text("Label89"), kSumOk);
  // 2 + 10 + 5 + 10 fields
  EXPECT_EQ(lines[89], w.text("Panel66") + ",true," + kCheckOk + "," + kSumOk + "," + kCheckOk);
}

// The captions a file writes come back as they were, whatever mix the sheet held.
struct CaptionCase {
  // on is the state of CheckBox5. It also decides whether the third caption is in the file at all,
  // so l94 is expected back only when it is true.
  const char* name;
  bool on;
  const char *l84, *l89, *l94;
};

// The fixture already derives from Test, so the parameter comes through WithParamInterface.
class TorsionCaptions : public StripFile, public ::testing::WithParamInterface<CaptionCase> {};

// Sets the three captions directly, writes the lines and has a second window read them. Only the
// captions that come back count here, not whether the line was written bare or quoted.
TEST_P(TorsionCaptions, ComeBackAsWritten) {
  const CaptionCase& k = GetParam();
  w.c("Label84").setText(k.l84);
  w.c("Label89").setText(k.l89);
  w.c("Label94").setText(k.l94);
  if (k.on) w.check("CheckBox5", true);
  w.c("Panel66").setText("3.7");
  auto lines = written();
  // Another window, with other captions, reads the file.
  Window fresh;
  fresh.click("Panel3");
  // A mark that no file of an ordinary sheet contains: it must survive when the file has no third
  // caption and be replaced when it has one.
  fresh.c("Label94").setText("x");
  WriteBytes(dir / "c.nuk", FileBytes(lines));
  fresh.open((dir / "c.nuk").string());
  EXPECT_EQ(fresh.takeBoxes(), std::vector<std::string>{}) << k.name;
  EXPECT_EQ(fresh.text("Label84"), k.l84) << k.name;
  EXPECT_EQ(fresh.text("Label89"), k.l89) << k.name;
  EXPECT_EQ(fresh.text("Label94"), k.on ? k.l94 : "x") << k.name;
  EXPECT_EQ(fresh.text("Panel66"), "3.7");
  EXPECT_EQ(fresh.text("Panel67"), w.text("Panel67"));  // the next lines are read too
  EXPECT_EQ(fresh.c("CheckBox5").checked(), k.on);
}

// The rows mix captions of different lengths. Split at blanks, a neutral check has 7 fields
// against 10 with a verdict, and a plain "+" has 1 against 5, so the field count alone could not
// tell where one caption ends in such mixes.
INSTANTIATE_TEST_SUITE_P(
    Mixes, TorsionCaptions,
    ::testing::Values(CaptionCase{"design", true, kDesignCheck, "+", kDesignCheck},
                      CaptionCase{"verdicts", true, kCheckOk, kSumNg, kCheckNg},
                      CaptionCase{"left_without_spans", true, kNeutralCheck, kSumOk, kCheckOk},
                      CaptionCase{"right_without_spans", true, kCheckOk, kSumOk, kNeutralCheck},
                      CaptionCase{"no_spans", true, kNeutralCheck, kSumOk, kNeutralCheck},
                      CaptionCase{"design_sum_verdict_check", true, kCheckNg, "+", kCheckOk},
                      CaptionCase{"off_verdicts", false, kCheckOk, kSumOk, kCheckOk},
                      CaptionCase{"off_left_without_spans", false, kNeutralCheck, kSumNg, kCheckOk},
                      CaptionCase{"off_verdict_design_sum", false, kCheckOk, "+", kCheckOk},
                      // Captions a hand-made line gave through the gap rule.
                      CaptionCase{"gap_rule_sum", true, kCheckOk,
                                  "+            0           =           ≦ 5", kDesignCheck},
                      CaptionCase{"gap_rule_check_off", false, "(          /   → OK", kSumOk,
                                  kCheckOk},
                      CaptionCase{"commas_quotes_and_blanks", true, "a,b \"c\"", "", "  x  "},
                      CaptionCase{"only_the_right_odd", true, kCheckOk, kSumOk, "x"}),
    [](const auto& info) { return std::string(info.param.name); });

// Hand-made files: each row changes some lines of the fresh file and names what the
// sheet must show after reading it.
struct ReadCase {
  // Line numbers count from 1. An empty boxes list means the file must be read; a filled one also
  // demands that the whole sheet stays as it was.
  const char* name;
  std::vector<std::pair<int, std::string>> lines;  // line number, text
  std::vector<std::pair<std::string, std::string>> texts;
  std::vector<std::string> boxes;
};

class HandMadeStrip : public StripFile, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(HandMadeStrip, ReadsIntoTheSheet) {
  const ReadCase& k = GetParam();
  // Values that differ from both the fresh file and the reader's defaults. A row can then tell
  // three outcomes apart: a caption kept ("old84"), set to its default, or taken from the file.
  w.c("ComboBox13").setText("24");
  w.c("Label84").setText("old84");
  w.c("Label89").setText("old89");
  w.c("Label94").setText("old94");
  auto lines = FreshStripLines(true);
  for (const auto& [n, t] : k.lines) lines[n - 1] = t;
  // Taken after the texts above are set, so a failed read has to bring those back and not the
  // starting texts.
  const auto before = w.everything();
  EXPECT_EQ(read(lines), k.boxes);
  for (const auto& [name, t] : k.texts) EXPECT_EQ(w.text(name), t) << name;
  // A file that fails on a line changes nothing.
  if (!k.boxes.empty()) {
    EXPECT_EQ(Differences(before, w.everything()), "");
  }
}

// The box of a failure at line n of the file read.
std::string At(int n, const std::string& why) {
  // The closing full stop is left to the caller, because the list message ends in a bracket and a
  // full stop of its own.
  return "error:'t.nuk' の " + std::to_string(n) + " 行目: " + why;
}
const std::string kList = "リストのインデックスが範囲を超えています (";

INSTANTIATE_TEST_SUITE_P(
    Cases, HandMadeStrip,
    ::testing::Values(
        ReadCase{"panel66_only",
                 {{90, "1.23"}},
                 {{"Panel66", "1.23"}, {"Label84", "old84"}, {"Label89", "old89"}},
                 {}},
        ReadCase{"ft_only", {{54, "19667"}}, {{"Edit18", "19667"}, {"ComboBox13", "24"}}, {}},
        ReadCase{
            "ft_and_fc", {{54, "19667,18,9"}}, {{"Edit18", "19667"}, {"ComboBox13", "18"}}, {}},
        ReadCase{"flag_upper_case",
                 {{90, "0,TRUE"}},
                 {{"Panel66", "0"},
                  {"Label84", kNeutralCheck},
                  {"Label94", kNeutralCheck},
                  {"Label89", "+"}},
                 {}},
        ReadCase{"flag_true_two_fields",
                 {{90, "0,true"}},
                 {{"Label84", kNeutralCheck}, {"Label94", kNeutralCheck}, {"Label89", "+"}},
                 {}},
        // The gap rule rebuilds captions from any fields of the right counts.
        ReadCase{"gap_rule_17",
                 {{90, "1,false,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o"}},
                 {{"Label84", "a          b          c d e          f          g h i j"},
                  {"Label89", "k            l           m           n o"},
                  {"Label94", "old94"}},
                 {}},
        ReadCase{"gap_rule_27",
                 {{90, "1,true,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,A,B,C,D,E,F,G,H,I,J"}},
                 {{"Label84", "a          b          c d e          f          g h i j"},
                  {"Label94", "A          B          C D E          F          G H I J"},
                  {"Label89", "k            l           m           n o"}},
                 {}},
        // Quoted captions are taken as they stand only in the form this program writes.
        ReadCase{"quoted_own_captions",
                 {{90, std::string("1,true,\"") + kCheckOk + "\",\"" + kSumOk + "\",\"" + kCheckOk +
                           "\""}},
                 {{"Label84", kNeutralCheck}, {"Label94", kNeutralCheck}, {"Label89", "+"}},
                 {}},
        ReadCase{"partly_quoted_captions",
                 {{90, "1,true,\"a b\",c,\"d\""}},
                 {{"Label84", kNeutralCheck}, {"Label94", kNeutralCheck}, {"Label89", "+"}},
                 {}},
        ReadCase{"quoted_captions",
                 {{90, "1,true,\"a b\",\"c\",\"d\"\"\""}},
                 {{"Label84", "a b"}, {"Label89", "c"}, {"Label94", "d\""}},
                 {}},
        ReadCase{"eleven_fields_keep_captions",
                 {{90, "1,true,a,b,c,d,e,f,g,h,i"}},
                 {{"Label84", "old84"}, {"Label89", "old89"}, {"Label94", "old94"}},
                 {}},
        ReadCase{"twenty_fields_keep_captions",
                 {{90, "1,true,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r"}},
                 {{"Label84", "old84"}, {"Label89", "old89"}},
                 {}},
        ReadCase{"thirteen_fields_run_out",
                 {{90, "1,true,a,b,c,d,e,f,g,h,i,j,k"}},
                 {{"Label84", "old84"}, {"Label89", "old89"}},
                 {At(90, kList + "13).")}},
        ReadCase{"twenty_one_fields_run_out",
                 {{90, "1,true,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s"}},
                 {{"Label84", "old84"}, {"Label94", "old94"}, {"Label89", "old89"}},
                 {At(90, kList + "21).")}},
        ReadCase{"spans_with_a_blank",
                 {{91, "54508,3 60,349,273,259"}},
                 {{"Panel67", "54508"},
                  {"Edit43", "3"},
                  {"Edit45", "60"},
                  {"Edit46", "349"},
                  {"Edit47", "273"}},
                 {}},
        ReadCase{"row_91_short", {{91, "1,2,3"}}, {}, {At(91, kList + "3).")}},
        ReadCase{"row_92_short", {{92, "＜,x"}}, {}, {At(92, kList + "2).")}},
        ReadCase{"row_93_one_field", {{93, "NG"}}, {{"Panel69", "NG"}, {"Panel238", "Q右"}}, {}},
        ReadCase{"quoted_fields",
                 {{91, "\"5,1\",\"3 60\",\"a\"\"b\",,"}},
                 {{"Panel67", "5,1"},
                  {"Edit43", "3 60"},
                  {"Edit45", "a\"b"},
                  {"Edit46", ""},
                  {"Edit47", ""}},
                 {}},
        ReadCase{"empty_cover_s",
                 {{9, ""}},
                 {{"Edit7", "-"}, {"Label11", "j=7/8×(           -7 )=           cm"}},
                 {}},
        ReadCase{"empty_cover_su",
                 {{41, ""}},
                 {{"Edit14", ""}, {"Label78", "jd=7/8×(         - 7 )=           cm"}},
                 {}},
        // Both beam covers are taken once the second one (line 42) is read.
        ReadCase{"cover_not_a_number",
                 {{41, "abc"}, {43, "99"}},
                 {},
                 {At(42, "'abc' は浮動小数点数ではありません.")}},
        ReadCase{"index_not_an_integer",
                 {{19, "1.0"}, {20, "33"}},
                 {},
                 {At(19, "''1.0'' は整数ではありません.")}},
        ReadCase{"colour_not_an_integer", {{97, "blue"}}, {}, {At(97, "''blue'' は整数ではありません.")}},
        ReadCase{"colour_too_large",
                 {{94, "4294967296"}},
                 {},
                 {At(94, "''4294967296'' は整数ではありません.")}},
        ReadCase{"integer_forms", {{94, " 255"}, {95, "+16711680"}, {96, "-0"}}, {}, {}},
        ReadCase{"alpha_not_a_number",
                 {{100, "1,5"}},
                 {},
                 {At(100, "'1,5' は浮動小数点数ではありません.")}},
        ReadCase{"title_with_commas", {{1, " 北,通り 1 "}}, {{"Edit34", " 北,通り 1 "}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// An index off the list clears both item and text, an index on the list selects that item, and -1
// selects none but brings back the design text. Thus 5 leaves ComboBox1 empty while -1 gives
// ComboBox3 its "1-D10".
TEST_F(StripFile, SelectorIndexRules) {
  w.choose("ComboBox2", 2);
  w.choose("ComboBox3", 3);
  auto lines = FreshStripLines(true);
  lines[18] = "5";   // ComboBox1: off the list, from no selection
  lines[44] = "1";   // ComboBox4: an item
  lines[49] = "2";   // ComboBox2: the index it has
  lines[51] = "-1";  // ComboBox3: none
  EXPECT_TRUE(read(lines).empty());
  EXPECT_EQ(w.c("ComboBox1").index(), -1);
  EXPECT_EQ(w.text("ComboBox1"), "");
  EXPECT_EQ(w.c("ComboBox4").index(), 1);
  EXPECT_EQ(w.text("ComboBox4"), "D13");
  EXPECT_EQ(w.c("ComboBox2").index(), 2);
  EXPECT_EQ(w.c("ComboBox3").index(), -1);
  EXPECT_EQ(w.text("ComboBox3"), "1-D10");  // -1: no item and the design text
  // The same file gives the same sheet in a fresh window as in this used one.
  Window v;
  v.click("Panel3");
  WriteBytes(dir / "f.nuk", FileBytes(lines));
  v.open((dir / "f.nuk").string());
  // Window w had items selected before the read and v had none. Equal snapshots mean that nothing
  // of the earlier state shows through.
  EXPECT_EQ(v.snapshot(), w.snapshot());
  EXPECT_EQ(v.text("ComboBox3"), "1-D10");
  // Typed into a selector and read again: the design text, as in a fresh window.
  w.type("ComboBox1", "typed");
  lines[18] = "-1";
  WriteBytes(dir / "g.nuk", FileBytes(lines));
  w.open((dir / "g.nuk").string());
  EXPECT_EQ(w.text("ComboBox1"), "D10");
}

TEST_F(StripFile, ShortFileStopsAtTheFirstIntegerLine) {
  auto lines = FreshStripLines(true);
  lines[89] = "7,true";
  lines[0] = "題";
  lines.resize(93);
  // A colour set by hand before the read; an undo that put back design values instead of the
  // earlier state would lose it.
  w.c("Panel15").setFontColor(kRed);
  const auto before = w.everything();
  EXPECT_EQ(read(lines), std::vector<std::string>{At(94, "'''' は整数ではありません.")});
  // The switch ran at line 90 and the title was read, but all of it is undone:
  // the sheet, its sketch and the name are as before.
  EXPECT_EQ(Differences(before, w.everything()), "");
  EXPECT_FALSE(w.c("CheckBox5").checked());
  EXPECT_EQ(w.fileName(), "*.nuk");
}

TEST_F(StripFile, AVeryLongBadLineIsQuotedShort) {
  auto lines = FreshStripLines(true);
  // 301 characters in all. The message keeps the first 200 and puts an ellipsis for the rest, the
  // x included.
  lines[18] = std::string(300, '7') + "x";
  EXPECT_EQ(read(lines),
            std::vector<std::string>{At(19, "''" + std::string(200, '7') + "…'' は整数ではありません.")});
}

TEST_F(StripFile, LinesAfterTheLastAreIgnored) {
  auto lines = FreshStripLines(true);
  lines[0] = "A";
  lines.push_back("garbage");
  lines.push_back("\x01\x02");
  EXPECT_TRUE(read(lines).empty());
  EXPECT_EQ(w.text("Edit34"), "A");
}

TEST_F(StripFile, LineEnds) {
  // A bare LF ends a line, a lone CR is dropped, code 26 ends the file.
  std::string bytes = FileBytes(FreshStripLines(true));
  // The fresh title is empty, so the file starts with the CR LF that is replaced here. The lone CR
  // inside the word has to vanish without ending the line, leaving "title".
  bytes.replace(0, 2, "ti\rtle\n");
  bytes.replace(bytes.find("\r\n0.71"), 2, "\n");
  WriteBytes(dir / "e.nuk", bytes);
  w.open((dir / "e.nuk").string());
  EXPECT_EQ(w.takeBoxes(), std::vector<std::string>{});
  EXPECT_EQ(w.text("Edit34"), "title");
  EXPECT_EQ(w.text("Panel71"), "0.71");

  std::string cut = FileBytes(FreshStripLines(true));
  cut.insert(cut.find("19667,21"), "\x1a");
  WriteBytes(dir / "z.nuk", cut);
  w.open((dir / "z.nuk").string());
  EXPECT_EQ(w.takeBoxes(),
            std::vector<std::string>{"error:'z.nuk' の 94 行目: '''' は整数ではありません."});
  EXPECT_EQ(w.text("Edit34"), "title");  // the sheet of e.nuk stays
}

TEST_F(StripFile, EccentricFileLaysOutTheSheet) {
  auto lines = FreshStripLines(true);
  lines[89] = std::string("0,true,") + kDesignCheck + ",+," + kDesignCheck;
  // Leaves the strip sheet, so opening the file has to bring it back as well as lay it out.
  w.click("Panel210");
  EXPECT_TRUE(read(lines).empty());
  EXPECT_EQ(w.form->screen(), Screen::Strip);
  EXPECT_TRUE(w.c("Panel1").visible());
  EXPECT_FALSE(w.c("Panel2").visible());
  EXPECT_EQ(w.m().eccentricMode, "1");
  EXPECT_EQ(w.c("TForm1").height(), 711);
  EXPECT_EQ(w.c("Panel5").height(), 241);
  EXPECT_EQ(w.c("Button14").left(), 493);
  // Reading draws the L-shaped footing two pixels lower than the switch.
  const Drawing& sketch = w.m().drawings["Image1"];
  // Asserted because the next checks index items 1 and 2.
  ASSERT_EQ(sketch.items.size(), 3u);
  EXPECT_EQ(
      sketch.items[1].points,
      (std::vector<Point>{{35, 12}, {50, 12}, {50, 67}, {85, 67}, {85, 82}, {35, 82}, {35, 12}}));
  EXPECT_EQ(sketch.items[2].points, (std::vector<Point>{{10, 52}, {110, 52}}));
  // And back: an ordinary file gives the ordinary layout and sketch.
  EXPECT_TRUE(read(FreshStripLines(true)).empty());
  EXPECT_EQ(w.m().eccentricMode, "0");
  EXPECT_EQ(w.c("TForm1").height(), 619);
  EXPECT_EQ(w.m().drawings["Image1"].items[2].points, (std::vector<Point>{{10, 50}, {110, 50}}));
}

TEST_F(StripFile, CheckBoxToggleRunsOnAChange) {
  auto lines = FreshStripLines(true);
  lines[43] = "True";
  EXPECT_TRUE(read(lines).empty());
  EXPECT_TRUE(w.c("CheckBox1").checked());
  EXPECT_TRUE(w.c("Edit17").enabled());
  EXPECT_EQ(w.c("ComboBox4").background(), kWhite);
  lines[43] = "true";  // case-sensitive: unchecks
  EXPECT_TRUE(read(lines).empty());
  EXPECT_FALSE(w.c("CheckBox1").checked());
  EXPECT_FALSE(w.c("Edit17").enabled());
  EXPECT_EQ(w.c("ComboBox4").background(), kSilver);
}

TEST_F(StripFile, BeamCoversSetTheRememberedValues) {
  auto lines = FreshStripLines(true);
  lines[40] = "4";
  lines[41] = "7.5";
  EXPECT_TRUE(read(lines).empty());
  EXPECT_EQ(w.m().memory["StripSu"], 4);
  EXPECT_EQ(w.m().memory["StripSd"], 7.5);
  EXPECT_EQ(w.c("Panel47").left(), 483);
  lines[41] = "-";
  EXPECT_TRUE(read(lines).empty());
  EXPECT_EQ(w.m().memory["StripSu"], 0);
  EXPECT_EQ(w.m().memory["StripSd"], 0);
  EXPECT_EQ(w.c("Panel47").left(), 418);
  EXPECT_FALSE(w.c("Panel46").visible());
  EXPECT_EQ(w.text("Edit16"), "-");
}

// Texts with commas, blanks or quotes in the group lines are quoted, so they come
// back; every other file stays as it always was (the fresh file above).
TEST_F(StripFile, GroupTextsComeBackUnchanged) {
  w.c("Edit18").setText("20 000");
  w.c("ComboBox13").setText("2,1");
  w.c("Edit43").setText("3 60");
  w.c("Edit45").setText("\"349\"");
  w.c("Edit46").setText("a\tb");
  w.c("Panel66").setText("x,y");
  // A text of a single blank must come back as a blank and not as an empty text, which is what
  // Panel244 below holds.
  w.c("Panel232").setText(" ");
  w.c("Panel244").setText("");
  const auto lines = written();
  EXPECT_EQ(lines[53], "\"20 000\",\"2,1\"");
  // The line starts with the empty Panel67 and ends with the empty Edit47; empty texts stay bare.
  // A tab calls for quotes just as a blank does.
  EXPECT_EQ(lines[90], ",\"3 60\",\"\"\"349\"\"\",\"a\tb\",");
  // The first 12 characters are the quoted x,y (5), a comma, false (5) and another comma, so the
  // quoting stops at the first field.
  EXPECT_EQ(lines[89].substr(0, 12), "\"x,y\",false,");
  Window v;
  v.click("Panel3");
  WriteBytes(dir / "q.nuk", FileBytes(lines));
  v.open((dir / "q.nuk").string());
  EXPECT_EQ(v.takeBoxes(), std::vector<std::string>{});
  for (const char* name : {"Edit18", "ComboBox13", "Edit43", "Edit45", "Edit46", "Edit47",
                           "Panel66", "Panel232", "Panel244", "Label84", "Label89"})
    EXPECT_EQ(v.text(name), w.text(name)) << name;
}

TEST_F(StripFile, LineBreakingCharactersNeverSplitTheFile) {
  // Written as two literals because a hexadecimal escape takes as many digits as follow: joined,
  // the c would become part of the number.
  w.c("Edit34").setText(
      "a\r\nb\x1a"
      "c");
  // This text sits in a group line, where the blank put in for the break then calls for quotes; it
  // still comes back as "1 2".
  w.c("Edit43").setText("1\n2");
  const auto lines = written();
  // A break left in a text would make two lines of one and shift all that follow. The writer puts
  // one blank for each of CR, LF and code 26, which is why the title has two blanks before b and
  // one before c.
  ASSERT_EQ(lines.size(), 100u);
  EXPECT_EQ(lines[0], "a  b c");
  WriteStripFile(w.m(), dir / "n.nuk", SaveCommand::Save);
  Window v;
  v.click("Panel3");
  v.open((dir / "n.nuk").string());
  EXPECT_EQ(v.takeBoxes(), std::vector<std::string>{});
  EXPECT_EQ(v.text("Edit34"), "a  b c");
  EXPECT_EQ(v.text("Edit43"), "1 2");
  EXPECT_EQ(v.text("Panel15"), "判　定");
}

}  // namespace
}  // namespace fundolo::test
