#pragma once
#include <cstddef>

#include "sheet/control.h"

namespace fundolo {

// The strip sheet "布基礎" (Panel1): every control with its design state and place.
extern const ControlSpec kStripControls[];
extern const size_t kStripControlCount;

// The captions of the lever-arm and moment lines that steps and resets switch.
namespace strip_text {
inline constexpr const char* kLabel8Ordinary =
    "M={(          -         ) /2}　×          /2×1000=           Nm";
inline constexpr const char* kLabel8Eccentric =
    "M= (          -         ) 　 ×            /2×1000=           Nm";
inline constexpr const char* kLabel11Long = "j=7/8×(          -          -          /2)=           cm";
inline constexpr const char* kLabel11Short = "j=7/8×(           -7 )=           cm";
inline constexpr const char* kLabel16Long =
    "M中=1/8 ×           ×         ×           =            Nm   ju=7/8×(        -        -        /2)=           cm";
inline constexpr const char* kLabel16Short =
    "M中=1/8 ×           ×         ×           =            Nm   ju=7/8×(         - 7 )=           cm";
inline constexpr const char* kLabel78Long = "jd=7/8×(        -        -        /2)=           cm";
inline constexpr const char* kLabel78Short = "jd=7/8×(         - 7 )=           cm";
inline constexpr const char* kTorsionCheckDesign = "(          /          ) + (          /          ) ";
// The torsion checks write their verdict into the caption; a side without spans
// gets the bare formula.
inline constexpr const char* kTorsionCheckNeutral = "(          /          ) + (          /          )";
inline constexpr const char* kTorsionCheckOk = "(          /          ) + (          /          ) ≦1 → OK";
inline constexpr const char* kTorsionCheckNg = "(          /          ) + (          /          ) ＞1 → NG";
inline constexpr const char* kTorsionSumDesign = "+";
inline constexpr const char* kTorsionSumOk = "+            =           ≦           → OK";
inline constexpr const char* kTorsionSumNg = "+            =           ＞           → NG";
}  // namespace strip_text

// Window and layout geometry of the two strip layouts: the footing moment line with
// the left edge of its exponent "2", the height of the beam band and the places of
// its buttons (③ 計算, 新　規, txt→).
struct StripLayout {
  const char* footingMomentCaption;
  int footingMomentSquareLeft;
  int beamBandHeight;
  int beamStepTop;
  int beamResetTop;
  int textViewTop, textViewLeft;
};
inline constexpr StripLayout kStripOrdinary{strip_text::kLabel8Ordinary, 139, 148, 113, 78, 93, 435};
inline constexpr StripLayout kStripEccentric{strip_text::kLabel8Eccentric, 120, 241, 206, 171, 125, 493};

}  // namespace fundolo
