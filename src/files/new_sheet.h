#pragma once
// The command New: the shown sheet back to an empty calculation, in the order of
// its table. Unlike the reset buttons it writes "19667" into the ft fields.
#include "mat/new_mat_sheet.h"  // NewMatSheet
#include "sheet/model.h"

namespace fundolo {

void NewStripSheet(Model& m);

}  // namespace fundolo
