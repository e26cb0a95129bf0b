// The command New on the strip sheet: the whole sheet back to an empty calculation,
// in the order of its table. Unlike the reset buttons it leaves the eccentric switch
// as it is.
#include "strip/design_reset.h"
#include "strip/strip_forms.h"
#include "strip/strip_sheet.h"

namespace fundolo {

void NewStripSheet(Model& m) {
  using namespace strip_reset;
  ResetTexts(m, {kTitle});
  ShowCoverForms(m, {&kFootingLeverArmForm}, true);
  ShowCoverForms(m, {&kBeamLeverArmJuForm, &kBeamLeverArmJdForm}, true);
  // ①
  ResetTexts(m, kBasicInputs);
  ResetTexts(m, kContactPressureCells);
  ResetVerdict(m, kContactPressureVerdict);
  // ②
  ResetTexts(m, kFootingBarInputs);
  ResetTexts(m, {kFootingFt});
  ResetTexts(m, kFootingCells);
  ResetVerdict(m, kFootingMomentVerdict);
  // ③
  ResetTexts(m, kBeamInputs);
  m.setChecked(kShearRebar, false);
  ResetTexts(m, kShearRebarControls);
  for (const char* name : kShearRebarControls) {
    m[name].setEnabled(false);
    m[name].setBackground(kSilver);
  }
  ResetTexts(m, {kTopBar, kBottomBar, kTopBarAt, kBottomBarAt, kBeamFt});
  ResetBeamCells(m);
  ResetTorsionRows(m);
}

}  // namespace fundolo
