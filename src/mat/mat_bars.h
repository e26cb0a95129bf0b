#pragma once
// The bar tables of the mat sheet, by the item of their selector; no item (a typed
// text) counts as the first. The values are stored as listed, as doubles.
#include "sheet/control.h"

namespace fundolo {

struct MatBar {
  double area;      // cm² (per bar on the slab, all bars together on the beam)
  double diameter;  // cm
};

// Slab bars: "D10", "D10,D13" (alternating, mean area, larger diameter), "D13", "D16".
inline constexpr MatBar kMatSlabBars[] = {{0.71, 1.0}, {0.99, 1.3}, {1.27, 1.3}, {1.99, 1.6}};

// Main bars of the beam: "1-D10" ... "3-D19".
inline constexpr MatBar kMatBeamBars[] = {
    {0.71, 1.0}, {1.27, 1.3}, {1.99, 1.6}, {2.87, 1.9},  // one bar
    {1.43, 1.0}, {2.54, 1.3}, {3.98, 1.6}, {5.74, 1.9},  // two bars
    {2.14, 1.0}, {3.81, 1.3}, {5.97, 1.6}, {8.61, 1.9},  // three bars
};

// Stirrups: "1-D10", "1-D13", "2-D10", "2-D13" (cm²).
inline constexpr double kMatStirrupAreas[] = {0.71, 1.27, 1.43, 2.54};

template <typename T, size_t N>
const T& MatPick(const T (&table)[N], const Control& selector) {
  const int i = selector.effectiveIndex();
  return table[i < static_cast<int>(N) ? i : 0];
}

}  // namespace fundolo
