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

// The fields of the sheet shown whose text is a number as typed (every input
// field but the title): where full-width digits become ASCII ones.
bool IsNumericField(const std::string& name);

}  // namespace fundolo
