#pragma once
#include <cstddef>

#include "mat/mat_formulas.h"
#include "sheet/control.h"

namespace fundolo {

// The mat sheet "べた基礎" (Panel2): every control with its design state and place.
extern const ControlSpec kMatControls[];
extern const size_t kMatControlCount;

// The captions of the lever-arm lines that steps, resets and files switch,
// derived from the sheet's formula lines.
// clang-format off
namespace mat_text {
// Slab (step ②): the lever arms with covers, and the short form j = 7/8 (d - 7).
inline constexpr const char* kSlabLeverArmsWithCovers =
    "ju=7/8×         =          cm   jd=7/8×         =          cm             ju'=          cm           jd'=          cm";
inline constexpr const char* kSlabLeverArmWithoutCovers = mat_formulas::kSlabLeverArmWithoutCoversCaption.c_str();
// Beam (step ③): the mid-span moment with the top lever arm, and the bottom lever
// arm, with and without the covers.
inline constexpr const char* kBeamMidMomentWithCovers = mat_formulas::kBeamMidMomentWithCoversCaption.c_str();
inline constexpr const char* kBeamMidMomentWithoutCovers = mat_formulas::kBeamMidMomentWithoutCoversCaption.c_str();
inline constexpr const char* kBeamBottomLeverArmWithCovers = mat_formulas::kBeamBottomLeverArmWithCoversCaption.c_str();
inline constexpr const char* kBeamBottomLeverArmWithoutCovers =
    mat_formulas::kBeamBottomLeverArmWithoutCoversCaption.c_str();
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
