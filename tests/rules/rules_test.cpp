// The rules beside the calculation, row by row: each limit with values below, at
// and above it, the rows the inputs do not settle, the footing's shear by hand,
// and the section the listing and the report print.
#include "rules/rules.h"

#include <gtest/gtest.h>

#include <optional>

#include "sheet_fixture.h"

namespace fundolo::test {
namespace {

using rules::RuleSheet;
using rules::Verdict;

// Opens one sheet and looks up single rows of its rules by id. The button and the rule sheet have
// to belong together: Panel3 with Strip, Panel210 with Mat.
class RulesTest : public SheetTest {
 protected:
  RulesTest(const char* button, RuleSheet s) : SheetTest(button), sheet(s) {}
  // The rules are evaluated afresh on each call, so a row describes the sheet at that moment and
  // has to be fetched again after an input changes. The result is empty when the sheet has no row
  // of that id, which is how an inapplicable rule shows.
  std::optional<rules::RuleRow> row(const std::string& id) {
    for (const rules::RuleRow& r : rules::EvaluateRules(m(), sheet))
      if (r.rule->id == id) return r;
    return std::nullopt;
  }
  RuleSheet sheet;
};

struct StripRules : RulesTest {
  StripRules() : RulesTest("Panel3", RuleSheet::Strip) {}
};
struct MatRules : RulesTest {
  MatRules() : RulesTest("Panel210", RuleSheet::Mat) {}
};

// One row as it should be displayed; value, relation and limit are compared as texts. The relation
// is empty where the inputs do not settle the rule. Tests that set their inputs themselves leave
// typed empty.
struct Case {
  const char* id;
  Texts typed;
  const char *value, *relation, *limit;
  Verdict verdict;
};

void Expect(const Case& k, const std::optional<rules::RuleRow>& r) {
  // The check has to stop here, since the lines below read through the optional. It ends this
  // helper alone; the calling test carries on.
  ASSERT_TRUE(r.has_value()) << k.id;
  EXPECT_EQ(r->measure.value, k.value);
  EXPECT_EQ(r->measure.relation, k.relation);
  EXPECT_EQ(r->measure.limit, k.limit);
  EXPECT_EQ(r->measure.verdict, k.verdict);
}

// ToConfirm is the answer for a blank or unreadable input, so that a missing value is counted
// neither as a pass nor as a failure.
constexpr Verdict kOk = Verdict::Conforms, kNg = Verdict::Fails, kAsk = Verdict::ToConfirm;

// clang-format off
const Case kStripCases[] = {
    {"strip.bearing", {{"Edit4", "29.9"}}, "29.9", "＜", "30", kNg},
    {"strip.bearing", {{"Edit4", "30"}}, "30", "≧", "30", kOk},
    {"strip.bearing", {{"Edit4", "50"}}, "50", "≧", "30", kOk},
    {"strip.bearing", {{"Edit4", ""}}, "未入力", "", "30", kAsk},
    {"strip.thickness", {{"Edit6", "14"}}, "14", "＜", "15", kNg},
    {"strip.thickness", {{"Edit6", "15"}}, "15", "≧", "15", kOk},
    {"strip.thickness", {{"Edit6", "20"}}, "20", "≧", "15", kOk},
    {"strip.df", {{"Edit5", "23.9"}}, "23.9", "＜", "24", kNg},
    {"strip.df", {{"Edit5", "24"}}, "24", "≧", "24", kOk},
    {"strip.df", {{"Edit5", "abc"}}, "abc", "", "24", kAsk},
    {"strip.riseWidth", {{"Edit15", "11"}}, "11", "＜", "12", kNg},
    {"strip.riseWidth", {{"Edit15", "12"}}, "12", "≧", "12", kOk},
    {"strip.riseWidth", {{"Edit15", "15"}}, "15", "≧", "12", kOk},
    // h − Df
    {"strip.riseHeight", {{"Edit13", "53"}, {"Edit5", "24"}}, "29", "＜", "30", kNg},
    {"strip.riseHeight", {{"Edit13", "54"}, {"Edit5", "24"}}, "30", "≧", "30", kOk},
    {"strip.riseHeight", {{"Edit13", "60"}, {"Edit5", "24"}}, "36", "≧", "30", kOk},
    {"strip.riseHeight", {{"Edit13", ""}, {"Edit5", "24"}}, "未入力", "", "30", kAsk},
    {"strip.footingPitch", {{"Edit8", "30.1"}}, "30.1", "＞", "30", kNg},
    {"strip.footingPitch", {{"Edit8", "30"}}, "30", "≦", "30", kOk},
    {"strip.footingPitch", {{"Edit8", "20"}}, "20", "≦", "30", kOk},
    // covers: s to the footing bar; su, sd to the main bars, less the stirrup
    {"strip.coverFooting", {{"Edit7", "5.9"}}, "5.9", "＜", "6", kNg},
    {"strip.coverFooting", {{"Edit7", "6"}}, "6", "≧", "6", kOk},
    {"strip.coverFooting", {{"Edit7", "-"}}, "-", "", "6", kAsk},
    {"strip.coverTop", {{"Edit14", "3"}}, "3", "＜", "4", kNg},
    {"strip.coverTop", {{"Edit14", "4"}}, "4", "≧", "4", kOk},
    {"strip.coverTop", {{"Edit14", "5"}}, "5", "≧", "4", kOk},
    {"strip.coverBottom", {{"Edit16", "5.5"}}, "5.5", "＜", "6", kNg},
    {"strip.coverBottom", {{"Edit16", "6"}}, "6", "≧", "6", kOk},
};
// clang-format on

TEST_F(StripRules, EachLimitBelowAtAndAbove) {
  // The sheet is not reset between rows, so what one row types stays for the next. The last
  // strip.df row leaves "abc" in Edit5, which is why the strip.riseHeight rows type Edit5 again
  // along with Edit13: 53 − 24 = 29 fails, 54 − 24 = 30 holds.
  for (const Case& k : kStripCases) {
    SCOPED_TRACE(std::string(k.id) + " " + (k.typed.empty() ? "" : k.typed[0].second));
    // Typing comes before the lookup because the row is worked out when it is asked for.
    typeAll(k.typed);
    Expect(k, row(k.id));
  }
}

TEST_F(StripRules, MainBarsOfTheRiseAtLeastD13) {
  // Items: 1-D10, 1-D13, 1-D16, 2-D10, ...
  choose("ComboBox2", 0);
  Expect({"strip.topBar", {}, "1-D10", "＜", "D13", kNg}, row("strip.topBar"));
  choose("ComboBox2", 1);
  Expect({"strip.topBar", {}, "1-D13", "≧", "D13", kOk}, row("strip.topBar"));
  choose("ComboBox3", 3);
  // Two D10 bars still fail: the rule goes by the diameter, not by the number of bars or their
  // total area.
  Expect({"strip.bottomBar", {}, "2-D10", "＜", "D13", kNg}, row("strip.bottomBar"));
  choose("ComboBox3", 7);
  Expect({"strip.bottomBar", {}, "2-D19", "≧", "D13", kOk}, row("strip.bottomBar"));
}

TEST_F(StripRules, StirrupsMoveTheOutermostBarAndGiveTheRisePitch) {
  // Without stirrups both covers would hold, 5 against 4 and 6 against 6. The failures at the end
  // of the test therefore come from the stirrup's diameter alone.
  type("Edit14", "5");
  type("Edit16", "6");
  // Without stirrups the rise's bars are not on the sheet.
  EXPECT_EQ(row("strip.risePitch")->measure.verdict, kAsk);
  check("CheckBox1", true);
  choose("ComboBox4", 1);  // D13: 1.3 cm
  // The largest pitch allowed is 30, and 30 itself still conforms.
  type("Edit17", "30");
  Expect({"strip.risePitch", {}, "30", "≦", "30", kOk}, row("strip.risePitch"));
  type("Edit17", "35");
  Expect({"strip.risePitch", {}, "35", "＞", "30", kNg}, row("strip.risePitch"));
  // 5 − 1.3 = 3.7 < 4; 6 − 1.3 = 4.7 < 6
  Expect({"strip.coverTop", {}, "3.7", "＜", "4", kNg}, row("strip.coverTop"));
  Expect({"strip.coverBottom", {}, "4.7", "＜", "6", kNg}, row("strip.coverBottom"));
}

TEST_F(StripRules, TheFootingWidthIsLeftToTheEngineerWithItsBandOfTheTable) {
  // Even with both inputs filled in, the rule gives no verdict. It offers the width and names the
  // band of the table, chosen by the bearing capacity and the number of storeys.
  typeAll({{"Edit3", "45"}, {"Edit4", "30"}});
  auto r = row("strip.width");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->measure.verdict, kAsk);
  EXPECT_EQ(r->measure.value, "45");
  EXPECT_EQ(r->measure.limit, "告示の表（30以上50kN/㎡未満・2階建て）");
  // The house counted as two-storeyed until now; the change shows in the last words of the limit.
  m().house.storeys = Storeys::One;
  // A band includes its lower edge: 70 falls into the top band and 69.9 into the one below, just
  // as 30 fell into the band from 30 to 50 above.
  type("Edit4", "70");
  EXPECT_EQ(row("strip.width")->measure.limit, "告示の表（70kN/㎡以上・平屋）");
  type("Edit4", "69.9");
  EXPECT_EQ(row("strip.width")->measure.limit, "告示の表（50以上70kN/㎡未満・平屋）");
  type("Edit4", "20");
  EXPECT_EQ(row("strip.width")->measure.limit, "告示の表（30kN/㎡未満（布基礎は不可）・平屋）");
}

TEST_F(StripRules, FrostDepthOnlyWhereOneIsSet) {
  type("Edit5", "24");
  // With no frost depth set the row is missing altogether, rather than present and waiting for
  // confirmation.
  EXPECT_FALSE(row("strip.frost"));
  // A depth of 24 meets the general minimum of 24 and still fails here, so the two rules on Df
  // need separate rows.
  m().house.frostDepthCm = 30;
  Expect({"strip.frost", {}, "24", "＜", "30", kNg}, row("strip.frost"));
  type("Edit5", "30");
  Expect({"strip.frost", {}, "30", "≧", "30", kOk}, row("strip.frost"));
}

// The worked footing of the guide: W 50 kN, L 10 m, B 45 cm, b 15 cm, d 15 cm, s 6,
// D13, Fc 21. σe = 11.11; Q = 11.11 x (0.45 − 0.15) / 2 x 1000 = 1666.5, stored as
// the double 1666.5 and rounded up: 1667; j = (15 − 6 − 0.65) x 0.875 = 7.306;
// Qa = 70 x 7.306 x 100 = 51142.
TEST_F(StripRules, TheFootingShearByHand) {
  // L and the widths are typed in cm and W in kN: σe = 50 / (10 × 0.45) = 11.11.
  typeAll({{"Edit1", "50"},
           {"Edit2", "1000"},
           {"Edit3", "45"},
           {"Edit4", "30"},
           {"Edit5", "24"},
           {"Edit6", "15"},
           {"Edit15", "15"}});
  // The bar's diameter enters through half of it, the 0.65 in j.
  choose("ComboBox1", 1);
  Expect({"strip.footingShear", {}, "1667", "≦", "51142", kOk}, row("strip.footingShear"));
  // Without the cover: j = (15 − 7) x 0.875 = 7; Qa = 49000.
  type("Edit7", "-");
  // The omitted cover stays in force for the rest of the test, so j is 7 in each check below.
  Expect({"strip.footingShear", {}, "1667", "≦", "49000", kOk}, row("strip.footingShear"));
  // 300 kN on a 1 m x 1 m footing: σe 300; Q = 300 x 0.425 x 1000 = 127500 > 49000.
  typeAll({{"Edit1", "300"}, {"Edit2", "100"}, {"Edit3", "100"}});
  Expect({"strip.footingShear", {}, "127500", "＞", "49000", kNg}, row("strip.footingShear"));
  // The eccentric footing cantilevers over all of B − b: Q = 300 x 0.85 x 1000.
  check("CheckBox5", true);
  Expect({"strip.footingShear", {}, "255000", "＞", "49000", kNg}, row("strip.footingShear"));
  // Fc 24 caps fs at 73: Qa = 73 x 7 x 100.
  check("CheckBox5", false);
  // The eccentric mode had to be switched off first, which brings Q back to 127500; now the
  // concrete alone changes Qa.
  choose("ComboBox13", 2);
  Expect({"strip.footingShear", {}, "127500", "＞", "51100", kNg}, row("strip.footingShear"));
  // Without a load the row has to ask. Treating the blank as zero would give Q = 0 and a pass.
  type("Edit1", "");
  EXPECT_EQ(row("strip.footingShear")->measure.verdict, kAsk);
}

// clang-format off
const Case kMatCases[] = {
    {"mat.bearing", {{"Edit23", "19.9"}}, "19.9", "＜", "20", kNg},
    {"mat.bearing", {{"Edit23", "20"}}, "20", "≧", "20", kOk},
    {"mat.bearing", {{"Edit23", "30"}}, "30", "≧", "20", kOk},
    {"mat.thickness", {{"Edit25", "11.9"}}, "11.9", "＜", "12", kNg},
    {"mat.thickness", {{"Edit25", "12"}}, "12", "≧", "12", kOk},
    {"mat.thickness", {{"Edit25", "15"}}, "15", "≧", "12", kOk},
    {"mat.df", {{"Edit26", "11"}}, "11", "＜", "12", kNg},
    {"mat.df", {{"Edit26", "12"}}, "12", "≧", "12", kOk},
    {"mat.df", {{"Edit26", "30"}}, "30", "≧", "12", kOk},
    {"mat.riseWidth", {{"Edit35", "11.5"}}, "11.5", "＜", "12", kNg},
    {"mat.riseWidth", {{"Edit35", "12"}}, "12", "≧", "12", kOk},
    {"mat.riseHeight", {{"Edit36", "41"}, {"Edit26", "12"}}, "29", "＜", "30", kNg},
    {"mat.riseHeight", {{"Edit36", "42"}, {"Edit26", "12"}}, "30", "≧", "30", kOk},
    {"mat.riseHeight", {{"Edit36", "60"}, {"Edit26", "12"}}, "48", "≧", "30", kOk},
    // Lx ≦ Ly: a 600 x 400 panel typed the wrong way round
    {"mat.span", {{"Edit21", "600"}, {"Edit22", "400"}}, "600", "＞", "400", kNg},
    {"mat.span", {{"Edit21", "400"}, {"Edit22", "400"}}, "400", "≦", "400", kOk},
    {"mat.span", {{"Edit21", "400"}, {"Edit22", "600"}}, "400", "≦", "600", kOk},
    {"mat.span", {{"Edit21", "400"}, {"Edit22", ""}}, "400", "", "未入力", kAsk},
    {"mat.coverSlab", {{"Edit27", "5"}}, "5", "＜", "6", kNg},
    {"mat.coverSlab", {{"Edit27", "6"}}, "6", "≧", "6", kOk},
    {"mat.coverSlab", {{"Edit27", "-"}}, "-", "", "6", kAsk},
    {"mat.coverTop", {{"Edit37", "3.9"}}, "3.9", "＜", "4", kNg},
    {"mat.coverTop", {{"Edit37", "4"}}, "4", "≧", "4", kOk},
    {"mat.coverBottom", {{"Edit38", "6"}}, "6", "≧", "6", kOk},
    {"mat.slabPitch", {{"Edit28", "20"}, {"Edit31", "30"}, {"Edit30", "20"}, {"Edit42", "20"}}, "30", "≦", "30", kOk},
    {"mat.slabPitch", {{"Edit28", "20"}, {"Edit31", "20"}, {"Edit30", "32.5"}, {"Edit42", "20"}}, "32.5", "＞", "30", kNg},
    {"mat.slabPitch", {{"Edit28", "20"}, {"Edit31", "20"}, {"Edit30", ""}, {"Edit42", "20"}}, "未入力", "", "30", kAsk},
};
// clang-format on

TEST_F(MatRules, EachLimitBelowAtAndAbove) {
  // Inputs carry over here too: the mat.df rows end with 30 in Edit26, so the mat.riseHeight rows
  // set it back to 12, and 42 − 12 = 30 just holds. The slab pitch is judged by the largest of its
  // four fields, and one blank field is enough to leave it open.
  for (const Case& k : kMatCases) {
    SCOPED_TRACE(std::string(k.id) + " " + (k.typed.empty() ? "" : k.typed[0].second));
    typeAll(k.typed);
    Expect(k, row(k.id));
  }
}

TEST_F(MatRules, TheSingleMeshLaysOnlyTheTopBars) {
  // Two fields are at 20 and two at 40. The double mesh is judged by the 40 and fails.
  typeAll({{"Edit28", "20"}, {"Edit31", "20"}, {"Edit30", "40"}, {"Edit42", "40"}});
  EXPECT_EQ(row("mat.slabPitch")->measure.verdict, kNg);
  // The single mesh takes Edit30 and Edit42 out of the rule although their texts remain, so the
  // largest pitch left is 20.
  check("CheckBox3", true);
  Expect({"mat.slabPitch", {}, "20", "≦", "30", kOk}, row("mat.slabPitch"));
  Expect({"mat.slabBars", {}, "D10", "≧", "D10", kOk}, row("mat.slabBars"));
}

TEST_F(MatRules, MainBarsAndStirrupsOfTheRise) {
  // Items 1-D10, 1-D13, 1-D16, 1-D19, 2-D10, ...
  choose("ComboBox8", 4);
  // The same bar is item 3 in the strip sheet's lists and item 4 here, because 1-D19 comes before
  // it. Indexes cannot be carried from one sheet to the other.
  Expect({"mat.topBar", {}, "2-D10", "＜", "D13", kNg}, row("mat.topBar"));
  choose("ComboBox9", 5);
  Expect({"mat.bottomBar", {}, "2-D13", "≧", "D13", kOk}, row("mat.bottomBar"));
  // 5 − 1.3 = 3.7. The stirrup chosen below is a 2-D13, yet one diameter is taken off, not two.
  type("Edit37", "5");
  check("CheckBox2", true);
  choose("ComboBox10", 3);  // 2-D13
  type("Edit39", "10");
  Expect({"mat.coverTop", {}, "3.7", "＜", "4", kNg}, row("mat.coverTop"));
  Expect({"mat.risePitch", {}, "10", "≦", "30", kOk}, row("mat.risePitch"));
}

TEST_F(MatRules, TheSectionNamesTheHouseAndEveryRow) {
  // Setting a frost depth fills in the heading line and also adds the frost row looked for below.
  m().house.frostDepthCm = 45;
  const auto lines = rules::RuleSectionLines(m(), RuleSheet::Mat);
  // The lines are read by index next, so a shorter section has to end the test here.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "仕様規定・追加の検定");
  EXPECT_EQ(lines[2], "  階数: 2階建て  凍結深度: 45cm");
  // 30 is above the 12 the mat needs in general but under the frost depth of 45, so this one input
  // makes the frost row fail.
  type("Edit26", "30");
  bool found = false;
  // The section is built again, since the lines fetched earlier were made before the input
  // changed. The row is searched for by its full text, which leaves its position free.
  for (const std::string& l : rules::RuleSectionLines(m(), RuleSheet::Mat))
    found |= l ==
             "  根入れの深さ Df（凍結深度以上）: 30 ＜ 45 → 不適合  [平成12年建設省告示第1347号 "
             "第1第3項]";
  EXPECT_TRUE(found);
  // One failing row is enough for this answer, and the frost row above is one.
  EXPECT_TRUE(rules::AnyRuleFails(m(), RuleSheet::Mat));
}

}  // namespace
}  // namespace fundolo::test
