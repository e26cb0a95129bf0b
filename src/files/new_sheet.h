#pragma once
// The command New: the shown sheet back to an empty calculation, in the order of
// its table. Unlike the reset buttons it writes "19667" into the ft fields.
#include "sheet/model.h"
#include "strip/strip_sheet.h"  // NewStripSheet

namespace fundolo {

void NewMatSheet(Model& m);

}  // namespace fundolo
