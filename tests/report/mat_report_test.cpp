// The mat report: its lines by mesh, covers, support condition and the beam
// options, set up directly on the mat sheet as the steps would leave it.
#include <functional>

#include "report_fixture.h"

namespace fundolo::test {
namespace {

using Expect = std::pair<const char*, std::optional<std::string>>;  // nullopt: not set

// One printed situation: setup changes the sheet, and expect names only the parameters that matter
// to it. An empty string means the parameter is set but blank, which is not the same as nullopt.
// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct MatCase {
  const char* name;
  std::function<void(Model&)> setup;
  std::vector<Expect> expect;
};

// The remembered slab values of a step ② run with D10 top and D13 bottom bars.
void SlabValues(Model& m) {
  // The report takes the factors of its formulas from the edits and the memory, but the results
  // after "=" from the panels as text. Both are therefore set here to agree:
  // 7/8×(20-3-1/2)=14.4375 prints as 14.438, and 7/8×(20-6-1.3/2)=11.68125 as 11.681.
  m["Edit25"].setText("20");
  m["Edit27"].setText("6");
  m.memory["MatSu"] = 3;
  // Bar diameters in cm, 1 for D10 and 1.3 for D13; the primed ones belong to the Ly direction.
  m.memory["MatPhiU"] = 1;
  m.memory["MatPhiUPrime"] = 1;
  m.memory["MatPhiD"] = 1.3;
  m.memory["MatPhiDPrime"] = 1.3;
  m["Panel112"].setText("14.438");
  m["Panel115"].setText("11.681");
  m["Panel226"].setText("13.563");
  m["Panel227"].setText("10.544");
}

// Each case starts from a fresh form, so anything setup does not touch has the sheet's initial
// value.
const MatCase kCases[] = {
    {"TwoMeshesWithCovers",
     [](Model& m) {
       SlabValues(m);
       m["Edit24"].setText("3");
     },
     {{"b31", "上端ｶﾌﾞﾘsu=3cm  下端ｶﾌﾞﾘsd=6cm  ｺﾝｸﾘｰﾄFc=21N/m㎡"},
      {"b10", "ju=7/8×(20-3-1/2)=14.438cm  jd=7/8×(20-6-1.3/2)=11.681cm"},
      {"b11", "ju'=7/8×(20-3-1-1/2)=13.563cm  jd'=7/8×(20-6-1.3-1.3/2)=10.544cm"}}},
    {"TwoMeshesBars",
     [](Model&) {},
     {{"b7", "上端筋：Lx D10-@cm   1m当りのau=c㎡   Ly D10-@cm   1m当りのau'=c㎡"},
      {"b8", "下端筋：Lx D10-@cm   1m当りのad=c㎡   Ly D10-@cm   1m当りのad'=c㎡"}}},
    // One mesh: the main bars line, no bottom line, and the top bars' diameter in jd.
    {"SingleMesh",
     [](Model& m) {
       // Panels keep the values of the two-mesh run, so here the results only show which panel is
       // quoted; the formulas before them are what changes.
       SlabValues(m);
       m["CheckBox3"].setChecked(true);
     },
     {{"b7", "主筋 Lx D10-@cm   1m当りのat=c㎡   Ly D10-@cm   1m当りのat'=c㎡"},
      {"b8", std::nullopt},
      {"b31", "上端ｶﾌﾞﾘsu=3cm  下端ｶﾌﾞﾘsd=6cm  ｺﾝｸﾘｰﾄFc=21N/m㎡"},
      {"b10", "ju=7/8×(20-3-1/2)=14.438cm  jd=7/8×(20-6-1/2)=11.681cm"},
      {"b11", "ju'=7/8×(20-3+1/2)=13.563cm  jd'=7/8×(20-6-1-1/2)=10.544cm"}}},
    // With one mesh the covers print whatever the top cover holds.
    {"SingleMeshTopCoverOmitted",
     [](Model& m) {
       // Without SlabValues the thickness and the result are blank, so the line reads "(-7)=cm".
       // The dash prints as it is in b31, while the formula falls back to the fixed 7.
       m["CheckBox3"].setChecked(true);
       m["Edit24"].setText("-");
     },
     {{"b31", "上端ｶﾌﾞﾘsu=-cm  下端ｶﾌﾞﾘsd=6cm  ｺﾝｸﾘｰﾄFc=21N/m㎡"},
      {"b10", "j=7/8×(-7)=cm"},
      {"b11", ""}}},
    {"SlabCoverOmitted",
     [](Model& m) {
       // SlabValues comes first because it also writes Panel112, which is then replaced by the
       // result for the fixed 7: 7/8×(20-7)=11.375. One omitted cover is enough to drop both from
       // b31.
       SlabValues(m);
       m["Edit24"].setText("-");
       m["Panel112"].setText("11.375");
     },
     {{"b31", "ｺﾝｸﾘｰﾄFc=21N/m㎡"}, {"b10", "j=7/8×(20-7)=11.375cm"}, {"b11", ""}}},
    {"SlabCoverEmpty",
     [](Model& m) { m["Edit27"].setText(""); },
     {{"b31", "ｺﾝｸﾘｰﾄFc=21N/m㎡"}, {"b11", ""}}},
    {"BothSideSlabs",
     [](Model& m) { m["Edit44"].setText("182"); },
     {{"b19", "両側スラブ　負担幅B'=182cm"}}},
    {"OneSideSlab",
     [](Model& m) {
       // Clearing this box is what turns 両側 into 片側; the case above prints 両側 without touching it.
       m["CheckBox4"].setChecked(false);
       m["Edit44"].setText("91");
     },
     {{"b19", "片側スラブ　負担幅B'=91cm"}}},
    {"ShearOptionOff", [](Model&) {}, {{"b21", std::nullopt}, {"b28", "0.5ft(pw-0.002)=0"}}},
    {"ShearOption",
     [](Model& m) {
       // The sign, the verdict and the result are read from panels, so the case fills them as a
       // step would: 0.5×19500×0.00037=3.6075, shown as 3.61.
       m["CheckBox2"].setChecked(true);
       m["Edit39"].setText("20");
       m["Panel73"].setText("0.00237");
       m["Panel215"].setText("≧");
       m["Panel216"].setText("OK");
       m["Panel165"].setText("3.61");
     },
     {{"b21", "せん断補強筋 1-D10   @20cm   pw=0.00237 ≧ 0.002→OK"},
      // ft 19667 counts 19500 in the term, and the line says so.
      {"b28", "0.5ft(pw-0.002)=0.5×19500×(0.00237-0.002)=3.61"}}},
    {"ShearOptionAboveThePwBound",
     [](Model& m) {
       // The term counts pw up to 0.012, so 0.02117 prints as 0.012 and gives 0.5×19000×0.010=95.
       // An ft of 19000 is under 19500 and prints unchanged.
       m["CheckBox2"].setChecked(true);
       m["Edit32"].setText("19000");
       m["Panel73"].setText("0.02117");
       m["Panel165"].setText("95");
     },
     {{"b28", "0.5ft(pw-0.002)=0.5×19000×(0.012-0.002)=95"}}},
    {"BeamCoversGiven",
     [](Model&) {},
     {{"b20", "上端主筋ｶﾌﾞﾘ厚su=3cm   下端主筋ｶﾌﾞﾘ厚sd=6cm   ｺﾝｸﾘｰﾄfs=70N/c㎡"},
      {"b23", "M中央=1/8×σe×B'×l^2=Nm   ju=7/8×(h-su-φu/2)=cm"},
      {"b24", "M端部=1/12×σe×B'×l^2=Nm   jd=7/8×(h-sd-φd/2)=cm"}}},
    {"BeamCoverEmpty",
     [](Model& m) { m["Edit37"].setText(""); },
     {{"b20", "ｺﾝｸﾘｰﾄfs=70N/c㎡"},
      {"b23", "M中央=1/8×σe×B'×l^2=Nm   ju=7/8×(h-7)=cm"},
      {"b24", "M端部=1/12×σe×B'×l^2=Nm   jd=7/8×(h-7)=cm"}}},
    {"BeamCoverOmitted", [](Model& m) { m["Edit38"].setText("-"); }, {{"b20", "ｺﾝｸﾘｰﾄfs=70N/c㎡"}}},
};

class MatReportCase : public ReportTest, public testing::WithParamInterface<MatCase> {};

TEST_P(MatReportCase, PrintsTheLines) {
  // The click opens the mat sheet and comes before setup, so that the case's values are written
  // over the state it leaves.
  form->click("Panel210");
  GetParam().setup(m());
  const ReportJob job = print();
  EXPECT_EQ(job.report, "reportb");
  // Parameters not listed in the case are not examined, so a new one in the report breaks nothing
  // here.
  for (const auto& [name, want] : GetParam().expect) {
    if (want)
      EXPECT_EQ(param(job, name), want) << name;
    else
      EXPECT_EQ(param(job, name), std::nullopt) << name << " should not be set";
  }
}

// Uses the case's name in place of an index, so a failure reads as PrintsTheLines/SingleMesh.
INSTANTIATE_TEST_SUITE_P(Cases, MatReportCase, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The slab moment lines follow the support condition chosen; no item chosen
// counts as the first.
TEST_F(ReportTest, MatSlabMomentsBySupportCondition) {
  form->click("Panel210");
  struct Case {
    int index;
    const char* b12;
    const char* b13;
  } cases[] = {
      {-1, "Lx方向 曲げﾓｰﾒﾝﾄ：両端部M1=", "Ly方向 曲げﾓｰﾒﾝﾄ：両端部M1="},
      {0, "Lx方向 曲げﾓｰﾒﾝﾄ：両端部M1=", "Ly方向 曲げﾓｰﾒﾝﾄ：両端部M1="},
      {1, "Lx方向 曲げﾓｰﾒﾝﾄ：固定側端部M1=", "Ly方向 曲げﾓｰﾒﾝﾄ：両端部M1="},
      {2, "Lx方向 曲げﾓｰﾒﾝﾄ：固定側端部M1=", "Ly方向 曲げﾓｰﾒﾝﾄ：固定側端部M1="},
      {3, "Lx方向 曲げﾓｰﾒﾝﾄ：端部M1=0Nm   中央部M2=", "Ly方向 曲げﾓｰﾒﾝﾄ：端部M1=0Nm   中央部M2="},
  };
  // Each block reads its own cells: mark them so a line shows which it took.
  const char* blocks[4][8] = {
      {"Panel88", "Panel89", "Panel101", "Panel99", "Panel93", "Panel94", "Panel95", "Panel116"},
      {"Panel174", "Panel175", "Panel186", "Panel184", "Panel178", "Panel179", "Panel180",
       "Panel187"},
      {"Panel185", "Panel188", "Panel197", "Panel196", "Panel191", "Panel192", "Panel193",
       "Panel198"},
      {"Panel202", "Panel203", "Panel209", "Panel207", "Panel208", "Panel211", nullptr, nullptr},
  };
  // Each block's cells get its own mark, c0 to c3. The last block has six cells, and the null
  // entries only fill its row.
  for (int b = 0; b < 4; ++b)
    for (const char* cell : blocks[b])
      if (cell) m()[cell].setText("c" + std::to_string(b));
  // One row per block: the first two belong to b12 and the last two to b13. Index 1, for example,
  // wants ^2/9 and ^2/18 in b12, ^2/14 and ^2/36 in b13.
  const char* divisors[4][4] = {{"^2/12=", "^2/18=", "^2/24=", "^2/36="},
                                {"^2/9=", "^2/18=", "^2/14=", "^2/36="},
                                {"^2/8=", "^2/18=", "^2/12=", "^2/36="},
                                {"^2/8=", "^2/27=", nullptr, nullptr}};
  for (const auto& c : cases) {
    // The same form is printed again for each condition, so the lines must follow the current
    // choice and keep nothing from the previous print.
    m()["ComboBox6"].setIndex(c.index);
    const ReportJob job = print();
    const std::string b12 = *job.param("b12"), b13 = *job.param("b13");
    // rfind with position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(b12.rfind(c.b12, 0), 0u) << c.index << ": " << b12;
    EXPECT_EQ(b13.rfind(c.b13, 0), 0u) << c.index << ": " << b13;
    const int block = c.index < 0 ? 0 : c.index;
    const std::string mark = "c" + std::to_string(block);
    EXPECT_NE(b12.find(mark), std::string::npos) << b12;
    // The last condition has no end moment and one divisor per line, so its whole text is
    // compared. Its null divisors must not reach find.
    if (block < 3) {
      EXPECT_NE(b12.find(divisors[block][0]), std::string::npos) << b12;
      EXPECT_NE(b12.find(divisors[block][1]), std::string::npos) << b12;
      EXPECT_NE(b13.find(divisors[block][2]), std::string::npos) << b13;
      EXPECT_NE(b13.find(divisors[block][3]), std::string::npos) << b13;
    } else {
      EXPECT_EQ(b12, "Lx方向 曲げﾓｰﾒﾝﾄ：端部M1=0Nm   中央部M2=c3×c3^2/8=c3Nm");
      EXPECT_EQ(b13, "Ly方向 曲げﾓｰﾒﾝﾄ：端部M1=0Nm   中央部M2=c3×c3^2/27=c3Nm");
    }
  }
}

TEST_F(ReportTest, MatParametersInTheirOrder) {
  form->click("Panel210");
  checked("CheckBox2", true);
  // The full sequence with the shear option on and two meshes. The numbers do not give the order:
  // b31 to b33 follow b3, b34 and b35 follow b18, and k1 is last.
  std::vector<std::string> want = {"b1",  "b2",  "b3",  "b31", "b32", "b33", "b4",  "b5",  "b6",
                                   "b7",  "b8",  "b9",  "b10", "b11", "b12", "b13", "b14", "b15",
                                   "b16", "b17", "b18", "b34", "b35", "b19", "b20", "b21", "b22",
                                   "b23", "b24", "b25", "b26", "b27", "b28", "b29", "b30", "k1"};
  EXPECT_EQ(names(print()), want);

  checked("CheckBox2", false);
  checked("CheckBox3", true);
  // Turning the shear option off removes b21 and the single mesh removes b8; the other 34 names
  // keep their order. Both names must be in the list, since erasing at end() is undefined.
  for (const char* gone : {"b8", "b21"}) want.erase(std::find(want.begin(), want.end(), gone));
  EXPECT_EQ(names(print()), want);
}

// Before either sheet was opened the mat report prints the mat sheet's design texts.
TEST_F(ReportTest, StartScreenPrintsDesignTexts) {
  // No click on Panel210 first: printing must work from the start screen, with blanks where the
  // values would stand.
  const ReportJob job = print();
  EXPECT_EQ(job.report, "reportb");
  EXPECT_EQ(param(job, "b1"), "べた基礎計算 ： ");
  EXPECT_EQ(param(job, "b4"), "接地圧σe=W/(Lx×Ly)=kN/㎡");
}

}  // namespace
}  // namespace fundolo::test
