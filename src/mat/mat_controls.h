#pragma once
#include <cstddef>

#include "sheet/control.h"

namespace fundolo {

// The mat sheet "べた基礎" (Panel2): every control with its design state and place.
extern const ControlSpec kMatControls[];
extern const size_t kMatControlCount;

}  // namespace fundolo
