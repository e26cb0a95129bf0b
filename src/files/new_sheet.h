#pragma once
// The command New: the shown sheet back to an empty calculation, in the order of
// its table. Unlike the reset buttons it writes "19667" into the ft fields.
#include "sheet/model.h"

namespace fundolo {

void NewStripSheet(Model& m);
void NewMatSheet(Model& m);

}  // namespace fundolo
