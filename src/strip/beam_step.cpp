// Step ③ of the strip sheet: the foundation beam over the largest opening. The top
// bars take the mid-span moment and the bottom bars the end moment (the soil
// pushes upward); shear with the optional stirrups; the torsion check of the
// eccentric footing; then the report figures, drawn even after a missing input.
#include "sheet/beam_check.h"
#include "sheet/numbers.h"
#include "strip/rebar.h"
#include "strip/strip_forms.h"
#include "strip/strip_names.h"
#include "strip/strip_sheet.h"

namespace fundolo {

using namespace strip_names;

namespace {

// The controls the shear reinforcement option frees.
constexpr const char* kShearControls[] = {kStirrupBar, kStirrupPitch, kStirrupPw,
                                          kStirrupPwRelation, kStirrupPwVerdict};

}  // namespace

// Each block reads its inputs, computes, then stores and shows the results in turn. The order
// matters twice over: later cells copy texts written earlier, and a failing value ends the guarded
// body with the cells before it already written.
void StripSheet::BeamStep() {
  Model& m = m_;
  Memory& mem = m.memory;

  // Outside the guarded body: without σe of step ① nothing runs, figures included.
  mem["StripSigmaE"] = Store(ParseNumber(m.text(kContactPressure)));

  RunGuarded(m, [&] {
    // Reading back from the memory gives the stored double widened again, so the formulas start
    // from double values, not from the extended result of the parse.
    const Ext sigmaE = mem["StripSigmaE"];

    mem["StripBeamFt"] = Store(ParseNumber(m.text(kBeamFt)));
    mem["StripBeamWidth"] = Store(ParseNumber(m.text(kBeamWidthB)) / 100);
    const Ext ft = mem["StripBeamFt"];
    const Ext b = mem["StripBeamWidth"];

    if (m[kShearRebar].checked()) {
      const double aw = strip_rebar::Chosen(strip_rebar::kShear, m[kStirrupBar]).area;
      const BeamStirrups s = ComputeBeamStirrups(aw, ParseNumber(m.text(kStirrupPitch)), b, ft);
      // pw is stored, shown and judged before the term is asked for, so a term that cannot be
      // computed still leaves pw on the sheet.
      mem["StripPw"] = s.need(s.pw);
      m[kStirrupPw].setText(FormatNumber(mem["StripPw"]));
      Judge(s.pwMeetsMinimum, m[kStirrupPwRelation], m[kStirrupPwVerdict], "NG");
      mem["StripShearRebarTerm"] = s.need(s.term);
      m[kShearRebarTerm].setText(FormatNumber(mem["StripShearRebarTerm"]));
    } else {
      // Only the term is set to zero here; the pw cell, its relation and its verdict keep their
      // texts.
      m[kShearRebarTerm].setText("0");
      mem["StripShearRebarTerm"] = 0;
    }
    const double tau = mem["StripShearRebarTerm"];

    const strip_rebar::Bar& top = strip_rebar::Chosen(strip_rebar::kBeam, m[kTopBar]);
    const strip_rebar::Bar& bottom = strip_rebar::Chosen(strip_rebar::kBeam, m[kBottomBar]);
    mem["StripAtUpper"] = top.area;
    mem["StripPhiU"] = top.diameter;
    mem["StripAtLower"] = bottom.area;
    mem["StripPhiD"] = bottom.diameter;
    const double atU = mem["StripAtUpper"], phiU = mem["StripPhiU"];
    const double atD = mem["StripAtLower"], phiD = mem["StripPhiD"];
    m[kLeverArmJuPhi].setText(FormatNumber(phiU));
    m[kLeverArmJdPhi].setText(FormatNumber(phiD));
    // Written before the allowable-moment line below, which copies these two area texts.
    m[kTopBarAt].setText(FormatNumber(atU));
    m[kBottomBarAt].setText(FormatNumber(atD));

    mem["StripSpan"] = Store(ParseNumber(m.text(kBeamSpanL)) / 100);
    mem["StripBeamB"] = Store(ParseNumber(m.text(kBeamLoadWidthB)) / 100);
    // The height is not divided by 100 as the span and load width are: a typed span of 600 becomes
    // 6, a typed height of 80 stays 80.
    mem["StripBeamH"] = Store(ParseNumber(m.text(kBeamHeightH)));
    const Ext l = mem["StripSpan"], B = mem["StripBeamB"], h = mem["StripBeamH"];

    // Covers count only as a pair: with 5 in one field and "-" in the other, both are stored as 0
    // and the lever arms are computed without covers.
    const bool covers = CoverGiven(m.text(kBeamCoverSu)) && CoverGiven(m.text(kBeamCoverSd));
    if (covers) {
      mem["StripSu"] = Store(ParseNumber(m.text(kBeamCoverSu)));
      mem["StripSd"] = Store(ParseNumber(m.text(kBeamCoverSd)));
    } else {
      mem["StripSu"] = 0;
      mem["StripSd"] = 0;
    }
    ShowCoverForms(m, {&kBeamLeverArmJuForm, &kBeamLeverArmJdForm}, covers);

    mem["StripFs"] = Store(ParseNumber(m.text(kBeamFs)));
    const double fs = mem["StripFs"];

    // The product is rounded to a double before it is formatted, and the three moment and shear
    // lines share that one text: 0.05 shows as "50".
    const std::string pressure = FormatNumber(Store(sigmaE * 1000));
    m[kMidMomentSigmaE].setText(pressure);
    m[kEndMomentSigmaE].setText(pressure);
    m[kShearSigmaE].setText(pressure);
    m[kMidMomentB].setText(FormatNumber(B));
    // The end-moment and shear lines copy the text of the mid-moment line, so that cell has to be
    // written first.
    m[kEndMomentB].setText(m.text(kMidMomentB));
    m[kShearB].setText(m.text(kMidMomentB));
    m[kMidMomentL].setText(FormatNumber(l));
    m[kEndMomentL].setText(m.text(kMidMomentL));
    m[kShearL].setText(m.text(kMidMomentL));
    m[kLeverArmJuH].setText(m.text(kBeamHeightH));
    m[kLeverArmJdH].setText(m.text(kBeamHeightH));
    m[kLeverArmJuSu].setText(m.text(kBeamCoverSu));
    m[kLeverArmJdSd].setText(m.text(kBeamCoverSd));
    m[kMaMidFt].setText(m.text(kBeamFt));
    m[kMaEndFt].setText(m.text(kBeamFt));
    m[kMaMidAt].setText(m.text(kTopBarAt));
    m[kMaEndAt].setText(m.text(kBottomBarAt));
    m[kShearCapacityB].setText(m.text(kBeamWidthB));

    const BeamDesignMoments moments =
        ComputeBeamDesignMoments(l, sigmaE, B, BeamMomentGrouping::LoadTimesSpanSquared);
    // The mid-span moment is shown before the end moment is asked for, so it stays visible if the
    // latter fails.
    mem["StripMMid"] = moments.need(moments.mid);
    m[kMidMoment].setText(FormatNumber(mem["StripMMid"]));
    mem["StripMEnd"] = moments.need(moments.end);
    m[kEndMoment].setText(FormatNumber(mem["StripMEnd"]));

    const BeamLeverArms j =
        ComputeBeamLeverArms(h, covers, mem["StripSu"], mem["StripSd"], phiU, phiD);
    // Both lever arms are needed before either is shown: if the bottom one fails, the top one is
    // in the memory but neither cell is written.
    mem["StripJu"] = j.need(j.top);
    mem["StripJd"] = j.need(j.bottom);
    m[kLeverArmJu].setText(FormatNumber(mem["StripJu"]));
    m[kLeverArmJd].setText(FormatNumber(mem["StripJd"]));

    // Takes the lever arms and moments as stored doubles. The mid-span side pairs the top bars
    // with the top lever arm, the end side the bottom bars with the bottom one.
    const BeamAllowableMoments allowable = ComputeBeamAllowableMoments(
        atU, atD, ft, mem["StripJu"], mem["StripJd"], mem["StripMMid"], mem["StripMEnd"]);
    mem["StripMaMid"] = allowable.need(allowable.mid);
    m[kMaMid].setText(FormatNumber(mem["StripMaMid"]));
    mem["StripMaEnd"] = allowable.need(allowable.end);
    m[kMaEnd].setText(FormatNumber(mem["StripMaEnd"]));

    // These copies must follow the lever-arm cells above. The shear capacity line shows the top
    // lever arm, the same one passed to the shear computation below.
    m[kMaMidJ].setText(m.text(kLeverArmJu));
    m[kMaEndJ].setText(m.text(kLeverArmJd));
    m[kShearCapacityJ].setText(m.text(kLeverArmJu));

    Judge(allowable.midHolds, m[kMidMomentRelation], m[kMidMomentVerdict], "atを増す");
    Judge(allowable.endHolds, m[kEndMomentRelation], m[kEndMomentVerdict], "atを増す");

    // The width in cm as typed, not the stored width in m times 100.
    const BeamShear shear = ComputeBeamShear(sigmaE, B, l, mem["StripMEnd"], fs,
                                             ParseNumber(m.text(kBeamWidthB)), mem["StripJu"], tau);
    mem["StripQ"] = shear.need(shear.q);
    m[kBeamShear].setText(FormatNumber(mem["StripQ"]));
    // The factor is kept in the memory without a cell of its own; only its product with fs is
    // shown.
    mem["StripAlpha"] = shear.need(shear.alpha);
    mem["StripAlphaFs"] = shear.need(shear.alphaFs);
    m[kShearCapacityAlphaFs].setText(FormatNumber(mem["StripAlphaFs"]));
    mem["StripQa"] = shear.need(shear.qa);
    m[kBeamShearCapacity].setText(FormatNumber(mem["StripQa"]));
    Judge(shear.qaHolds, m[kShearRelation], m[kShearVerdict], "atを増す");

    // Runs last in the guarded body, so a failure in any earlier value skips the torsion check
    // too.
    if (m[kEccentric].checked()) TorsionCheck();
  });

  DrawFigures();
}

// Changes only colour and enabled state. The texts in these controls stay, and the shear term
// follows the option only when BeamStep runs again.
void StripSheet::SwitchShearRebar() {
  const bool on = m_[kShearRebar].checked();
  for (const char* name : kShearControls) {
    m_[name].setBackground(on ? kWhite : kSilver);
    m_[name].setEnabled(on);
  }
}

void StripSheet::ShowTopBarArea() {
  const Control& c = m_[kTopBar];
  // A negative index means no bar is selected, and the area cell then keeps its text. Otherwise
  // the table's own text is shown until BeamStep writes the formatted number over it.
  if (c.index() >= 0) m_[kTopBarAt].setText(strip_rebar::Chosen(strip_rebar::kBeam, c).areaText);
}

// Looks up the same beam bar table as the top bars, with the same guard for an empty selection.
void StripSheet::ShowBottomBarArea() {
  const Control& c = m_[kBottomBar];
  if (c.index() >= 0) m_[kBottomBarAt].setText(strip_rebar::Chosen(strip_rebar::kBeam, c).areaText);
}

// With "-" in both fields CoverGiven is false, so the next BeamStep stores 0 for both covers and
// never parses the dash as a number. Nothing is recomputed here.
void StripSheet::OmitBeamCovers() {
  m_[kBeamCoverSu].setText("-");
  m_[kBeamCoverSd].setText("-");
}

}  // namespace fundolo
