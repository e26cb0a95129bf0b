/*
 * Picks the lower stress: Fc 24 gives 73, not 80.
 */
#include "sheet/concrete.h"

namespace fundolo {

Ext ConcreteShearStress(Ext fc) {
  const Ext fcOver30 = fc / 3 * 10;
  const Ext capped = fc + 49;
  return capped < fcOver30 ? capped : fcOver30;
}

}  // namespace fundolo
