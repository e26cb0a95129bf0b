#include "report/strip_report.h"

#include "report/beam_lines.h"
#include "report/formula_text.h"
#include "sheet/numbers.h"
#include "strip/strip_formulas.h"

namespace fundolo::report {

namespace {

// The side of the torsion page that a line describes.
enum class Sides { Both, Left, Right, None };

}  // namespace

const char* StripReportName(const Model& m) {
  return m.eccentricMode == "0" ? "reportn" : "report_hn";
}

void StripBranch(const Model& m, ReportProject& p) {
  // A control's text as the sheet shows it; a remembered value as FormatNumber writes it.
  auto t = [&](const char* name) -> const std::string& { return m.text(name); };
  auto F = [&](const char* name) { return FormatNumber(m.memory[name]); };
  auto set = [&](const char* name, std::string text) { p.SetParam(name, std::move(text)); };
  auto line = [&](formula::Line l) { return FormulaText(m, l); };
  namespace formulas = strip_formulas;

  const bool ordinary = m.eccentricMode == "0";
  p.SelectReport(StripReportName(m));

  const bool s = CoverGiven(t("Edit7"));
  const bool susd = CoverGiven(t("Edit14")) && CoverGiven(t("Edit16"));
  const bool shear = m.controls["CheckBox1"].checked();

  set("n1", "布基礎計算 ： " + t("Edit34"));
  set("n2", "基礎長さL=" + t("Edit2") + "cm  ﾌｰﾁﾝｸﾞ幅B=" + t("Edit3") +
                "cm  ﾌｰﾁﾝｸﾞ厚d=" + t("Edit6") + "cm");
  set("n3", "根入深さDf=" + t("Edit5") + "cm  鉛直荷重W=" + t("Edit1") +
                "kN  許容地耐力fe=" + t("Edit4") + "kN/㎡");
  if (s)
    set("n22", "立上り幅b=" + t("Edit15") + "cm  ｶﾌﾞﾘs=" + t("Edit7") +
                   "cm  ｺﾝｸﾘｰﾄFc=" + t("ComboBox13") + "N/m㎡");
  else
    set("n22", "立上り幅b=" + t("Edit15") + "cm  ｺﾝｸﾘｰﾄFc=" + t("ComboBox13") + "N/m㎡");
  set("n23", t("Edit15") + "cm");
  set("n24", t("Edit5") + "cm");
  set("n25", t("Edit6") + "cm");
  set("n26", t("Edit3") + "cm");
  set("n4", line(formulas::kContactPressure));
  set("n5", line(formulas::kEffectiveBearing));
  set("n6", "主筋 " + t("ComboBox1") + "-@" + t("Edit8") + "cm   ﾌｰﾁﾝｸﾞ1m当りのat=" + t("Panel16") +
                "c㎡   ft=" + t("Edit9") + "N/c㎡");
  if (ordinary)
    set("n7", line(formulas::kFootingMomentOrdinary));
  else
    set("n7", line(formulas::kFootingMomentEccentric));
  if (s)
    set("n8", line(formulas::kFootingLeverArmWithCover));
  else
    set("n8", line(formulas::kFootingLeverArmWithoutCover));
  set("n9", line(formulas::kFootingAllowableMoment));
  set("n10", "開口幅の最大ｽﾊﾟﾝl=" + t("Edit10") + "cm   負担幅B=" + t("Edit11") +
                 "cm   梁幅b=" + t("Edit12") + "cm   梁せいh=" + t("Edit13") + "cm");
  if (susd)
    set("n11", "上端主筋ｶﾌﾞﾘ厚su=" + t("Edit14") + "cm   下端主筋ｶﾌﾞﾘ厚sd=" + t("Edit16") +
                   "cm   ｺﾝｸﾘｰﾄfs=" + t("Edit19") + "N/c㎡");
  else
    set("n11", "ｺﾝｸﾘｰﾄfs=" + t("Edit19") + "N/c㎡");
  set("n27", t("Edit12") + "cm");
  set("n28", t("Edit13") + "cm");
  if (shear)
    set("n12", "せん断補強筋 " + t("ComboBox4") + "   @" + t("Edit17") + "cm   pw=" + t("Panel74") +
                   " " + t("Panel200") + " 0.002→" + t("Panel214"));
  set("n13", "主筋 上端筋:" + t("ComboBox2") + "  at=" + t("Panel71") + "c㎡   下端筋:" +
                 t("ComboBox3") + "  at=" + t("Panel72") + "c㎡   ft=" + t("Edit18") + "N/c㎡");
  // The lever arm of the top bars goes with the mid-span moment, that of the
  // bottom bars with the end moment, in both cover forms.
  static const BeamLines kBeam = {
      {"n14", "n15", "n16", "n17", "n18", "n19", "n20", "n21"},
      formulas::kBeamMidMoment, formulas::kBeamTopLeverArmWithCovers, formulas::kBeamTopLeverArmWithoutCovers,
      formulas::kBeamEndMoment, formulas::kBeamBottomLeverArmWithCovers, formulas::kBeamBottomLeverArmWithoutCovers,
      formulas::kBeamMomentToLeverArm,
      formulas::kBeamMidAllowableMoment, formulas::kBeamEndAllowableMoment,
      formulas::kBeamAlphaFs, formulas::kBeamStirrupShare, formulas::kBeamShear, formulas::kBeamAllowableShear};
  SetBeamLines(m, p, kBeam, susd, shear);

  if (ordinary) return;

  // The torsion page. Which sides it shows follows the spans of the last step ③
  // run (its remembered values), not the span fields as they read now.
  set("n29", "ねじりモーメントに対する検討");
  const bool left = m.memory["StripLeftSpan"] != 0 && m.memory["StripLeftClear"] != 0;
  const bool right = m.memory["StripRightSpan"] != 0 && m.memory["StripRightClear"] != 0;
  const Sides sides = left && right ? Sides::Both
                      : left        ? Sides::Left
                      : right       ? Sides::Right
                                    : Sides::None;

  auto verdict = [&](const char* ratio) {
    return m.memory[ratio] > 1 ? std::string(" ＞1 → NG") : std::string(" ≦1 → OK");
  };
  const std::string cross = m.memory["StripMe"] > m.memory["StripMaKn"]
                                ? "kNm ＞" + t("Panel240") + "kNm → NG"
                                : "kNm ≦" + t("Panel240") + "kNm → OK";
  const std::string spanLeft = "左側スパン：" + t("Edit43") + "cm、内法：" + t("Edit45") + "cm";
  const std::string spanRight = "右側スパン：" + t("Edit46") + "cm、内法：" + t("Edit47") + "cm";
  const std::string e = "e=(" + t("Edit11") + "-" + t("Edit12") + ")/2=" + F("StripEcc") + "m";
  auto me = [&](const char* side, const char* clear, const char* cell) {
    return std::string("ねじりモーメントMe") + side + "=1/2×" + t("Panel10") + "×" +
           F("StripBeamB") + "×" + F("StripEcc") + "×" + F(clear) + "=" + t(cell) + "kNm";
  };
  auto mae = [&](const char* cell) {
    return "長期許容ねじりモーメントLMea=1.15/3×" + F("StripBeamWidth") + "^2×" + t("Edit13") +
           "×" + F("StripFs") + "/10=" + t(cell) + "kNm";
  };
  auto q = [&](const char* side, const char* clear, const char* cell) {
    return std::string("長期せん断力LQ") + side + "=1/2×" + t("Panel10") + "×" + F("StripBeamB") +
           "×" + F(clear) + "=" + t(cell) + "kN";
  };
  auto ratio = [&](const char* me, const char* mae, const char* q, const char* qa,
                   const char* value) {
    return "(" + t(me) + "/" + t(mae) + ")^2+(" + t(q) + "/" + t(qa) + ")^2=" + F(value) +
           verdict(value);
  };
  const std::string meLeft = me("左", "StripLeftClear", "Panel232");
  const std::string meRight = me("右", "StripRightClear", "Panel236");
  const std::string qLeft = q("左", "StripLeftClear", "Panel234");
  const std::string qRight = q("右", "StripRightClear", "Panel238");
  const std::string ratioLeft =
      ratio("Panel232", "Panel233", "Panel234", "Panel235", "StripTorsionLeft");
  const std::string ratioRight =
      ratio("Panel236", "Panel237", "Panel238", "Panel239", "StripTorsionRight");
  const char* kCombined = "ねじりモーメントとせん断力の複合応力に対する検定";
  const char* kCrossBeam = "ねじりモーメントによる直交基礎梁主筋の検定";

  switch (sides) {
    case Sides::Both:
      set("n30", spanLeft + "、" + spanRight);
      set("n31", e);
      set("n32", meLeft);
      set("n33", meRight);
      set("n34", mae("Panel233"));
      set("n35", qLeft);
      set("n36", qRight);
      set("n37", kCombined);
      set("n38", ratioLeft);
      set("n39", ratioRight);
      set("n40", kCrossBeam);
      set("n41", t("Panel243") + "+" + t("Panel242") + "=" + t("Panel244") + cross);
      break;
    case Sides::Left:
    case Sides::Right: {
      // The side that exists takes the first slot of each pair; the second is emptied.
      const bool l = sides == Sides::Left;
      set("n30", l ? spanLeft : spanRight);
      set("n31", e);
      set("n32", l ? meLeft : meRight);
      set("n33", "");
      set("n34", mae(l ? "Panel233" : "Panel237"));
      set("n35", l ? qLeft : qRight);
      set("n36", "");
      set("n37", kCombined);
      set("n38", l ? ratioLeft : ratioRight);
      set("n39", "");
      set("n40", kCrossBeam);
      set("n41", t("Panel244") + cross);
      break;
    }
    case Sides::None:
      set("n39", "");
      set("n40", kCrossBeam);
      set("n41", t("Panel244") + cross);
      break;
  }
}

}  // namespace fundolo::report
