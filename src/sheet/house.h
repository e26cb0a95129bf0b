#pragma once
// What belongs to the house rather than to one sheet and is not kept in a data
// file: the number of storeys the notice's rules read and the local frost depth.
// The window keeps them in the user's settings, fundolo-cli takes them as options.
#include <optional>

namespace fundolo {

enum class Storeys { One, Two };  // 平屋, 2階建て

struct HouseSettings {
  Storeys storeys = Storeys::Two;
  // The frost depth in cm; none: not checked.
  std::optional<double> frostDepthCm;
};

// The settings a new sheet starts with: the user's, as the window or the command
// line set them before any sheet is made (2階建て, no frost depth unless changed).
HouseSettings& HouseDefaults();

// "平屋", "2階建て".
inline const char* StoreysText(Storeys s) { return s == Storeys::One ? "平屋" : "2階建て"; }

}  // namespace fundolo
