// The lines that print Fc, fs and the torsion capacity, in the listing and in the
// report alike, after the real steps: the unit of Fc is N/m㎡, Mae is written with
// its "/10" and in kN·m, the strip report's contact-pressure line closes with ")="
// and the mat listing heads its slab section "ｽﾗﾌﾞの検討".
#include <algorithm>

#include "listing/listing.h"
#include "report_fixture.h"

namespace fundolo::test {
namespace {

class PrintedLines : public ReportTest {
 protected:
  void set(const char* name, const std::string& t) {
    ASSERT_EQ(form->type(name, t), EventError::None) << name;
  }
  void choose(const char* name, int i) { ASSERT_EQ(form->choose(name, i), EventError::None); }
  void check(const char* name, bool on) { ASSERT_EQ(form->check(name, on), EventError::None); }
  void click(const char* name) { ASSERT_EQ(form->click(name), EventError::None) << name; }
  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

// The eccentric worked footing with Fc 24: fs = 73; stirrups D10 @20 give (ft 19667
// counting 19500) Qa = 15 x 49.306 x (73 + 3.61) = 56659.99; Mae = 0.0225 x 1.15/3 x
// 60 x 73 / 10 = 3.77775; (1.31 / 3.78)² + (8.72 / 56.66)² = 0.1201 + 0.0237 = 0.1438;
// (0.97 / 3.78)² + (6.47 / 56.66)² = 0.0659 + 0.0130 = 0.0789.
TEST_F(PrintedLines, StripListingAndReport) {
  click("Panel3");
  check("CheckBox5", true);
  for (const auto& [name, t] : {std::pair{"Edit1", "50"}, {"Edit2", "1000"}, {"Edit3", "45"},
                                {"Edit4", "30"}, {"Edit5", "24"}, {"Edit6", "15"}, {"Edit15", "15"}})
    set(name, t);
  choose("ComboBox13", 2);
  click("Button3");
  choose("ComboBox1", 1);
  set("Edit8", "20");
  click("Button1");
  set("Edit10", "364");
  set("Edit13", "60");
  choose("ComboBox2", 1);
  choose("ComboBox3", 1);
  check("CheckBox1", true);
  set("Edit17", "20");
  set("Edit43", "364");
  set("Edit45", "349");
  set("Edit46", "273");
  set("Edit47", "259");
  click("Button5");
  EXPECT_TRUE(desk.takeBoxes().empty());

  const auto view = BuildStripListing(m(), ListingForm::View);
  for (const char* line : {
           " 鉛直荷重W=50kN  許容地耐力fe=30kN/㎡  ｺﾝｸﾘｰﾄFc=24N/m㎡",
           "  接地圧σe=50/(10×0.45)=11.11kN/㎡",
           "ﾌｰﾁﾝｸﾞの検討",  // the strip listing keeps its footing heading
           " ｺﾝｸﾘｰﾄfs=73N/c㎡  鉄筋ft=19667N/c㎡",
           "  αfs=1×73=73",
           "  許容せん断力 Qa=15×49.306×(73+3.61)=56660N ≧Q→OK",
           "     長期許容ねじりモーメントLMea=1.15/3×0.15^2×60×73/10=3.78kNm",
           "     (1.31/3.78)^2+(8.72/56.66)^2=0.14 ≦1 → OK",
           "     (0.97/3.78)^2+(6.47/56.66)^2=0.08 ≦1 → OK",
       })
    EXPECT_TRUE(Has(view, line)) << line;
  EXPECT_FALSE(Has(view, "ｽﾗﾌﾞの検討"));
  // The saving form has no torsion section but the same Fc line.
  EXPECT_TRUE(Has(BuildStripListing(m(), ListingForm::Saving),
                  " 鉛直荷重W=50kN  許容地耐力fe=30kN/㎡  ｺﾝｸﾘｰﾄFc=24N/m㎡"));

  const ReportJob job = print();
  EXPECT_EQ(param(job, "n22"), "立上り幅b=15cm  ｶﾌﾞﾘs=6cm  ｺﾝｸﾘｰﾄFc=24N/m㎡");
  EXPECT_EQ(param(job, "n4"), "接地圧σe=50/(10×0.45)=11.11kN/㎡");
  EXPECT_EQ(param(job, "n11"), "上端主筋ｶﾌﾞﾘ厚su=3cm   下端主筋ｶﾌﾞﾘ厚sd=6cm   ｺﾝｸﾘｰﾄfs=73N/c㎡");
  EXPECT_EQ(param(job, "n34"), "長期許容ねじりモーメントLMea=1.15/3×0.15^2×60×73/10=3.78kNm");
  EXPECT_EQ(param(job, "n38"), "(1.31/3.78)^2+(8.72/56.66)^2=0.14 ≦1 → OK");
  EXPECT_EQ(param(job, "n39"), "(0.97/3.78)^2+(6.47/56.66)^2=0.08 ≦1 → OK");

  // Without the cover s the short n22 carries the same unit.
  set("Edit7", "-");
  EXPECT_EQ(param(print(), "n22"), "立上り幅b=15cm  ｺﾝｸﾘｰﾄFc=24N/m㎡");
}

TEST_F(PrintedLines, MatListingAndReport) {
  click("Panel210");
  for (const auto& [name, t] : {std::pair{"Edit20", "100"}, {"Edit21", "300"}, {"Edit22", "500"},
                                {"Edit25", "15"}, {"Edit26", "30"}, {"Edit23", "20"}})
    set(name, t);
  choose("ComboBox14", 2);
  click("Button6");
  EXPECT_TRUE(desk.takeBoxes().empty());

  const auto lines = BuildMatListing(m());
  EXPECT_TRUE(Has(lines, " 鉛直荷重W=100kN  許容地耐力fe=20kN/㎡  ｺﾝｸﾘｰﾄFc=24N/m㎡"));
  EXPECT_TRUE(Has(lines, " ｺﾝｸﾘｰﾄfs=73N/c㎡  鉄筋ft=19667N/c㎡"));
  // The slab section's heading, directly above the support condition.
  const auto heading = std::find(lines.begin(), lines.end(), "ｽﾗﾌﾞの検討");
  ASSERT_NE(heading, lines.end());
  ASSERT_NE(heading + 1, lines.end());
  EXPECT_EQ(heading[1].rfind(" ｽﾗﾌﾞの支持条件：", 0), 0u) << heading[1];
  EXPECT_EQ(heading[-1], "");
  EXPECT_EQ(heading[-2].rfind("  有効地耐力 fe'=", 0), 0u) << heading[-2];
  EXPECT_FALSE(Has(lines, "ﾌｰﾁﾝｸﾞの検討"));

  const ReportJob job = print();
  EXPECT_EQ(param(job, "b31"), "上端ｶﾌﾞﾘsu=3cm  下端ｶﾌﾞﾘsd=6cm  ｺﾝｸﾘｰﾄFc=24N/m㎡");
  EXPECT_EQ(param(job, "b20"), "上端主筋ｶﾌﾞﾘ厚su=3cm   下端主筋ｶﾌﾞﾘ厚sd=6cm   ｺﾝｸﾘｰﾄfs=73N/c㎡");
  // Without the slab covers the short b31 carries the same unit.
  click("Panel246");
  EXPECT_EQ(param(print(), "b31"), "ｺﾝｸﾘｰﾄFc=24N/m㎡");
}

}  // namespace
}  // namespace fundolo::test
