/*
 * Turns the mat sheet into the texts of "reportb": labels are joined with cell texts, formula
 * lines are rendered by FormulaText, and both end in SetParam. Four flags read at the start choose
 * the forms; mesh and slab covers shape the slab lines, beam covers and stirrups the beam lines.
 * The support condition picks the slab moments, and the last eight lines go through SetBeamLines
 * with a table of mat formulas. The results are read from the sheet, not worked out here, so its
 * cells must already hold them.
 */
#include "report/mat_report.h"

#include "mat/mat_formulas.h"
#include "mat/mat_names.h"
#include "report/beam_lines.h"
#include "report/formula_text.h"
#include "sheet/numbers.h"

namespace fundolo::report {

// Expects a project just opened: b8 and b21 are skipped in some cases, and a value left from an
// earlier run would then stay in the list.
void MatBranch(const Model& m, ReportProject& p) {
  // The explicit return type keeps this a reference to the model's text; a deduced one would copy
  // the string at each call.
  auto t = [&](const char* name) -> const std::string& { return m.text(name); };
  auto set = [&](const char* name, std::string text) { p.SetParam(name, std::move(text)); };
  auto line = [&](formula::Line l) { return FormulaText(m, l); };
  namespace formulas = mat_formulas;

  // The template spells the name "Reportb"; the lookup ignores case, and selectedName() keeps the
  // spelling given here.
  p.SelectReport("reportb");

  const bool single = m.controls[mat_names::kSingleMesh].checked();
  // Both covers must be given: with su filled in and sd not, the slab takes the form without
  // covers. The beam covers are judged separately by the same rule, so slab and beam can differ.
  const bool slabCovers = CoverGiven(t(mat_names::kSlabSu)) && CoverGiven(t(mat_names::kSlabSd));
  const bool beamCovers = CoverGiven(t(mat_names::kBeamSu)) && CoverGiven(t(mat_names::kBeamSd));
  const bool shear = m.controls[mat_names::kStirrupHooks].checked();

  set("b1", "べた基礎計算 ： " + t(mat_names::kTitle));
  set("b2", "短辺Lx=" + t(mat_names::kLx) + "cm  長辺Ly=" + t(mat_names::kLy) +
                "cm  ｽﾗﾌﾞ厚d=" + t(mat_names::kSlabD) + "cm");
  set("b3", "根入深さDf=" + t(mat_names::kDf) + "cm  鉛直荷重W=" + t(mat_names::kLoadW) +
                "kN  許容地耐力fe=" + t(mat_names::kQa) + "kN/㎡");
  // One mesh is enough for b31 to print the cover fields, whatever they hold; the lever arms
  // further down test slabCovers first.
  if (single || slabCovers)
    set("b31", "上端ｶﾌﾞﾘsu=" + t(mat_names::kSlabSu) + "cm  下端ｶﾌﾞﾘsd=" + t(mat_names::kSlabSd) +
                   "cm  ｺﾝｸﾘｰﾄFc=" + t(mat_names::kFc) + "N/m㎡");
  else
    set("b31", "ｺﾝｸﾘｰﾄFc=" + t(mat_names::kFc) + "N/m㎡");
  set("b32", t(mat_names::kDf) + "cm");
  set("b33", t(mat_names::kSlabD) + "cm");
  set("b4", line(formulas::kContactPressure));
  set("b5", line(formulas::kEffectiveBearing));
  set("b6", "ｽﾗﾌﾞの支持条件：" + t(mat_names::kSupportCondition) +
                "     ft=" + t(mat_names::kSlabFt) + "N/c㎡");
  // Both forms of b7 read the same top bar cells; only the labels change, so kAu prints as at with
  // one mesh and as au with two. The bottom bar cells are read for two meshes only.
  if (single) {
    // One mesh of bars: b8 stays unset.
    set("b7", "主筋 Lx " + t(mat_names::kTopBarLx) + "-@" + t(mat_names::kTopSpacingLx) +
                  "cm   1m当りのat=" + t(mat_names::kAu) + "c㎡   Ly " + t(mat_names::kTopBarLy) +
                  "-@" + t(mat_names::kTopSpacingLy) +
                  "cm   1m当りのat'=" + t(mat_names::kAuPrime) + "c㎡");
  } else {
    set("b7", "上端筋：Lx " + t(mat_names::kTopBarLx) + "-@" + t(mat_names::kTopSpacingLx) +
                  "cm   1m当りのau=" + t(mat_names::kAu) + "c㎡   Ly " + t(mat_names::kTopBarLy) +
                  "-@" + t(mat_names::kTopSpacingLy) +
                  "cm   1m当りのau'=" + t(mat_names::kAuPrime) + "c㎡");
    set("b8", "下端筋：Lx " + t(mat_names::kBottomBarLx) + "-@" + t(mat_names::kBottomSpacingLx) +
                  "cm   1m当りのad=" + t(mat_names::kAd) + "c㎡   Ly " +
                  t(mat_names::kBottomBarLy) + "-@" + t(mat_names::kBottomSpacingLy) +
                  "cm   1m当りのad'=" + t(mat_names::kAdPrime) + "c㎡");
  }
  set("b9", line(formulas::kSlabPressureShare));
  // The covers are tested before the mesh, so one mesh without covers also takes the line without
  // covers. b11 is then set to an empty text, which FindParam finds, unlike an unset b8, for which
  // it returns nullptr.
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
  switch (m.controls[mat_names::kSupportCondition].effectiveIndex()) {
    // Takes index 0 and whatever lies outside 1 to 3, so b12 and b13 are set in every case.
    default:  // "４辺固定"
      set("b12", line(formulas::kSlabLxMomentsFixed));
      set("b13", line(formulas::kSlabLyMomentsFixed));
      break;
    // Here and in case 2 the Ly end and mid moments are separate formula lines, joined to fill the
    // single parameter b13; the other two conditions have one line for both.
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
  set("b18", "開口幅の最大ｽﾊﾟﾝl=" + t(mat_names::kBeamL) + "cm   梁幅b=" + t(mat_names::kBeamB) +
                 "cm   梁せいh=" + t(mat_names::kBeamH) + "cm");
  set("b34", t(mat_names::kBeamB) + "cm");
  set("b35", t(mat_names::kBeamH) + "cm");
  if (m.controls[mat_names::kSlabsBothSides].checked())
    set("b19", "両側スラブ　負担幅B'=" + t(mat_names::kBPrime) + "cm");
  else
    set("b19", "片側スラブ　負担幅B'=" + t(mat_names::kBPrime) + "cm");
  if (beamCovers)
    set("b20", "上端主筋ｶﾌﾞﾘ厚su=" + t(mat_names::kBeamSu) + "cm   下端主筋ｶﾌﾞﾘ厚sd=" +
                   t(mat_names::kBeamSd) + "cm   ｺﾝｸﾘｰﾄfs=" + t(mat_names::kFs) + "N/c㎡");
  else
    set("b20", "ｺﾝｸﾘｰﾄfs=" + t(mat_names::kFs) + "N/c㎡");
  // Without stirrups b21 stays unset and its place prints nothing, while b28 still gets the zero
  // share from SetBeamLines.
  if (shear) set("b21", line(formulas::kBeamStirrups));
  set("b22", "主筋 上端筋:" + t(mat_names::kTopMainBars) + " at=" + t(mat_names::kAtTop) +
                 "c㎡   下端筋:" + t(mat_names::kBottomMainBars) +
                 " at=" + t(mat_names::kAtBottom) + "c㎡   ft=" + t(mat_names::kBeamFt) + "N/c㎡");
  // Built once, on the first call, which works because it holds only keys and formula lines and
  // nothing from m. The initialisers are matched by position to the fields of BeamLines, and the
  // lines all share one type, so two swapped entries would compile and print under the wrong key.
  // SetBeamLines also uses fixed key positions: "b28" at index 5 takes the stirrup share and "b30"
  // at index 7 the allowable shear.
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
