#pragma once
#include <cstddef>

#include "sheet/control.h"
#include "strip/strip_formulas.h"

namespace fundolo {

// The strip sheet "布基礎" (Panel1): every control with its design state and place.
extern const ControlSpec kStripControls[];
extern const size_t kStripControlCount;

// The captions of the moment and lever-arm lines that steps and resets switch,
// derived from the sheet's formula lines.
namespace strip_text {
// The footing moment of the ordinary and of the eccentric footing.
inline constexpr const char* kFootingMomentOrdinary = strip_formulas::kFootingMomentOrdinaryCaption.c_str();
inline constexpr const char* kFootingMomentEccentric = strip_formulas::kFootingMomentEccentricCaption.c_str();
// The footing's lever arm with the cover s, and j = 7/8 (d - 7) without it.
inline constexpr const char* kFootingLeverArmWithCover = strip_formulas::kFootingLeverArmWithCoverCaption.c_str();
inline constexpr const char* kFootingLeverArmWithoutCover =
    strip_formulas::kFootingLeverArmWithoutCoverCaption.c_str();
// The beam's mid-span moment with the top lever arm, with and without the covers.
inline constexpr const char* kBeamMidMomentWithCovers = strip_formulas::kBeamMidMomentWithCoversCaption.c_str();
inline constexpr const char* kBeamMidMomentWithoutCovers =
    strip_formulas::kBeamMidMomentWithoutCoversCaption.c_str();
// The beam's bottom lever arm, with and without the covers.
inline constexpr const char* kBeamBottomLeverArmWithCovers =
    strip_formulas::kBeamBottomLeverArmWithCoversCaption.c_str();
inline constexpr const char* kBeamBottomLeverArmWithoutCovers =
    strip_formulas::kBeamBottomLeverArmWithoutCoversCaption.c_str();
inline constexpr const char* kTorsionCheckDesign = strip_formulas::kTorsionCheckDesignCaption.c_str();
// The torsion checks write their verdict into the caption; a side without spans
// gets the bare formula.
inline constexpr const char* kTorsionCheckNeutral = strip_formulas::kTorsionCheckNeutralCaption.c_str();
inline constexpr const char* kTorsionCheckOk = strip_formulas::kTorsionCheckOkCaption.c_str();
inline constexpr const char* kTorsionCheckNg = strip_formulas::kTorsionCheckNgCaption.c_str();
inline constexpr const char* kTorsionSumDesign = "+";
inline constexpr const char* kTorsionSumOk = strip_formulas::kTorsionSumOkCaption.c_str();
inline constexpr const char* kTorsionSumNg = strip_formulas::kTorsionSumNgCaption.c_str();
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
inline constexpr StripLayout kStripOrdinary{strip_text::kFootingMomentOrdinary, 139, 148, 113, 78, 93, 435};
inline constexpr StripLayout kStripEccentric{strip_text::kFootingMomentEccentric, 120, 241, 206, 171, 125, 493};

}  // namespace fundolo
