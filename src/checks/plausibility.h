#pragma once
// Inputs the formulas cannot mean: a length, width, thickness, depth, span or
// spacing that is zero or negative where the step needs a positive one, a
// negative load or embedment, a wall at least as wide as its footing, a cover
// (with half a bar) that leaves no effective depth, a bar selector whose text is
// none of its bars. They are flagged, never refused: the steps compute as always.
// A number any step reads that is beyond the range of a double (1e309, -1e309) is
// an error of its field instead: no verdict of its step or the later ones holds.
#include <string>
#include <vector>

#include "form/form.h"

namespace fundolo {

struct InputWarning {
  int step;             // the step that reads it: its verdicts and the later ones are in doubt
  std::string field;    // the control to mark ("Edit3", "ComboBox1")
  std::string message;  // what is wrong, in the user's words
  // A value the steps cannot compute with at all (beyond the range of a double):
  // the verdicts from its step on mean nothing.
  bool unusable = false;
};

// The warnings of the sheet shown, in the order of its steps and fields. A field
// that is no number is left to the step's own error box.
std::vector<InputWarning> InputWarnings(const Form& f);

// The steps whose verdicts the warnings put in doubt: from each warning's step on.
std::vector<int> DoubtedSteps(const std::vector<InputWarning>& warnings);

}  // namespace fundolo
