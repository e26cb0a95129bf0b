#pragma once
// The judgements of the strip sheet as it shows them, read from its cells,
// captions and remembered values: what `fundolo-cli check`, the design assist
// and the calculation document work on.
#include <vector>

#include "sheet/model.h"
#include "sheet/shown_judgement.h"

namespace fundolo {

// From top to bottom: ①, ②, the shear reinforcement of ③'s inputs, ③'s bending
// and shear, and the three torsion lines of the eccentric footing.
std::vector<ShownJudgement> ShownStripResults(const Model& m);

// The controls that show the verdicts of the strip sheet, in the same order.
std::vector<const char*> StripVerdictControls();

}  // namespace fundolo
