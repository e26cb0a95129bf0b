// The strip report: which report, which lines in which order, and the forms each
// line takes with the covers, the shear option and the sides of the torsion page.
// The sheet is set up directly (texts, check boxes, remembered values), as the
// steps would leave it.
#include <functional>

#include "report_fixture.h"

namespace fundolo::test {
namespace {

using Expect = std::pair<const char*, std::optional<std::string>>;  // nullopt: not set

// The name becomes the tail of the test's own name. The expect list holds just the lines a case is
// about; a line left out of it is not checked. An empty string there means the line is set and
// blank, which differs from nullopt.
struct StripCase {
  const char* name;
  std::function<void(Model&)> setup;
  const char* report;
  std::vector<Expect> expect;
};

void Eccentric(Model& m) { m.eccentricMode = "1"; }

// The remembered spans of the last step ③ run, which decide the torsion sides.
void Spans(Model& m, double left, double leftClear, double right, double rightClear) {
  // The torsion lines are printed in the eccentric mode alone, so a case that gives spans has to
  // switch the mode on too.
  Eccentric(m);
  // Spans are in metres, 3.64 for the 364 cm typed in the field. A zero stands for a side that
  // does not exist.
  m.memory["StripLeftSpan"] = left;
  m.memory["StripLeftClear"] = leftClear;
  m.memory["StripRightSpan"] = right;
  m.memory["StripRightClear"] = rightClear;
}

// The torsion rows as step ③ fills them for σe 11.11, B 45, b 15, h 50, fs 70,
// clear spans 349 and 259 cm.
void TorsionCells(Model& m) {
  // The texts and the remembered numbers are set separately because the report reads both. A case
  // that changes one of them afterwards shows which of the two a line follows.
  m["Panel10"].setText("11.11");
  m["Edit11"].setText("45");
  m["Edit12"].setText("15");
  m["Edit13"].setText("50");
  // These four fields are printed in n30 as they stand. The 3.49 and 2.59 in the moment and shear
  // formulas come from the remembered clear spans instead.
  m["Edit43"].setText("364");
  m["Edit45"].setText("349");
  m["Edit46"].setText("273");
  m["Edit47"].setText("259");
  m.memory["StripBeamB"] = 0.45;
  m.memory["StripBeamWidth"] = 0.15;
  m.memory["StripFs"] = 70;
  m.memory["StripEcc"] = 0.15;
  // The left side's cells come first, then the right side's, then the two terms, their sum and the
  // allowable value of the cross beam check. The allowable torsion moments differ by one in the
  // last place, 3.02 left and 3.01 right, so n34 shows which side it was taken from.
  const char* cells[][2] = {{"Panel232", "1.31"},  {"Panel233", "3.02"}, {"Panel234", "8.72"},
                            {"Panel235", "54.51"}, {"Panel236", "0.97"},  {"Panel237", "3.01"},
                            {"Panel238", "6.47"},  {"Panel239", "54.5"},  {"Panel243", "1.31"},
                            {"Panel242", "0.97"},  {"Panel244", "2.28"},  {"Panel240", "12.5"}};
  for (const auto& c : cells) m[c[0]].setText(c[1]);
  // The report prints these ratios and judges them; it does not work them out from the cells. They
  // agree with the cells here: (1.31/3.02)^2 + (8.72/54.51)^2 = 0.188 + 0.026 = 0.21.
  m.memory["StripTorsionLeft"] = 0.21;
  m.memory["StripTorsionRight"] = 0.12;
  // These two numbers decide the verdict of n41, while the figures printed in that line come from
  // the cells.
  m.memory["StripMe"] = 2.28;
  m.memory["StripMaKn"] = 12.5;
}

// The worked product: 0.5 × 11.11 × 0.45 × 0.15 × 3.49 = 1.3086, shown as 1.31. The shear below it
// is the same product without the 0.15 m eccentricity, 8.724, shown as 8.72.
const char* kMeLeft = "ねじりモーメントMe左=1/2×11.11×0.45×0.15×3.49=1.31kNm";
const char* kMeRight = "ねじりモーメントMe右=1/2×11.11×0.45×0.15×2.59=0.97kNm";
const char* kQLeft = "長期せん断力LQ左=1/2×11.11×0.45×3.49=8.72kN";
const char* kQRight = "長期せん断力LQ右=1/2×11.11×0.45×2.59=6.47kN";
const char* kRatioLeft = "(1.31/3.02)^2+(8.72/54.51)^2=0.21 ≦1 → OK";
const char* kRatioRight = "(0.97/3.01)^2+(6.47/54.5)^2=0.12 ≦1 → OK";
const char* kCombined = "ねじりモーメントとせん断力の複合応力に対する検定";
const char* kCross = "ねじりモーメントによる直交基礎梁主筋の検定";

// The first case pins the lines of an untouched sheet. A blank field leaves its label and unit
// side by side, as in "L=cm", and the defaults such as the 6 cm cover still appear. The later
// cases name just the lines their setup changes.
const StripCase kCases[] = {
    {"FreshSheet",
     [](Model&) {},
     "reportn",
     {{"n1", "布基礎計算 ： "},
      {"n2", "基礎長さL=cm  ﾌｰﾁﾝｸﾞ幅B=cm  ﾌｰﾁﾝｸﾞ厚d=cm"},
      {"n3", "根入深さDf=cm  鉛直荷重W=kN  許容地耐力fe=kN/㎡"},
      {"n22", "立上り幅b=cm  ｶﾌﾞﾘs=6cm  ｺﾝｸﾘｰﾄFc=21N/m㎡"},
      {"n4", "接地圧σe=W/(L×B)=kN/㎡"},
      {"n5", "有効地耐力fe’=fe-20×Df=kN/㎡ σe→判　定"},
      {"n6", "主筋 D10-@cm   ﾌｰﾁﾝｸﾞ1m当りのat=c㎡   ft=19667N/c㎡"},
      {"n7", "M={(B-b)/2}^2×σe/2×1000=Nm"},
      {"n8", "j=7/8×(d-s-φ/2)=cm"},
      {"n11", "上端主筋ｶﾌﾞﾘ厚su=3cm   下端主筋ｶﾌﾞﾘ厚sd=6cm   ｺﾝｸﾘｰﾄfs=70N/c㎡"},
      {"n12", std::nullopt},
      {"n13", "主筋 上端筋:1-D10  at=0.71c㎡   下端筋:1-D10  at=0.71c㎡   ft=19667N/c㎡"},
      {"n14", "M中央=1/8×σe×B×l^2=Nm   ju=7/8×(h-su-φu/2)=cm"},
      {"n15", "M端部=1/12×σe×B×l^2=Nm   jd=7/8×(h-sd-φd/2)=cm"},
      {"n18", "αfs=0×70="},
      {"n19", "0.5ft(pw-0.002)=0"},
      {"n21", "許容せん断力 Qa=b×j×(+)=N Q→判　定"},
      {"n29", std::nullopt},
      {"n41", std::nullopt}}},
    {"CoverSOmitted",
     [](Model& m) { m["Edit7"].setText("-"); },
     "reportn",
     {{"n22", "立上り幅b=cm  ｺﾝｸﾘｰﾄFc=21N/m㎡"}, {"n8", "j=7/8×(d-7)=cm"}}},
    {"CoverSEmpty",
     [](Model& m) { m["Edit7"].setText(""); },
     "reportn",
     {{"n22", "立上り幅b=cm  ｺﾝｸﾘｰﾄFc=21N/m㎡"}, {"n8", "j=7/8×(d-7)=cm"}}},
    // A blank before the "-" is not the omitted cover.
    {"CoverSBlankDash",
     [](Model& m) { m["Edit7"].setText(" -"); },
     "reportn",
     {{"n22", "立上り幅b=cm  ｶﾌﾞﾘs= -cm  ｺﾝｸﾘｰﾄFc=21N/m㎡"}, {"n8", "j=7/8×(d-s-φ/2)=cm"}}},
    {"CoverSGiven",
     [](Model& m) {
       m["Edit15"].setText("15");
       m["Panel21"].setText("15");
       m["Panel31"].setText("6");
       m["Panel212"].setText("1");
       // The result is copied from the panel and not recomputed: 7/8 × (15 − 6 − 1/2) would be
       // 7.4375, yet the line has to end in 7.875.
       m["Panel22"].setText("7.875");
     },
     "reportn",
     {{"n22", "立上り幅b=15cm  ｶﾌﾞﾘs=6cm  ｺﾝｸﾘｰﾄFc=21N/m㎡"},
      {"n8", "j=7/8×(15-6-1/2)=7.875cm"},
      {"n23", "15cm"}}},
    // Only the bottom cover omitted: not both given, so the short beam forms.
    {"BeamCoverSdOmitted",
     [](Model& m) { m["Edit16"].setText("-"); },
     "reportn",
     {{"n11", "ｺﾝｸﾘｰﾄfs=70N/c㎡"},
      {"n14", "M中央=1/8×σe×B×l^2=Nm   ju=7/8×(h-7)=cm"},
      {"n15", "M端部=1/12×σe×B×l^2=Nm   jd=7/8×(h-7)=cm"}}},
    {"BeamCoverSuEmpty",
     [](Model& m) { m["Edit14"].setText(""); },
     "reportn",
     {{"n11", "ｺﾝｸﾘｰﾄfs=70N/c㎡"}, {"n14", "M中央=1/8×σe×B×l^2=Nm   ju=7/8×(h-7)=cm"}}},
    {"ShearOption",
     [](Model& m) {
       // The check box brings n12 into the report. Its pitch, ratio, relation sign and verdict are
       // then taken from the texts set below.
       m["CheckBox1"].setChecked(true);
       m["Edit17"].setText("20");
       m["Panel74"].setText("0.00237");
       m["Panel200"].setText("≧");
       m["Panel214"].setText("OK");
       // 0.5 × 19500 × 0.00037 = 3.6075, shown as 3.61. With the sheet's own ft of 19667 it would
       // be 3.64, so the 19500 printed in the line matches its result.
       m["Panel66"].setText("3.61");
     },
     "reportn",
     {{"n12", "せん断補強筋 D10   @20cm   pw=0.00237 ≧ 0.002→OK"},
      // ft 19667 counts 19500 in the term, and the line says so.
      {"n19", "0.5ft(pw-0.002)=0.5×19500×(0.00237-0.002)=3.61"}}},
    {"ShearOptionBelowTheBounds",
     [](Model& m) {
       m["CheckBox1"].setChecked(true);
       // Below 19500 the typed ft is printed unchanged, and a pw of exactly 0.012 is not reduced:
       // 0.5 × 19000 × 0.01 = 95.
       m["Edit18"].setText("19000");
       m["Panel74"].setText("0.012");
       m["Panel66"].setText("95");
     },
     "reportn",
     {{"n19", "0.5ft(pw-0.002)=0.5×19000×(0.012-0.002)=95"}}},
    {"ShearOptionAboveBothBounds",
     [](Model& m) {
       m["CheckBox1"].setChecked(true);
       // Both factors are over their bounds, so the line shows 19500 and 0.012 in place of 29500
       // and 0.02117, which gives 97.5.
       m["Edit18"].setText("29500");
       m["Panel74"].setText("0.02117");
       m["Panel66"].setText("97.5");
     },
     "reportn",
     {{"n19", "0.5ft(pw-0.002)=0.5×19500×(0.012-0.002)=97.5"}}},
    {"ShearOptionOff",
     [](Model& m) { m["Panel66"].setText("0"); },
     "reportn",
     {{"n12", std::nullopt},
      {"n19", "0.5ft(pw-0.002)=0"},
      {"n21", "許容せん断力 Qa=b×j×(+0)=N Q→判　定"}}},
    {"EccentricFootingMoment",
     [](Model& m) { Eccentric(m); },
     "report_hn",
     {{"n7", "M=(B-b)^2×σe/2×1000=Nm"}, {"n29", "ねじりモーメントに対する検討"}}},
    {"TorsionNone",
     [](Model& m) { Eccentric(m); },
     "report_hn",
     {{"n29", "ねじりモーメントに対する検討"},
      {"n30", std::nullopt},
      {"n31", std::nullopt},
      {"n32", std::nullopt},
      {"n33", std::nullopt},
      {"n34", std::nullopt},
      {"n35", std::nullopt},
      {"n36", std::nullopt},
      {"n37", std::nullopt},
      {"n38", std::nullopt},
      {"n39", ""},
      {"n40", kCross},
      {"n41", "MekNm ≦MakNm → OK"}}},
    {"TorsionBoth",
     [](Model& m) {
       // With both sides present each pair of lines is filled, left before right, and n41 writes
       // out the sum of the two moments.
       Spans(m, 3.64, 3.49, 2.73, 2.59);
       TorsionCells(m);
     },
     "report_hn",
     {{"n30", "左側スパン：364cm、内法：349cm、右側スパン：273cm、内法：259cm"},
      {"n31", "e=(45-15)/2=0.15m"},
      {"n32", kMeLeft},
      {"n33", kMeRight},
      {"n34", "長期許容ねじりモーメントLMea=1.15/3×0.15^2×50×70/10=3.02kNm"},
      {"n35", kQLeft},
      {"n36", kQRight},
      {"n37", kCombined},
      {"n38", kRatioLeft},
      {"n39", kRatioRight},
      {"n40", kCross},
      {"n41", "1.31+0.97=2.28kNm ≦12.5kNm → OK"}}},
    {"TorsionLeftOnly",
     [](Model& m) {
       // The right side's cells are still filled by TorsionCells, so it is the zero spans that
       // keep them out. The second line of each pair is set to an empty string, not left unset,
       // and n41 drops the sum and prints the total alone.
       Spans(m, 3.64, 3.49, 0, 0);
       TorsionCells(m);
     },
     "report_hn",
     {{"n30", "左側スパン：364cm、内法：349cm"},
      {"n31", "e=(45-15)/2=0.15m"},
      {"n32", kMeLeft},
      {"n33", ""},
      {"n34", "長期許容ねじりモーメントLMea=1.15/3×0.15^2×50×70/10=3.02kNm"},
      {"n35", kQLeft},
      {"n36", ""},
      {"n37", kCombined},
      {"n38", kRatioLeft},
      {"n39", ""},
      {"n41", "2.28kNm ≦12.5kNm → OK"}}},
    // The side that exists takes the first slot of each pair.
    {"TorsionRightOnly",
     [](Model& m) {
       Spans(m, 0, 0, 2.73, 2.59);
       TorsionCells(m);
     },
     "report_hn",
     {{"n30", "右側スパン：273cm、内法：259cm"},
      {"n32", kMeRight},
      {"n33", ""},
      {"n34", "長期許容ねじりモーメントLMea=1.15/3×0.15^2×50×70/10=3.01kNm"},
      {"n35", kQRight},
      {"n36", ""},
      {"n38", kRatioRight},
      {"n39", ""},
      {"n41", "2.28kNm ≦12.5kNm → OK"}}},
    // A side needs both its span and its clear span.
    {"TorsionLeftClearMissing",
     [](Model& m) {
       // The span is there but its clear span is zero, so the left side counts as absent and the
       // right side moves into n32.
       Spans(m, 3.64, 0, 2.73, 2.59);
       TorsionCells(m);
     },
     "report_hn",
     {{"n30", "右側スパン：273cm、内法：259cm"}, {"n32", kMeRight}}},
    // The sides come from the last step ③ run, not from the span fields now.
    {"TorsionSidesFromLastRun",
     [](Model& m) {
       Spans(m, 3.64, 3.49, 0, 0);
       TorsionCells(m);
       // Blanking the left fields empties the figures of n30 but does not remove the side, because
       // 3.64 and 3.49 are still remembered.
       m["Edit43"].setText("");
       m["Edit45"].setText("");
       // The reverse for the right side: its fields now hold values, but its remembered spans are
       // zero, so no right line may appear.
       m["Edit46"].setText("500");
       m["Edit47"].setText("480");
     },
     "report_hn",
     {{"n30", "左側スパン：cm、内法：cm"}, {"n32", kMeLeft}, {"n33", ""}}},
    {"TorsionRatioOfOnePasses",
     [](Model& m) {
       Spans(m, 3.64, 3.49, 2.73, 2.59);
       TorsionCells(m);
       // The limit is inclusive, so exactly 1 passes and 1.01 fails. The cells are untouched,
       // which is why the formula in front of each ratio stays the same.
       m.memory["StripTorsionLeft"] = 1;
       m.memory["StripTorsionRight"] = 1.01;
     },
     "report_hn",
     {{"n38", "(1.31/3.02)^2+(8.72/54.51)^2=1 ≦1 → OK"},
      {"n39", "(0.97/3.01)^2+(6.47/54.5)^2=1.01 ＞1 → NG"}}},
    {"CrossBeamTiePasses",
     [](Model& m) {
       Spans(m, 3.64, 3.49, 2.73, 2.59);
       TorsionCells(m);
       // Equal to the allowable 12.5, which still passes. The line goes on showing 2.28, the text
       // of the sum.
       m.memory["StripMe"] = 12.5;
     },
     "report_hn",
     {{"n41", "1.31+0.97=2.28kNm ≦12.5kNm → OK"}}},
    {"CrossBeamFails",
     [](Model& m) {
       Spans(m, 3.64, 3.49, 0, 0);
       TorsionCells(m);
       // One hundredth above the allowable value is enough to turn the sign and the verdict.
       m.memory["StripMe"] = 12.51;
     },
     "report_hn",
     {{"n41", "2.28kNm ＞12.5kNm → NG"}}},
    {"Eccentricity",
     [](Model& m) {
       // TorsionCells is not called here, so the result of n31 can come from nothing but the
       // eccentricity set below: (91 − 15) / 2 = 38 cm, printed as 0.38 m.
       Spans(m, 3.64, 3.49, 0, 0);
       m["Edit11"].setText("91");
       m["Edit12"].setText("15");
       m.memory["StripEcc"] = 0.38;
     },
     "report_hn",
     {{"n31", "e=(91-15)/2=0.38m"}}},
};

// The test framework builds a new fixture, and with it a new desk and form, for each case, so no
// setup can leak into the next one.
class StripReportCase : public ReportTest, public testing::WithParamInterface<StripCase> {};

TEST_P(StripReportCase, PrintsTheLines) {
  // The strip sheet is opened before the setup runs, so the texts of the case are the last ones
  // written before the print.
  form->click("Panel3");
  GetParam().setup(m());
  const ReportJob job = print();
  EXPECT_EQ(job.report, GetParam().report);
  for (const auto& [name, want] : GetParam().expect) {
    // Both branches compare the same two optionals; they are split so that a line that should be
    // absent gets its own message.
    if (want)
      EXPECT_EQ(param(job, name), want) << name;
    else
      EXPECT_EQ(param(job, name), std::nullopt) << name << " should not be set";
  }
}

// The names have to be unique and made of letters, digits or underscores, or the framework refuses
// the suite.
INSTANTIATE_TEST_SUITE_P(Cases, StripReportCase, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The order of setting, n23 to n28 included, with n12 in its place and k1 last.
TEST_F(ReportTest, StripParametersInTheirOrder) {
  form->click("Panel3");
  checked("CheckBox1", true);
  // The numbers are not in rising order: n22 to n26 follow n3, and n27, n28 and n12 stand between
  // n11 and n13.
  std::vector<std::string> want = {"n1",  "n2",  "n3",  "n22", "n23", "n24", "n25", "n26",
                                   "n4",  "n5",  "n6",  "n7",  "n8",  "n9",  "n10", "n11",
                                   "n27", "n28", "n12", "n13", "n14", "n15", "n16", "n17",
                                   "n18", "n19", "n20", "n21", "k1"};
  EXPECT_EQ(names(print()), want);

  checked("CheckBox1", false);
  // Switching the option off may remove n12 and nothing else; the lines around it keep their
  // places.
  want.erase(std::find(want.begin(), want.end(), "n12"));
  EXPECT_EQ(names(print()), want);
}

TEST_F(ReportTest, TorsionParametersInTheirOrder) {
  form->click("Panel3");
  // Printed before the eccentric mode is on, so this is the plain page without a torsion line.
  std::vector<std::string> page1 = names(print());
  page1.pop_back();  // k1
  // The torsion lines belong after the last line of the plain page and before k1, which is why k1
  // was taken off and is put back here.
  auto withTorsion = [&](std::vector<std::string> torsion) {
    std::vector<std::string> all = page1;
    all.insert(all.end(), torsion.begin(), torsion.end());
    all.push_back("k1");
    return all;
  };
  EXPECT_EQ(page1.size(), 27u);  // n1 to n28 without n12
  Spans(m(), 3.64, 3.49, 2.73, 2.59);
  EXPECT_EQ(names(print()), withTorsion({"n29", "n30", "n31", "n32", "n33", "n34", "n35", "n36",
                                         "n37", "n38", "n39", "n40", "n41"}));
  // With no side at all n30 to n38 are not set. n39 still is, as an empty string.
  Spans(m(), 0, 0, 0, 0);
  EXPECT_EQ(names(print()), withTorsion({"n29", "n39", "n40", "n41"}));
}

// Each run starts from an empty parameter set: what an earlier run set and this
// one does not prints nothing.
TEST_F(ReportTest, EarlierParametersDoNotCarryOver) {
  form->click("Panel3");
  m().eccentricMode = "1";
  checked("CheckBox1", true);
  Spans(m(), 3.64, 3.49, 2.73, 2.59);
  const ReportJob first = print();
  // These have to be present first; otherwise their absence in the second run would prove nothing.
  ASSERT_TRUE(first.param("n12"));
  ASSERT_TRUE(first.param("n30"));

  checked("CheckBox1", false);
  Spans(m(), 0, 0, 0, 0);
  const ReportJob second = print();
  EXPECT_FALSE(second.param("n12"));
  EXPECT_FALSE(second.param("n30"));
  EXPECT_FALSE(second.param("n38"));

  // Leaving the eccentric mode changes the report as well, and takes away n29 and n41, which are
  // set even when no side exists.
  m().eccentricMode = "0";
  const ReportJob third = print();
  EXPECT_EQ(third.report, "reportn");
  EXPECT_FALSE(third.param("n29"));
  EXPECT_FALSE(third.param("n41"));
}

// The report reads the sheet and changes nothing on it.
TEST_F(ReportTest, PrintingLeavesTheSheetAlone) {
  form->click("Panel3");
  // An input is changed and no step is run after it, so a print that recalculated the sheet could
  // be seen in the comparison.
  type("Edit1", "50");
  std::vector<std::string> before;
  // The two snapshots are compared by position, so both walk the controls in the same way.
  for (const Control* c : m().controls.all()) before.push_back(c->text());
  const auto memory = m().memory.all();
  print();
  std::vector<std::string> after;
  for (const Control* c : m().controls.all()) after.push_back(c->text());
  EXPECT_EQ(before, after);
  EXPECT_EQ(memory, m().memory.all());
  // The print must not have opened a message box either.
  EXPECT_TRUE(desk.boxes.empty());
}

}  // namespace
}  // namespace fundolo::test
