// The command New on the strip sheet: the whole sheet back to an empty calculation,
// in the order of its table. Unlike the reset buttons it writes "19667" into the ft
// fields and leaves the eccentric switch as it is.
#include "strip/design_reset.h"
#include "strip/strip_forms.h"
#include "strip/strip_sheet.h"

namespace fundolo {

namespace {

// The ft of the bars that New writes in place of the design text "20000".
constexpr const char* kNewFt = "19667";

}  // namespace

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
  m[kFootingFt].setText(kNewFt);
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
  ResetTexts(m, {kTopBar, kBottomBar, kTopBarAt, kBottomBarAt});
  m[kBeamFt].setText(kNewFt);
  ResetBeamCells(m);
  ResetTorsionRows(m);
}

}  // namespace fundolo
