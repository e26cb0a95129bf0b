#pragma once
// The command New on the mat sheet: the whole sheet back to an empty calculation.
#include "sheet/model.h"

namespace fundolo {

// The title, the lever-arm lines in their design form and both bands as their
// "新　規" buttons leave them, but for the M中 line one blank shorter before "Nm".
void NewMatSheet(Model& m);

}  // namespace fundolo
