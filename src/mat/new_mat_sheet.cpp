#include "mat/new_mat_sheet.h"

#include "mat/mat_names.h"
#include "mat/mat_resets.h"
#include "mat/mat_sheet.h"

namespace fundolo {

namespace {

// New has always written one blank less before "Nm" than step ③ does.
constexpr const char* kNewMidMomentCaption =
    "M中=1/8 ×           ×         ×           =             Nm  ju=7/8×(        -        -        "
    "/2)=           cm";

}  // namespace

void NewMatSheet(Model& m) {
  namespace n = mat_names;
  Control& title = m[n::kTitle];
  title.setText(title.spec().text);
  ShowMatSlabLeverForm(m, true);
  ShowMatBeamLeverForm(m, true);
  m[n::kMMidLine].setText(kNewMidMomentCaption);
  ResetMatSlabBand(m);
  ResetMatBeamBand(m);
}

}  // namespace fundolo
