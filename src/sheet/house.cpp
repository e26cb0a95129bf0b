/*
 * Hands out one shared, mutable settings object.
 */
#include "sheet/house.h"

namespace fundolo {

HouseSettings& HouseDefaults() {
  // Built on first call; existing Models keep their copies.
  static HouseSettings defaults;
  return defaults;
}

}  // namespace fundolo
