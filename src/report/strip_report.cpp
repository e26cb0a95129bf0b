/*
 * Fills the strip report from the strip sheet: field texts joined with labels, and formula lines
 * rendered by FormulaText. The eccentric mode decides both the report selected and whether the run
 * goes on to the torsion page. Cover and stirrup flags choose between forms of the page 1 lines,
 * and SetBeamLines sets the beam checks. The torsion part first renders the lines of both sides,
 * then places them according to the sides that have spans. It reads remembered values, so the
 * sheet's steps must have run before for these to be current.
 */
#include "report/strip_report.h"

#include "report/beam_lines.h"
#include "report/formula_text.h"
#include "sheet/numbers.h"
#include "strip/strip_formulas.h"
#include "strip/strip_names.h"

namespace fundolo::report {

namespace {

// The side of the torsion page that a line describes.
enum class Sides { Both, Left, Right, None };

}  // namespace

// Any mode other than "0", an empty text included, gives the eccentric report.
const char* StripReportName(const Model& m) {
  return m.eccentricMode == "0" ? "reportn" : "report_hn";
}

// The project must be open and empty beforehand. Lines that do not apply, such as n12 or the
// torsion lines, are mostly skipped rather than cleared, so older values would remain.
void StripBranch(const Model& m, ReportProject& p) {
  // A control's text as the sheet shows it; the formula lines as the report writes them.
  auto t = [&](const char* name) -> const std::string& { return m.text(name); };
  auto set = [&](const char* name, std::string text) { p.SetParam(name, std::move(text)); };
  auto line = [&](formula::Line l) { return FormulaText(m, l); };
  namespace formulas = strip_formulas;

  // The same test as in StripReportName, and the two must agree: otherwise "reportn" would receive
  // torsion lines it has no page for, or "report_hn" would print a second page without them.
  const bool ordinary = m.eccentricMode == "0";
  p.SelectReport(StripReportName(m));

  // The footing has one cover and the beam two. The beam counts as covered only when both su and
  // sd are given; the footing's cover has no influence on it.
  const bool s = CoverGiven(t(strip_names::kCoverS));
  const bool susd =
      CoverGiven(t(strip_names::kBeamCoverSu)) && CoverGiven(t(strip_names::kBeamCoverSd));
  const bool shear = m.controls[strip_names::kShearRebar].checked();

  set("n1", "布基礎計算 ： " + t(strip_names::kTitle));
  set("n2", "基礎長さL=" + t(strip_names::kLengthL) +
                "cm  ﾌｰﾁﾝｸﾞ幅B=" + t(strip_names::kFootingWidthB) +
                "cm  ﾌｰﾁﾝｸﾞ厚d=" + t(strip_names::kFootingThicknessD) + "cm");
  set("n3", "根入深さDf=" + t(strip_names::kDepthDf) + "cm  鉛直荷重W=" + t(strip_names::kLoadW) +
                "kN  許容地耐力fe=" + t(strip_names::kBearingFe) + "kN/㎡");
  // Without a cover the whole cover part is left out of n22, so no label stands before an empty
  // value.
  if (s)
    set("n22", "立上り幅b=" + t(strip_names::kRiseWidthB) + "cm  ｶﾌﾞﾘs=" + t(strip_names::kCoverS) +
                   "cm  ｺﾝｸﾘｰﾄFc=" + t(strip_names::kConcreteFc) + "N/m㎡");
  else
    set("n22", "立上り幅b=" + t(strip_names::kRiseWidthB) +
                   "cm  ｺﾝｸﾘｰﾄFc=" + t(strip_names::kConcreteFc) + "N/m㎡");
  set("n23", t(strip_names::kRiseWidthB) + "cm");
  set("n24", t(strip_names::kDepthDf) + "cm");
  set("n25", t(strip_names::kFootingThicknessD) + "cm");
  set("n26", t(strip_names::kFootingWidthB) + "cm");
  set("n4", line(formulas::kContactPressure));
  set("n5", line(formulas::kEffectiveBearing));
  set("n6", "主筋 " + t(strip_names::kFootingBar) + "-@" + t(strip_names::kFootingBarPitch) +
                "cm   ﾌｰﾁﾝｸﾞ1m当りのat=" + t(strip_names::kFootingAt) +
                "c㎡   ft=" + t(strip_names::kFootingFt) + "N/c㎡");
  // The mode changes only the moment line of the footing. The lever arm in n8 depends on the cover
  // alone, so the two choices combine freely into four forms.
  if (ordinary)
    set("n7", line(formulas::kFootingMomentOrdinary));
  else
    set("n7", line(formulas::kFootingMomentEccentric));
  if (s)
    set("n8", line(formulas::kFootingLeverArmWithCover));
  else
    set("n8", line(formulas::kFootingLeverArmWithoutCover));
  set("n9", line(formulas::kFootingAllowableMoment));
  set("n10", "開口幅の最大ｽﾊﾟﾝl=" + t(strip_names::kBeamSpanL) + "cm   負担幅B=" +
                 t(strip_names::kBeamLoadWidthB) + "cm   梁幅b=" + t(strip_names::kBeamWidthB) +
                 "cm   梁せいh=" + t(strip_names::kBeamHeightH) + "cm");
  if (susd)
    set("n11", "上端主筋ｶﾌﾞﾘ厚su=" + t(strip_names::kBeamCoverSu) +
                   "cm   下端主筋ｶﾌﾞﾘ厚sd=" + t(strip_names::kBeamCoverSd) +
                   "cm   ｺﾝｸﾘｰﾄfs=" + t(strip_names::kBeamFs) + "N/c㎡");
  else
    set("n11", "ｺﾝｸﾘｰﾄfs=" + t(strip_names::kBeamFs) + "N/c㎡");
  set("n27", t(strip_names::kBeamWidthB) + "cm");
  set("n28", t(strip_names::kBeamHeightH) + "cm");
  // n12 is left unset without stirrups; n19, the sixth of the beam keys, is set in both cases.
  if (shear) set("n12", line(formulas::kBeamStirrups));
  set("n13", "主筋 上端筋:" + t(strip_names::kTopBar) + "  at=" + t(strip_names::kTopBarAt) +
                 "c㎡   下端筋:" + t(strip_names::kBottomBar) + "  at=" +
                 t(strip_names::kBottomBarAt) + "c㎡   ft=" + t(strip_names::kBeamFt) + "N/c㎡");
  // The lever arm of the top bars goes with the mid-span moment, that of the
  // bottom bars with the end moment, in both cover forms.
  static const BeamLines kBeam = {{"n14", "n15", "n16", "n17", "n18", "n19", "n20", "n21"},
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
  // Sets n14 to n21, the only page 1 lines not set directly in this method. It gets susd, the
  // beam's covers, and not s.
  SetBeamLines(m, p, kBeam, susd, shear);

  // For the ordinary footing n29 to n41 stay unset.
  if (ordinary) return;

  // The torsion page. Which sides it shows follows the spans of the last step ③
  // run (its remembered values), not the span fields as they read now.
  set("n29", line(formulas::kTorsionHeading));
  // A side counts only when both its span and its clear value are nonzero: a left span of 400 with
  // a clear value of 0 gives left = false.
  const bool left = m.memory["StripLeftSpan"] != 0 && m.memory["StripLeftClear"] != 0;
  const bool right = m.memory["StripRightSpan"] != 0 && m.memory["StripRightClear"] != 0;
  const Sides sides = left && right ? Sides::Both
                      : left        ? Sides::Left
                      : right       ? Sides::Right
                                    : Sides::None;

  // Only a strictly greater StripMe fails; with both values at 12 the line for a sum that holds is
  // taken. The text is appended to n41 whichever sides exist.
  const std::string cross =
      line(m.memory["StripMe"] > m.memory["StripMaKn"] ? formula::Line(formulas::kTorsionSumFails)
                                                       : formula::Line(formulas::kTorsionSumHolds));
  // These texts are rendered for both sides before the switch, even if one side is absent. They
  // only read the model, so the ones not placed below are simply dropped.
  const std::string spanLeft = line(formulas::kTorsionLeftSpans);
  const std::string spanRight = line(formulas::kTorsionRightSpans);
  const std::string e = line(formulas::kTorsionEccentricity);
  // The verdict is taken from the remembered number itself, not from the text printed in the line
  // before it, so both must belong to the same side.
  auto ratio = [&](formula::Line l, const char* value) {
    return line(l) + formulas::TorsionVerdict(m.memory[value]);
  };
  const std::string meLeft = line(formulas::kTorsionMomentLeft);
  const std::string meRight = line(formulas::kTorsionMomentRight);
  const std::string qLeft = line(formulas::kTorsionShearLeft);
  const std::string qRight = line(formulas::kTorsionShearRight);
  const std::string ratioLeft = ratio(formulas::kTorsionRatioLeft, "StripTorsionLeft");
  const std::string ratioRight = ratio(formulas::kTorsionRatioRight, "StripTorsionRight");
  const std::string combined = line(formulas::kTorsionCombinedHeading);
  const std::string crossBeam = line(formulas::kTorsionCrossBeamHeading);

  switch (sides) {
    case Sides::Both:
      set("n30", spanLeft + line(formulas::kTorsionSpansBetween) + spanRight);
      set("n31", e);
      set("n32", meLeft);
      set("n33", meRight);
      set("n34", line(formulas::kTorsionAllowable));
      set("n35", qLeft);
      set("n36", qRight);
      set("n37", combined);
      set("n38", ratioLeft);
      set("n39", ratioRight);
      set("n40", crossBeam);
      set("n41", line(formulas::kTorsionSumOfBoth) + cross);
      break;
    // With only the right side, n32 gets meRight, n35 qRight and n38 ratioRight, while n33, n36
    // and n39 become empty. The allowable line also has a form of its own for the right side,
    // whereas with both sides n34 uses the same line as the left side alone.
    case Sides::Left:
    case Sides::Right: {
      // The side that exists takes the first slot of each pair; the second is emptied.
      const bool l = sides == Sides::Left;
      set("n30", l ? spanLeft : spanRight);
      set("n31", e);
      set("n32", l ? meLeft : meRight);
      set("n33", "");
      set("n34", line(l ? formula::Line(formulas::kTorsionAllowable)
                        : formula::Line(formulas::kTorsionAllowableRight)));
      set("n35", l ? qLeft : qRight);
      set("n36", "");
      set("n37", combined);
      set("n38", l ? ratioLeft : ratioRight);
      set("n39", "");
      set("n40", crossBeam);
      set("n41", line(formulas::kTorsionSum) + cross);
      break;
    }
    // With neither side, n30 to n38 stay unset and print nothing; the page keeps its heading n29,
    // the cross beam heading n40 and the sum n41.
    case Sides::None:
      set("n39", "");
      set("n40", crossBeam);
      set("n41", line(formulas::kTorsionSum) + cross);
      break;
  }
}

}  // namespace fundolo::report
