#pragma once
// The judgements of the mat sheet as it shows them, read from its cells and
// captions: what `fundolo-cli check`, the design assist and the calculation
// document work on.
#include <vector>

#include "sheet/model.h"
#include "sheet/shown_judgement.h"

namespace fundolo {

// ①, the four bar layers of ②, the stirrups of ③'s inputs, ③'s bending and shear.
std::vector<ShownJudgement> ShownMatResults(const Model& m);

// The controls that show the verdicts of the mat sheet, in the same order.
std::vector<const char*> MatVerdictControls();

}  // namespace fundolo
