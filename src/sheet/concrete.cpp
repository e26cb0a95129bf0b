#include "sheet/concrete.h"

namespace fundolo {

Ext ConcreteShearStress(Ext fc) {
  const Ext third = fc / 3 * 10;
  const Ext capped = fc + 49;
  return capped < third ? capped : third;
}

}  // namespace fundolo
