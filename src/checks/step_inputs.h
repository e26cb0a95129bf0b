#pragma once
// The fields each step reads as numbers, in the order it reads them: after a
// step's error box the first of them that cannot be read is the one to mend.
#include <optional>
#include <string>
#include <vector>

#include "form/form.h"

namespace fundolo {

// The first field (or numeric selector) of the step of the sheet shown that the
// step cannot read as a number; none when every one reads.
std::optional<std::string> FirstUnreadableInput(const Form& f, int step);

// A field (or numeric selector) some step of the sheet shown reads as a number.
struct StepInput {
  int step;           // the first step that reads it
  std::string field;  // "Edit9", "ComboBox13"
  std::string label;  // its name on the sheet ("ﾌｰﾁﾝｸﾞ主筋のft")
};

// Every such input of the sheet shown, by the first step that reads it, in the
// order the steps read them; the optional ones only where their step reads them
// (the stirrup spacing with hooks, the bottom bars of a double mesh, the torsion
// spans of an eccentric footing).
std::vector<StepInput> StepInputs(const Form& f);

// The fields of the sheet shown whose text is a number as typed (every input
// field but the title): where full-width digits become ASCII ones.
bool IsNumericField(const std::string& name);

}  // namespace fundolo
