/*
 * Declares the main window's control table together with its entry count, which the unsized array
 * cannot tell its users.
 */
#pragma once
#include <cstddef>

#include "sheet/control.h"

namespace fundolo {

extern const ControlSpec kFormControls[];
extern const size_t kFormControlCount;

}  // namespace fundolo
