#pragma once
#include <cstddef>

#include "sheet/control.h"

namespace fundolo {

// The mat sheet "べた基礎" (Panel2): every control with its design state and place.
extern const ControlSpec kMatControls[];
extern const size_t kMatControlCount;

// The captions of the lever-arm lines that steps, resets and files switch.
// clang-format off
namespace mat_text {
// Slab (step ②): with covers, and the short form j = 7/8 (d - 7).
inline constexpr const char* kLabel41Long =
    "ju=7/8×         =          cm   jd=7/8×         =          cm             ju'=          cm           jd'=          cm";
inline constexpr const char* kLabel41Short = "j=7/8×(           -7 )=           cm";
// Beam (step ③).
inline constexpr const char* kLabel49Long =
    "M中=1/8 ×           ×         ×           =              Nm  ju=7/8×(        -        -        /2)=           cm";
inline constexpr const char* kLabel49Short =
    "M中=1/8 ×           ×         ×           =             Nm  ju=7/8×(         - 7 )=           cm";
inline constexpr const char* kLabel77Long = "jd=7/8×(        -        -        /2)=           cm";
inline constexpr const char* kLabel77Short = "jd=7/8×(         - 7 )=           cm";
// The text the slab reset leaves in the support-condition selector; it is none
// of its items and counts as the first.
inline constexpr const char* kFourFixedEdges = "四辺固定";
}  // namespace mat_text
// clang-format on

// Left edges of the beam's lever arms ju and jd in the two forms of their lines
// (the slab's line: mat_layout.h).
inline constexpr int kMatBeamJLeftLong = 483;
inline constexpr int kMatBeamJLeftShort = 418;

}  // namespace fundolo
