// The mat data file: its 185 lines, reading them back in every support condition,
// and the hand-made files of the edge cases.
#include "files/mat_file.h"

#include <gtest/gtest.h>

#include <sstream>

#include "file_fixture.h"

namespace fundolo::test {
namespace {

using fundolo::testing::ReadBytes;
using fundolo::testing::TempDir;
using fundolo::testing::WriteBytes;

// The file's lines as the table lists them, typed apart from the reader's table: a
// control name, "?" before a check box, "#" before a selector index, "c" before a
// verdict colour, "=" before a remembered value; line 185 is the group.
const char* const kMatLayout =
    "Edit41 Edit21 Edit22 Edit25 Edit26 ?CheckBox3 Edit20 Edit23 Edit24 Edit27 "
    "Panel75 Panel76 Panel77 Panel78 Panel79 Panel80 Panel81 Panel82 Panel83 "
    "#ComboBox6 Edit29 #ComboBox5 Edit28 Panel87 #ComboBox11 Edit31 Panel213 "
    "#ComboBox7 Edit30 Panel104 #ComboBox12 Edit42 Panel217 "
    "Panel105 Panel106 Panel107 Panel108 Panel109 "
    "Panel110 Panel112 Panel113 Panel115 Panel111 Panel226 Panel114 Panel227 "
    "Panel88 Panel89 Panel101 Panel90 Panel92 Panel99 Panel93 Panel94 Panel95 Panel96 Panel97 "
    "Panel116 "
    "Panel174 Panel175 Panel186 Panel176 Panel177 Panel184 Panel178 Panel179 Panel180 Panel181 "
    "Panel182 Panel187 "
    "Panel185 Panel188 Panel197 Panel189 Panel190 Panel196 Panel191 Panel192 Panel193 Panel194 "
    "Panel195 Panel198 "
    "Panel202 Panel203 Panel209 Panel207 Panel208 Panel211 "
    "Panel117 Panel118 Panel119 Panel120 Panel100 Panel98 "
    "Panel128 Panel127 Panel126 Panel125 Panel124 Panel123 "
    "Panel218 Panel219 Panel220 Panel221 Panel121 Panel122 "
    "Panel222 Panel223 Panel224 Panel225 Panel129 Panel130 "
    "Edit33 Edit35 Edit36 Edit37 Edit38 Edit40 ?CheckBox2 #ComboBox10 "
    "Edit39 Panel73 Panel215 Panel216 #ComboBox8 Panel170 #ComboBox9 Panel171 Edit32 "
    "Panel132 Panel133 Panel134 Panel135 Panel144 Panel145 Panel230 Panel146 "
    "Panel139 Panel138 Panel137 Panel136 Panel149 Panel148 Panel231 Panel147 "
    "Panel150 Panel151 Panel152 Panel153 Panel155 Panel154 "
    "Panel161 Panel160 Panel159 Panel158 Panel157 Panel156 "
    "Panel143 Panel142 Panel141 Panel140 "
    "Panel162 Panel163 Panel164 Panel165 Panel166 Panel167 Panel168 "
    "cPanel83 cPanel98 cPanel122 cPanel123 cPanel130 cPanel216 cPanel154 cPanel156 cPanel168 "
    "=MatPhiUPrime =MatPhiD =MatPhiDPrime =MatAlpha =MatPhiU =MatSu ?CheckBox4";

// Splits the table at blanks, so entry i describes line i + 1 of the file. The literals above are
// joined with nothing between them: a piece without its trailing blank would fuse two names into
// one entry, and the count of 184 in the first test would no longer hold.
std::vector<std::string> Layout() {
  std::istringstream in(kMatLayout);
  std::vector<std::string> out;
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// A window on the mat sheet and a folder for its files, new for each test. A typical test takes
// the lines from fresh(), changes a few, passes them to read() and then looks at the boxes shown
// and at the controls.
class MatFile : public ::testing::Test {
 protected:
  // The mat sheet is at the front before a test starts; the round trip below opens its files from
  // the strip sheet instead.
  MatFile() { w.click("Panel210"); }

  std::vector<std::string> read(const std::vector<std::string>& lines,
                                const std::string& name = "t.bek") {
    // The default name matters: the reader's messages quote it, and the failure tests expect
    // 't.bek' in them. An empty result means the file was read without a message.
    WriteBytes(dir / name, FileBytes(lines));
    w.open((dir / name).string());
    return w.takeBoxes();
  }
  // The file of the sheet as it stands, built from the layout above and the
  // controls' states, not by the writer.
  std::vector<std::string> fresh() {
    // Line n of the file ends up at lines[n - 1], as the entries are pushed in table order.
    std::vector<std::string> lines;
    for (const std::string& e : Layout()) {
      // The name without its mark. For an unmarked entry this cuts off the first letter ("Edit41"
      // gives "dit41"), which is why the default case uses e itself.
      const std::string name = e.substr(1);
      switch (e[0]) {
        case '?':
          lines.push_back(w.c(name).checked() ? "True" : "False");
          break;
        case '#':
          lines.push_back(std::to_string(w.c(name).index()));
          break;
        case 'c':
          lines.push_back(std::to_string(w.c(name).fontColor()));
          break;
        case '=':
          // Written as zero whatever the window remembers, so the result matches the writer only
          // while the six remembered values are still 0, that is before the steps have set them.
          lines.push_back(" 0.00000000000000E+0000");
          break;
        default:
          lines.push_back(w.text(e));
      }
    }
    lines.push_back(w.text("Edit44") + "," + w.text("ComboBox14"));
    return lines;
  }

  // Declared before the window, so the window is destroyed first and the folder outlives it.
  TempDir dir;
  Window w;
};

// Every control gets a text of its own line; the file must hold them in the
// table's order, and a fresh window must read each back into its control.
TEST_F(MatFile, EveryLineLandsInItsControl) {
  const auto layout = Layout();
  ASSERT_EQ(layout.size(), 184u);
  std::vector<std::string> want;
  // The nine verdict colours become 1 to 9, all different, so two swapped colour lines could not
  // pass.
  int colour = 1;
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const std::string& e = layout[i];
    // A mark is recognised by the first character alone; that works because no control name in the
    // table starts with a lower-case c.
    const bool marked = e[0] == '?' || e[0] == '#' || e[0] == 'c' || e[0] == '=';
    const std::string name = marked ? e.substr(1) : e;
    switch (e[0]) {
      case '?':
        want.push_back(w.c(name).checked() ? "True" : "False");
        break;
      case '#':
        want.push_back(std::to_string(w.c(name).index()));
        break;
      case 'c':
        w.c(name).setFontColor(colour);
        want.push_back(std::to_string(colour++));
        break;
      case '=':
        w.m().memory[name] = 0.25 * static_cast<double>(i + 1);
        want.push_back("");  // checked below
        break;
      default:
        w.c(name).setText("v" + std::to_string(i + 1));
        want.push_back("v" + std::to_string(i + 1));
    }
  }
  w.c("Edit44").setText("182");
  w.c("ComboBox14").setText("24");
  want.push_back("182,24");
  const auto lines = MatFileLines(w.m());
  // 184 table entries and the group line. The count is asserted before the loop, which indexes
  // lines by the positions of want.
  ASSERT_EQ(lines.size(), 185u);
  for (std::size_t i = 0; i < want.size(); ++i) {
    // The bound comes first: the last i is 184, the group line, which has no entry in layout.
    // Remembered values have only a placeholder in want; the first and the last of them are
    // checked after the loop.
    if (i < layout.size() && layout[i][0] == '=') continue;
    EXPECT_EQ(lines[i], want[i]) << "line " << i + 1 << " " << (i < layout.size() ? layout[i] : "");
  }
  EXPECT_EQ(lines[177], " 4.45000000000000E+0001");  // MatPhiUPrime, line 178
  EXPECT_EQ(lines[182], " 4.57500000000000E+0001");  // MatSu, line 183

  // A second window that has none of the texts set above, so what it shows can only come from the
  // file.
  Window v;
  WriteBytes(dir / "all.bek", FileBytes(lines));
  v.open((dir / "all.bek").string());
  ASSERT_EQ(v.takeBoxes(), std::vector<std::string>{});
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const std::string& e = layout[i];
    if (e[0] == 'c') {
      EXPECT_EQ(v.c(e.substr(1)).fontColor(), w.c(e.substr(1)).fontColor()) << e;
    } else if (e[0] == '=') {
      // Check boxes and selectors fall through all three branches: they were left as they started,
      // so comparing them here would prove nothing.
      EXPECT_EQ(v.m().memory[e.substr(1)], 0.25 * static_cast<double>(i + 1)) << e;
    } else if (e[0] != '?' && e[0] != '#') {
      // The slab covers read "v9" and "v10": given, so they stay.
      EXPECT_EQ(v.text(e), "v" + std::to_string(i + 1)) << e;
    }
  }
  EXPECT_EQ(v.text("Edit44"), "182");
  EXPECT_EQ(v.text("ComboBox14"), "24");
}

// The writer is held against fresh(), which takes its order from the typed table. The single lines
// checked first pin the starting values themselves, which a comparison of two lists built from the
// same controls could not do.
TEST_F(MatFile, FreshSheetWritesItsDesignState) {
  const auto lines = fresh();
  EXPECT_EQ(lines[19], "-1");          // ComboBox6: no item selected at start
  EXPECT_EQ(lines[168], "-16777208");  // never judged
  EXPECT_EQ(lines[183], "True");       // CheckBox4 starts checked
  EXPECT_EQ(lines[184], ",21");
  WriteMatFile(w.m(), dir / "fresh.bek");
  EXPECT_EQ(ReadBytes(dir / "fresh.bek"), FileBytes(lines));
}

// ①②③ written, read into a fresh window, written again: the same bytes and the
// same sheet, with the formula panel of the support condition shown.
struct MatCase {
  // One run of the steps. The condition, 0 to 3, is also the index into the list of formula panels
  // in the test, so it must stay in that range; singleMesh is passed on to the steps.
  const char* name;
  int condition;
  bool singleMesh;
};

class MatRoundTrip : public ::testing::TestWithParam<MatCase> {};

// Window a runs the steps and saves, window b opens the file and writes it again. Equal bytes
// alone would miss a value that the reader drops and the writer leaves out too, so the controls,
// the remembered values and the pictures are compared as well.
TEST_P(MatRoundTrip, SameBytesAndSameSheet) {
  const MatCase& k = GetParam();
  TempDir dir;
  Window a;
  a.matSteps(k.condition, k.singleMesh);
  ASSERT_EQ(a.takeBoxes(), std::vector<std::string>{});
  const char* panels[] = {"Panel86", "Panel173", "Panel183", "Panel199"};
  // Makes sure the steps themselves led to the panel of this condition; otherwise the comparison
  // with b could agree on the wrong one.
  ASSERT_TRUE(a.c(panels[k.condition]).visible());
  for (const char* save : {"SaveAction", "SaveAsAction"}) {
    // The path must be queued before the command runs, as the answer to its request for a file
    // name. Both commands write the same path, so the second pass reads what Save As wrote over
    // the first file.
    a.desk.answers.push_back((dir / "a.bek").string());
    a.form->runAction(save);
    ASSERT_EQ(a.takeBoxes(), std::vector<std::string>{});
    Window b;
    b.click("Panel3");  // opening switches to the mat sheet
    b.open((dir / "a.bek").string());
    ASSERT_EQ(b.takeBoxes(), std::vector<std::string>{});
    WriteMatFile(b.m(), dir / "b.bek");
    EXPECT_EQ(ReadBytes(dir / "b.bek"), ReadBytes(dir / "a.bek")) << k.name;
    auto sa = a.snapshot(), sb = b.snapshot();
    // Taken out of the control comparison on both sides; the contents of the two pictures are
    // checked separately through the drawings below.
    for (const char* name : {"Image3", "Image4", "Panel205"}) {
      sa.erase(name);
      sb.erase(name);
    }
    EXPECT_EQ(Differences(sa, sb), "") << k.name;
    EXPECT_EQ(b.form->screen(), Screen::Mat);
    // Exactly one of the four panels may be visible, the one at the index of the condition.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(b.c(panels[i]).visible(), i == k.condition) << panels[i];
    for (const char* v :
         {"MatPhiUPrime", "MatPhiD", "MatPhiDPrime", "MatAlpha", "MatPhiU", "MatSu"})
      EXPECT_EQ(b.m().memory[v], a.m().memory[v]) << v;
    // The section pictures are drawn from what was read, as step ③ drew them.
    EXPECT_EQ(b.m().drawings["Image3"].items.size(), a.m().drawings["Image3"].items.size());
    EXPECT_FALSE(b.m().drawings["Image4"].empty());
  }
}

// The fifth row repeats condition 2 with a single mesh. The names become part of the test names,
// so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Conditions, MatRoundTrip,
                         ::testing::Values(MatCase{"four_fixed", 0, false},
                                           MatCase{"one_pinned", 1, false},
                                           MatCase{"two_pinned", 2, false},
                                           MatCase{"four_pinned", 3, false},
                                           MatCase{"single_mesh", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatFile, EachFormulaPanelKeepsItsOwnCells) {
  auto lines = fresh();
  lines[19] = "1";
  for (int n = 47; n <= 88; ++n) lines[n - 1] = "c" + std::to_string(n);
  EXPECT_TRUE(read(lines).empty());
  EXPECT_TRUE(w.c("Panel173").visible());
  EXPECT_FALSE(w.c("Panel86").visible());
  EXPECT_EQ(w.text("Panel174"), "c59");
  EXPECT_EQ(w.text("Panel187"), "c70");
  EXPECT_EQ(w.text("Panel88"), "c47");  // hidden, read all the same
  EXPECT_EQ(w.text("Panel185"), "c71");
  EXPECT_EQ(w.text("Panel211"), "c88");
}

// An index beyond the items is no failure: 7 leaves the selector without an item and with an empty
// text, and the first formula panel replaces the one that index 2 had shown.
TEST_F(MatFile, SupportIndexOffTheList) {
  w.choose("ComboBox6", 2);
  auto lines = fresh();
  lines[19] = "7";
  EXPECT_TRUE(read(lines).empty());
  EXPECT_EQ(w.c("ComboBox6").index(), -1);
  EXPECT_EQ(w.text("ComboBox6"), "");
  EXPECT_TRUE(w.c("Panel86").visible());
  EXPECT_FALSE(w.c("Panel183").visible());
}

TEST_F(MatFile, ShortFileOf183Lines) {
  // Unchecking CheckBox4 computes from this text, so it has to be a number; a later test shows the
  // failure when it is not.
  w.c("Edit21").setText("364");
  auto lines = fresh();
  lines[1] = "364";
  lines.resize(183);
  ASSERT_TRUE(w.c("CheckBox4").checked());
  EXPECT_TRUE(read(lines).empty());
  // The box is unchecked (its toggle fills B' from Lx), then the empty line 185
  // empties B'; Fc keeps its text.
  EXPECT_FALSE(w.c("CheckBox4").checked());
  EXPECT_EQ(w.text("Edit44"), "");
  EXPECT_EQ(w.text("ComboBox14"), "21");
  EXPECT_EQ(w.fileName(), (dir / "t.bek").string());
}

// One slab cover without the other counts as none: "3" and "" both turn into "-" and the label
// loses its terms for them. A lone "-" among the beam covers also gives the short form.
TEST_F(MatFile, OneSlabCoverSwitchesBothOff) {
  auto lines = fresh();
  lines[8] = "3";
  lines[9] = "";
  EXPECT_TRUE(read(lines).empty());
  EXPECT_EQ(w.text("Edit24"), "-");
  EXPECT_EQ(w.text("Edit27"), "-");
  EXPECT_EQ(w.text("Label41"), "j=7/8×(           -7 )=           cm");
  EXPECT_FALSE(w.c("Panel111").visible());
  EXPECT_EQ(w.c("Panel110").left(), 68);
  EXPECT_EQ(w.c("Label41").left(), 20);
  // Beam covers: the short form, texts as read.
  lines[115] = "-";
  EXPECT_TRUE(read(lines).empty());
  EXPECT_EQ(w.text("Edit37"), "-");
  EXPECT_EQ(w.text("Label77"), "jd=7/8×(         - 7 )=           cm");
  EXPECT_FALSE(w.c("Panel145").visible());
  EXPECT_EQ(w.c("Panel146").left(), 418);
}

TEST_F(MatFile, AFailedReadLeavesTheSheetShownBefore) {
  // Brings the strip sheet to the front with a text of its own, so the undo has to restore which
  // sheet is shown as well as the contents.
  w.click("Panel204");
  w.type("Edit34", "strip title");
  auto lines = fresh();
  lines[0] = "mat title";
  lines[19] = "x";
  const auto before = w.everything();
  EXPECT_EQ(read(lines),
            std::vector<std::string>{"error:'t.bek' の 20 行目: ''x'' は整数ではありません."});
  // The reader showed the mat sheet and read line 1 before it stopped at line 20;
  // the strip sheet is shown again, as it was.
  EXPECT_EQ(Differences(before, w.everything()), "");
  EXPECT_TRUE(w.c("Panel1").visible());
  EXPECT_EQ(w.form->screen(), Screen::Strip);
  EXPECT_EQ(w.text("Edit41"), "");
  EXPECT_EQ(w.fileName(), "*.nuk");
}

struct MatFailure {
  int line;
  std::string text;
  std::string box;
};

// Takes the parameter from WithParamInterface because MatFile already derives from Test;
// TestWithParam would bring in that base a second time.
class MatFailures : public MatFile, public ::testing::WithParamInterface<MatFailure> {};

TEST_P(MatFailures, StopWithTheirMessage) {
  const MatFailure& k = GetParam();
  auto lines = fresh();
  lines[k.line - 1] = k.text;
  // Texts the sheet does not have, placed after the bad line: if reading went on past the failure
  // and kept them, the comparison below would show it.
  if (k.line < 185) lines[184] = "999,18";
  const auto before = w.everything();
  EXPECT_EQ(read(lines), std::vector<std::string>{"error:'t.bek' の " + std::to_string(k.line) +
                                                  " 行目: " + k.box + "."});
  EXPECT_EQ(Differences(before, w.everything()), "");  // nothing of the file is kept
}

// Integer lines refuse an item's text, a trailing blank, a hexadecimal number, a doubled sign and
// a decimal fraction. Real lines refuse an empty text and a decimal comma.
INSTANTIATE_TEST_SUITE_P(Lines, MatFailures,
                         ::testing::Values(MatFailure{20, "", "'''' は整数ではありません"},
                                           MatFailure{22, "D13", "''D13'' は整数ではありません"},
                                           MatFailure{31, "1 ", "''1 '' は整数ではありません"},
                                           MatFailure{120, "0x1", "''0x1'' は整数ではありません"},
                                           MatFailure{127, "--1", "''--1'' は整数ではありません"},
                                           MatFailure{169, "red", "''red'' は整数ではありません"},
                                           MatFailure{177, "1.5", "''1.5'' は整数ではありません"},
                                           MatFailure{178, "", "'' は浮動小数点数ではありません"},
                                           MatFailure{183, "1,3",
                                                      "'1,3' は浮動小数点数ではありません"}));

// Blanks around a real are accepted, unlike the trailing blank of an integer line, and the value
// need not have the 23-character form that the writer gives it.
TEST_F(MatFile, RealLinesAcceptAnyDecimalForm) {
  auto lines = fresh();
  lines[182] = "0";
  lines[180] = " 1.5e0 ";
  EXPECT_TRUE(read(lines).empty());
  EXPECT_EQ(w.m().memory["MatSu"], 0);
  EXPECT_EQ(w.m().memory["MatAlpha"], 1.5);
}

TEST_F(MatFile, UncheckingBothSideSlabsNeedsANumberInLx) {
  auto lines = fresh();
  lines[1] = "abc";      // Edit21
  lines[183] = "False";  // CheckBox4 from checked
  EXPECT_EQ(read(lines), std::vector<std::string>{
                             "error:'t.bek' の 184 行目: 'abc' は浮動小数点数ではありません."});
  EXPECT_TRUE(w.c("CheckBox4").checked());  // as before the file
}

// With one field, "120", the second control keeps its "21"; an empty line still counts as one
// empty field and clears Edit44.
TEST_F(MatFile, LastLineNeverFails) {
  w.c("Edit44").setText("old");
  auto lines = fresh();
  lines[184] = "120";
  EXPECT_TRUE(read(lines).empty());
  EXPECT_EQ(w.text("Edit44"), "120");
  EXPECT_EQ(w.text("ComboBox14"), "21");
  lines[184] = "";
  EXPECT_TRUE(read(lines).empty());
  EXPECT_EQ(w.text("Edit44"), "");
}

// Setting the marks is not enough: the disabled selector and the changed backgrounds show that the
// handlers of both boxes ran during the read.
TEST_F(MatFile, CheckBoxTogglesRunOnAChange) {
  auto lines = fresh();
  lines[5] = "True";    // CheckBox3: single mesh greys the bottom bars
  lines[118] = "True";  // CheckBox2: stirrups
  EXPECT_TRUE(read(lines).empty());
  EXPECT_FALSE(w.c("ComboBox7").enabled());
  EXPECT_EQ(w.c("Edit24").background(), kSilver);
  EXPECT_TRUE(w.c("ComboBox10").enabled());
  EXPECT_EQ(w.c("Edit39").background(), kWhite);
}

TEST_F(MatFile, WindowSizeOfReading) {
  // The size is chosen while a file is read, so the version has to be set before each read: 5.1
  // gives a height of 700 and 6.1 gives 711.
  w.m().version = PlatformVersion{5, 1};
  EXPECT_TRUE(read(fresh()).empty());
  EXPECT_EQ(w.c("TForm1").width(), 567);
  EXPECT_EQ(w.c("TForm1").height(), 700);
  w.m().version = PlatformVersion{6, 1};
  EXPECT_TRUE(read(fresh()).empty());
  EXPECT_EQ(w.c("TForm1").height(), 711);
}

TEST_F(MatFile, GroupTextsComeBackUnchanged) {
  w.c("Edit44").setText("18 2");
  w.c("ComboBox14").setText("\"21\"");
  // Taken from the writer, since fresh() would join the texts without quoting them. The blank puts
  // 18 2 in quotes; in the second text each inner quote is doubled and a pair is put around the
  // whole.
  auto lines = MatFileLines(w.m());
  EXPECT_EQ(lines[184], "\"18 2\",\"\"\"21\"\"\"");
  EXPECT_TRUE(read(lines).empty());
  EXPECT_EQ(w.text("Edit44"), "18 2");
  EXPECT_EQ(w.text("ComboBox14"), "\"21\"");
}

}  // namespace
}  // namespace fundolo::test
