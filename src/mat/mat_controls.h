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
inline constexpr const char* kLabel41Long = kSlabLeverArmsWithCovers;       // old name, removed at merge
inline constexpr const char* kLabel41Short = kSlabLeverArmWithoutCovers;    // old name, removed at merge
inline constexpr const char* kLabel49Long = kBeamMidMomentWithCovers;       // old name, removed at merge
inline constexpr const char* kLabel49Short = kBeamMidMomentWithoutCovers;   // old name, removed at merge
inline constexpr const char* kLabel77Long = kBeamBottomLeverArmWithCovers;      // old name, removed at merge
inline constexpr const char* kLabel77Short = kBeamBottomLeverArmWithoutCovers;  // old name, removed at merge
// The text the slab reset leaves in the support-condition selector; it is none
// of its items and counts as the first.
inline constexpr const char* kFourFixedEdges = "四辺固定";
}  // namespace mat_text
// clang-format on

// Left edges of the lever-arm lines in their two forms.
struct MatSlabLeverForm {
  const char* label41;
  int label41Left, panel110Left, panel112Left;
};
inline constexpr MatSlabLeverForm kMatSlabLong{mat_text::kSlabLeverArmsWithCovers, 9, 54, 99};
inline constexpr MatSlabLeverForm kMatSlabShort{mat_text::kSlabLeverArmWithoutCovers, 20, 68, 134};
inline constexpr int kMatBeamJLeftLong = 483;
inline constexpr int kMatBeamJLeftShort = 418;

}  // namespace fundolo
