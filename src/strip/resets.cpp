// The two "新　規" buttons of the strip sheet: a part of the sheet back to its design
// state for a new footing or a new beam. No remembered value changes.
#include "strip/design_reset.h"
#include "strip/strip_forms.h"
#include "strip/strip_sheet.h"

namespace fundolo {

namespace strip_reset {

void ResetTexts(Model& m, std::span<const char* const> names) {
  for (const char* name : names) {
    Control& c = m[name];
    if (c.kind() == ControlKind::Selector) c.setIndex(-1);
    c.setText(c.spec().text ? c.spec().text : "");
  }
}

void ResetTexts(Model& m, std::initializer_list<const char*> names) {
  ResetTexts(m, std::span<const char* const>(names.begin(), names.size()));
}

void ResetVerdict(Model& m, const char* name) {
  ResetTexts(m, {name});
  m[name].setFontColor(kBlack);
}

void ResetBeamCells(Model& m) {
  ResetTexts(m, kMidMomentCells);
  ResetTexts(m, kEndMomentCells);
  ResetTexts(m, kMaMidCells);
  ResetVerdict(m, kMidMomentVerdict);
  ResetTexts(m, kMaEndCells);
  ResetVerdict(m, kEndMomentVerdict);
  ResetTexts(m, kShearCells);
  ResetTexts(m, kShearCapacityCells);
  ResetVerdict(m, kShearVerdict);
}

void ResetTorsionRows(Model& m) {
  if (!m[kEccentric].checked()) return;
  ResetTexts(m, kTorsionSpans);
  ResetTexts(m, kTorsionCells);
  ResetTexts(m, kTorsionLines);
}

}  // namespace strip_reset

using namespace strip_reset;

void StripSheet::ResetFooting() {
  Model& m = m_;
  ShowCoverForms(m, {&kFootingLeverArmForm}, true);
  ResetTexts(m, kBasicInputs);
  ResetTexts(m, kContactPressureCells);
  ResetVerdict(m, kContactPressureVerdict);
  ResetTexts(m, kFootingBarInputs);
  ResetTexts(m, {kFootingFt});
  ResetTexts(m, kFootingCells);
  ResetVerdict(m, kFootingMomentVerdict);
  // Back to the ordinary footing: the switch runs when the box was checked.
  m.setChecked(kEccentric, false);
}

void StripSheet::ResetBeam() {
  Model& m = m_;
  ShowCoverForms(m, {&kFootingLeverArmForm}, true);
  ShowCoverForms(m, {&kBeamLeverArmJuForm, &kBeamLeverArmJdForm}, true);
  ResetTexts(m, kBeamInputs);

  // Unchecking runs the option's own handler; its controls are greyed again
  // afterwards in any case.
  m.setChecked(kShearRebar, false);
  ResetTexts(m, kShearRebarControls);
  for (const char* name : kShearRebarControls) {
    m[name].setBackground(kSilver);
    m[name].setEnabled(false);
  }

  // The cells of step ① that step ③ shows too.
  ResetTexts(m, {kContactPressureL, kContactPressureB, kContactPressure});

  ResetTexts(m, {kTopBar, kTopBarAt, kBottomBar, kBottomBarAt, kBeamFt});
  ResetBeamCells(m);
  ResetTorsionRows(m);
}

}  // namespace fundolo
