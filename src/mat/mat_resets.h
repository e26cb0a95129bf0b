#pragma once
// The bands of the mat sheet back to their design state, as the "新　規" buttons of
// steps ② and ③ and the command New leave them (resets.cpp, new_mat_sheet.cpp).
#include "sheet/model.h"

namespace fundolo {

// The basic data of step ① (but Fc) and the slab band of step ②: single mesh off,
// every field, selector and cell at its design text, the verdicts in black; except
// that the support condition is left with no item and "四辺固定", and Fc, the cells
// of step ① and the moment block shown stay as they are.
void ResetMatSlabBand(Model& m);
// The basic data of step ③ and the beam band: stirrups with hooks off, every field,
// selector and cell at its design text and colours, the verdicts in black; except
// that the stirrup selector is left with "D10", and B' and its check box stay as
// they are.
void ResetMatBeamBand(Model& m);

}  // namespace fundolo
