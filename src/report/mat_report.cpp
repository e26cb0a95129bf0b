#include "report/mat_report.h"

#include "mat/mat_formulas.h"
#include "report/beam_lines.h"
#include "report/formula_text.h"
#include "sheet/numbers.h"

namespace fundolo::report {

void MatBranch(const Model& m, ReportProject& p) {
  auto t = [&](const char* name) -> const std::string& { return m.text(name); };
  auto set = [&](const char* name, std::string text) { p.SetParam(name, std::move(text)); };
  auto line = [&](formula::Line l) { return FormulaText(m, l); };
  namespace formulas = mat_formulas;

  p.SelectReport("reportb");

  const bool single = m.controls["CheckBox3"].checked();
  const bool slabCovers = CoverGiven(t("Edit24")) && CoverGiven(t("Edit27"));
  const bool beamCovers = CoverGiven(t("Edit37")) && CoverGiven(t("Edit38"));
  const bool shear = m.controls["CheckBox2"].checked();

  set("b1", "べた基礎計算 ： " + t("Edit41"));
  set("b2",
      "短辺Lx=" + t("Edit21") + "cm  長辺Ly=" + t("Edit22") + "cm  ｽﾗﾌﾞ厚d=" + t("Edit25") + "cm");
  set("b3", "根入深さDf=" + t("Edit26") + "cm  鉛直荷重W=" + t("Edit20") +
                "kN  許容地耐力fe=" + t("Edit23") + "kN/㎡");
  if (single || slabCovers)
    set("b31", "上端ｶﾌﾞﾘsu=" + t("Edit24") + "cm  下端ｶﾌﾞﾘsd=" + t("Edit27") +
                   "cm  ｺﾝｸﾘｰﾄFc=" + t("ComboBox14") + "N/m㎡");
  else
    set("b31", "ｺﾝｸﾘｰﾄFc=" + t("ComboBox14") + "N/m㎡");
  set("b32", t("Edit26") + "cm");
  set("b33", t("Edit25") + "cm");
  set("b4", line(formulas::kContactPressure));
  set("b5", line(formulas::kEffectiveBearing));
  set("b6", "ｽﾗﾌﾞの支持条件：" + t("ComboBox6") + "     ft=" + t("Edit29") + "N/c㎡");
  if (single) {
    // One mesh of bars: b8 stays unset.
    set("b7", "主筋 Lx " + t("ComboBox5") + "-@" + t("Edit28") + "cm   1m当りのat=" + t("Panel87") +
                  "c㎡   Ly " + t("ComboBox11") + "-@" + t("Edit31") +
                  "cm   1m当りのat'=" + t("Panel213") + "c㎡");
  } else {
    set("b7", "上端筋：Lx " + t("ComboBox5") + "-@" + t("Edit28") +
                  "cm   1m当りのau=" + t("Panel87") + "c㎡   Ly " + t("ComboBox11") + "-@" +
                  t("Edit31") + "cm   1m当りのau'=" + t("Panel213") + "c㎡");
    set("b8", "下端筋：Lx " + t("ComboBox7") + "-@" + t("Edit30") +
                  "cm   1m当りのad=" + t("Panel104") + "c㎡   Ly " + t("ComboBox12") + "-@" +
                  t("Edit42") + "cm   1m当りのad'=" + t("Panel217") + "c㎡");
  }
  set("b9", line(formulas::kSlabPressureShare));
  if (!slabCovers) {
    set("b10", line(formulas::kSlabLeverArmWithoutCovers));
    set("b11", "");
  } else if (single) {
    // With one mesh the bottom lever arms take the top bars' diameter.
    set("b10", line(formulas::kSlabLeverArmsSingle));
    set("b11", line(formulas::kSlabPrimeLeverArmsSingle));
  } else {
    set("b10", line(formulas::kSlabLeverArmsDouble));
    set("b11", line(formulas::kSlabPrimeLeverArmsDouble));
  }

  // The slab moments of the support condition chosen; no item counts as the first.
  switch (m.controls["ComboBox6"].effectiveIndex()) {
    default:  // "４辺固定"
      set("b12", line(formulas::kSlabLxMomentsFixed));
      set("b13", line(formulas::kSlabLyMomentsFixed));
      break;
    case 1:  // "１辺ピン端（外周部）"
      set("b12", line(formulas::kSlabLxMomentsOneEdgePinned));
      set("b13", line(formulas::kSlabLyEndMomentOneEdgePinned) +
                     line(formulas::kSlabLyMidMomentOneEdgePinned));
      break;
    case 2:  // "２隣辺ピン端（外周部）"
      set("b12", line(formulas::kSlabLxMomentsTwoEdgesPinned));
      set("b13", line(formulas::kSlabLyEndMomentTwoEdgesPinned) +
                     line(formulas::kSlabLyMidMomentTwoEdgesPinned));
      break;
    case 3:  // "４辺ピン端（外周部）"
      set("b12", line(formulas::kSlabLxMomentsAllPinned));
      set("b13", line(formulas::kSlabLyMomentsAllPinned));
      break;
  }

  set("b14", line(formulas::kSlabLxEndAllowableMoment));
  set("b15", line(formulas::kSlabLxMidAllowableMoment));
  set("b16", line(formulas::kSlabLyEndAllowableMoment));
  set("b17", line(formulas::kSlabLyMidAllowableMoment));
  set("b18", "開口幅の最大ｽﾊﾟﾝl=" + t("Edit33") + "cm   梁幅b=" + t("Edit35") +
                 "cm   梁せいh=" + t("Edit36") + "cm");
  set("b34", t("Edit35") + "cm");
  set("b35", t("Edit36") + "cm");
  if (m.controls["CheckBox4"].checked())
    set("b19", "両側スラブ　負担幅B'=" + t("Edit44") + "cm");
  else
    set("b19", "片側スラブ　負担幅B'=" + t("Edit44") + "cm");
  if (beamCovers)
    set("b20", "上端主筋ｶﾌﾞﾘ厚su=" + t("Edit37") + "cm   下端主筋ｶﾌﾞﾘ厚sd=" + t("Edit38") +
                   "cm   ｺﾝｸﾘｰﾄfs=" + t("Edit40") + "N/c㎡");
  else
    set("b20", "ｺﾝｸﾘｰﾄfs=" + t("Edit40") + "N/c㎡");
  if (shear) set("b21", line(formulas::kBeamStirrups));
  set("b22", "主筋 上端筋:" + t("ComboBox8") + " at=" + t("Panel170") + "c㎡   下端筋:" +
                 t("ComboBox9") + " at=" + t("Panel171") + "c㎡   ft=" + t("Edit32") + "N/c㎡");
  static const BeamLines kBeam = {{"b23", "b24", "b25", "b26", "b27", "b28", "b29", "b30"},
                                  formulas::kBeamMidMoment,
                                  formulas::kBeamTopLeverArmWithCovers,
                                  formulas::kBeamTopLeverArmWithoutCovers,
                                  formulas::kBeamEndMoment,
                                  formulas::kBeamBottomLeverArmWithCovers,
                                  formulas::kBeamBottomLeverArmWithoutCovers,
                                  formulas::kBeamMomentToLeverArm,
                                  formulas::kBeamMidAllowableMoment,
                                  formulas::kBeamEndAllowableMoment,
                                  formulas::kBeamAlphaFs,
                                  formulas::kBeamStirrupShare,
                                  formulas::kBeamShear,
                                  formulas::kBeamAllowableShear};
  SetBeamLines(m, p, kBeam, beamCovers, shear);
}

}  // namespace fundolo::report
