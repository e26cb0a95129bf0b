/*
 * Picks a window size from a table with one row per screen and one column per version group; an
 * unmatched version such as 5.2 leaves out untouched.
 */
#include "sheet/window.h"

namespace fundolo {

bool WindowSizeFor(WindowScreen screen, PlatformVersion v, WindowSize& out) {
  // Columns A (5.1), B (major 6), C (major <= 5 with minor 0, or minor 10 or 90).
  static constexpr WindowSize kSizes[4][3] = {
      {{305, 211}, {314, 214}, {304, 203}},
      {{567, 615}, {576, 619}, {566, 607}},
      {{567, 708}, {576, 711}, {566, 700}},
      {{567, 708}, {576, 711}, {566, 700}},
  };
  int column = -1;
  if (v.major == 5 && v.minor == 1) column = 0;
  if (v.major == 6) column = 1;
  // Tested last, so it overrides column 1: 6.10 takes column 2.
  if ((v.major <= 5 && v.minor == 0) || v.minor == 10 || v.minor == 90) column = 2;
  if (column < 0) return false;
  out = kSizes[static_cast<int>(screen)][column];
  return true;
}

}  // namespace fundolo
