#pragma once
// The lever-arm lines of the strip sheet in their two forms: the long one
// j = 7/8×(d − s − φ/2) with the cells of the cover and the bar, and the short one
// j = 7/8×(d − 7) when the covers are omitted ("-"), where those cells are hidden
// and the result cell moves left to the end of the shorter caption.
#include <initializer_list>

#include "sheet/model.h"
#include "strip/strip_controls.h"
#include "strip/strip_names.h"

namespace fundolo {

struct CoverForm {
  const char* label;
  const char* longCaption;
  const char* shortCaption;
  const char* coverCells[2];  // shown in the long form only
  const char* result;
  int resultLeftLong, resultLeftShort;
};

// Step ②: j of the footing.
inline constexpr CoverForm kFootingLeverArmForm{
    strip_names::kFootingLeverArmLine,
    strip_text::kFootingLeverArmWithCover,
    strip_text::kFootingLeverArmWithoutCover,
    {strip_names::kFootingLeverArmS, strip_names::kFootingLeverArmPhi},
    strip_names::kFootingLeverArm,
    218,
    134};
// Step ③: ju of the top bars (at the end of the M中 line) and jd of the bottom bars.
inline constexpr CoverForm kBeamLeverArmJuForm{
    strip_names::kMidMomentLine,
    strip_text::kBeamMidMomentWithCovers,
    strip_text::kBeamMidMomentWithoutCovers,
    {strip_names::kLeverArmJuSu, strip_names::kLeverArmJuPhi},
    strip_names::kLeverArmJu,
    483,
    418};
inline constexpr CoverForm kBeamLeverArmJdForm{
    strip_names::kLeverArmJdLine,
    strip_text::kBeamBottomLeverArmWithCovers,
    strip_text::kBeamBottomLeverArmWithoutCovers,
    {strip_names::kLeverArmJdSd, strip_names::kLeverArmJdPhi},
    strip_names::kLeverArmJd,
    483,
    418};

// Switches the lines to their long or short form: every caption, then the first
// cover cells of every line, then the second ones, then the result cells.
void ShowCoverForms(Model& m, std::initializer_list<const CoverForm*> forms, bool longForm);

}  // namespace fundolo
