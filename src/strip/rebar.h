#pragma once
// The bar tables of the strip sheet, in the item order of their selectors. A
// selector with no item selected counts as its first item.
#include <cstddef>

#include "sheet/control.h"

namespace fundolo::strip_rebar {

struct Bar {
  const char* item;
  double area;      // cm², all bars of the item together
  double diameter;  // cm
  const char* areaText;
};

// The footing bar of step ②.
inline constexpr Bar kFooting[] = {
    {"D10", 0.71, 1.0, "0.71"},
    {"D13", 1.27, 1.3, "1.27"},
    {"D16", 1.99, 1.6, "1.99"},
};

// The top and bottom main bars of the beam. Two D10 are 1.43, not
// twice 0.71: the value of the bar table the designers work with.
inline constexpr Bar kBeam[] = {
    {"1-D10", 0.71, 1.0, "0.71"}, {"1-D13", 1.27, 1.3, "1.27"}, {"1-D16", 1.99, 1.6, "1.99"},
    {"2-D10", 1.43, 1.0, "1.43"}, {"2-D13", 2.54, 1.3, "2.54"}, {"2-D16", 3.98, 1.6, "3.98"},
    {"1-D19", 2.87, 1.9, "2.87"}, {"2-D19", 5.74, 1.9, "5.74"},
};

// The shear reinforcement: the area of one bar.
inline constexpr Bar kShear[] = {
    {"D10", 0.71, 1.0, "0.71"},
    {"D13", 1.27, 1.3, "1.27"},
};

template <size_t N>
const Bar& Chosen(const Bar (&table)[N], const Control& selector) {
  const int i = selector.effectiveIndex();
  return table[i < static_cast<int>(N) ? i : 0];
}

}  // namespace fundolo::strip_rebar
