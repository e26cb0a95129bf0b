#pragma once
// The long-term allowable shear stress of the concrete, which step ① of either
// sheet derives from Fc for the beam check of step ③.
#include "sheet/numbers.h"

namespace fundolo {

// fs in N/cm² from Fc in N/mm²: Fc / 30 N/mm², but not more than 0.49 + Fc / 100
// N/mm², that is min(Fc / 3 × 10, Fc + 49) in N/cm². The cap only bites above
// Fc 21, where both are 70. Not rounded.
Ext ConcreteShearStress(Ext fc);

}  // namespace fundolo
