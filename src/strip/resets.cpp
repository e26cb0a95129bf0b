// The two "新　規" buttons of the strip sheet: a part of the sheet back to its design
// state for a new footing or a new beam. No remembered value changes.
#include <initializer_list>

#include "strip/strip_controls.h"
#include "strip/strip_forms.h"
#include "strip/strip_sheet.h"
#include "strip/strip_names.h"

namespace fundolo {

using namespace strip_names;

namespace {

struct TextOf {
  const char* name;
  const char* text;
};

void SetTexts(Model& m, std::initializer_list<TextOf> list) {
  for (const TextOf& t : list) m[t.name].setText(t.text);
}

// A verdict cell waits for its next check in black.
void ResetVerdict(Model& m, const char* name) {
  m[name].setText("判　定");
  m[name].setFontColor(kBlack);
}

// No item selected, then the design text: the selection would otherwise show its item.
void ResetSelector(Model& m, const char* name, const char* text) {
  m[name].setIndex(-1);
  m[name].setText(text);
}

}  // namespace

// clang-format off
void StripSheet::ResetFooting() {
  Model& m = m_;
  ShowCoverForms(m, {&kFootingLeverArmForm}, true);

  SetTexts(m, {{kLengthL, ""}, {kFootingWidthB, ""}, {kFootingThicknessD, ""}, {kCoverS, "6"}, {kLoadW, ""},
               {kBearingFe, ""}, {kDepthDf, ""}, {kRiseWidthB, ""}});

  SetTexts(m, {{kContactPressureW, "W"}, {kContactPressureL, "L"}, {kContactPressureB, "B"}, {kContactPressure, ""},
               {kEffectiveBearingFe, "fe"}, {kEffectiveBearingDf, "Df"}, {kEffectiveBearing, ""}, {kContactPressureRelation, ""}});
  ResetVerdict(m, kContactPressureVerdict);

  ResetSelector(m, kFootingBar, "D10");
  SetTexts(m, {{kFootingBarPitch, ""}, {kFootingAt, ""}, {kFootingFt, "20000"}});

  SetTexts(m, {{kFootingMomentB, "B"}, {kFootingMomentRiseB, "b"}, {kFootingMomentSigmaE, "σe"}, {kFootingMoment, ""},
               {kFootingLeverArmD, "d"}, {kFootingLeverArmS, "s"}, {kFootingLeverArmPhi, "φ"}, {kFootingLeverArm, ""},
               {kFootingMaAt, "at"}, {kFootingMaFt, "ft"}, {kFootingMaJ, "j"}, {kFootingMa, ""},
               {kFootingMomentRelation, ""}});
  ResetVerdict(m, kFootingMomentVerdict);

  // Back to the ordinary footing: the switch runs when the box was checked.
  m.setChecked(kEccentric, false);
}

void StripSheet::ResetBeam() {
  Model& m = m_;
  ShowCoverForms(m, {&kFootingLeverArmForm}, true);

  ShowCoverForms(m, {&kBeamLeverArmJuForm, &kBeamLeverArmJdForm}, true);

  SetTexts(m, {{kBeamSpanL, ""}, {kBeamLoadWidthB, ""}, {kBeamWidthB, ""}, {kBeamHeightH, ""}, {kBeamCoverSu, "3"},
               {kBeamCoverSd, "6"}, {kBeamFs, "70"}});

  // Unchecking runs the option's own handler; the five controls are greyed again
  // afterwards in any case. Panel214 keeps its font colour.
  m.setChecked(kShearRebar, false);
  ResetSelector(m, kStirrupBar, "D10");
  SetTexts(m, {{kStirrupPitch, ""}, {kStirrupPw, ""}, {kStirrupPwRelation, ""}, {kStirrupPwVerdict, "判　定"}});
  for (const char* name : {kStirrupBar, kStirrupPitch, kStirrupPw, kStirrupPwRelation, kStirrupPwVerdict}) {
    m[name].setBackground(kSilver);
    m[name].setEnabled(false);
  }

  SetTexts(m, {{kContactPressureL, "L"}, {kContactPressureB, "B"}, {kContactPressure, ""}});

  ResetSelector(m, kTopBar, "1-D10");
  m[kTopBarAt].setText("0.71");
  ResetSelector(m, kBottomBar, "1-D10");
  m[kBottomBarAt].setText("0.71");
  m[kBeamFt].setText("20000");

  SetTexts(m, {{kMidMomentSigmaE, "σe"}, {kMidMomentB, "B"}, {kMidMomentL, "l"}, {kMidMoment, ""},
               {kLeverArmJuH, "h"}, {kLeverArmJuSu, "su"}, {kLeverArmJuPhi, "φu"}, {kLeverArmJu, ""}});
  SetTexts(m, {{kEndMomentSigmaE, "σe"}, {kEndMomentB, "B"}, {kEndMomentL, "l"}, {kEndMoment, ""},
               {kLeverArmJdH, "h"}, {kLeverArmJdSd, "sd"}, {kLeverArmJdPhi, "φd"}, {kLeverArmJd, ""}});
  SetTexts(m, {{kMaMidAt, "at"}, {kMaMidFt, "ft"}, {kMaMidJ, "j"}, {kMaMid, ""}, {kMidMomentRelation, ""}});
  ResetVerdict(m, kMidMomentVerdict);
  SetTexts(m, {{kMaEndAt, "at"}, {kMaEndFt, "ft"}, {kMaEndJ, "j"}, {kMaEnd, ""}, {kEndMomentRelation, ""}});
  ResetVerdict(m, kEndMomentVerdict);
  SetTexts(m, {{kShearSigmaE, "σe"}, {kShearB, "B"}, {kShearL, "l"}, {kBeamShear, ""}});
  SetTexts(m, {{kShearCapacityB, "b"}, {kShearCapacityJ, "j"}, {kShearCapacityAlphaFs, ""}, {kShearRebarTerm, ""},
               {kBeamShearCapacity, ""}, {kShearRelation, ""}});
  ResetVerdict(m, kShearVerdict);

  // The torsion rows are reset only where they can be seen.
  if (m[kEccentric].checked()) {
    SetTexts(m, {{kLeftSpan, ""}, {kLeftClearSpan, ""}, {kRightSpan, ""}, {kRightClearSpan, ""}});
    SetTexts(m, {{kLeftMe, "Me左"}, {kLeftMae, "Mae"}, {kLeftQ, "Q左"}, {kLeftQa, "Qa"},
                 {kRightMe, "Me右"}, {kRightMae, "Mae"}, {kRightQ, "Q右"}, {kRightQa, "Qa"},
                 {kTorsionSumMa, "Ma"}, {kTorsionSumRightMe, "Me右"}, {kTorsionSumLeftMe, "Me左"}, {kTorsionSumMe, "Me"}});
    m[kLeftTorsionLine].setText(strip_text::kTorsionCheckDesign);
    m[kRightTorsionLine].setText(strip_text::kTorsionCheckDesign);
    m[kTorsionSumLine].setText(strip_text::kTorsionSumDesign);
  }
}
// clang-format on

}  // namespace fundolo
