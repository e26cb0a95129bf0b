#pragma once
// The check of a foundation beam over its largest opening, the same on both sheets:
// the stirrup ratio pw with its verdict, the lever arms j, the design moments, the
// allowable moments, the shear force and the shear capacity with the shear-span
// factor α. Nothing here touches a control: each sheet reads its own inputs, calls
// these stages in the order its step has always taken and shows every result in
// its cells and remembered values (strip/beam_step.cpp, mat/beam_step.cpp).
// Each stage is a StepStage (sheet/step_stage.h).
#include <optional>

#include "sheet/numbers.h"
#include "sheet/step_stage.h"

namespace fundolo {

// The bounds of the stirrup term of the long-term allowable shear (AIJ standard for
// reinforced concrete, the beam's long-term allowable shear force): the term counts
// pw up to 1.2 % and the stirrups' allowable tensile stress wft up to 195 N/mm²
// (19500 N/c㎡). The texts are what the listing and the report print in place of a
// larger pw or ft.
inline constexpr const char* kStirrupRatioBound = "0.012";
inline constexpr const char* kStirrupFtBound = "19500";

// Stirrups: pw = Aw ÷ (x · b) and the term it adds to the allowable shear stress.
struct BeamStirrups : StepStage {
  std::optional<double> pw;     // rounded to 5 places
  bool pwMeetsMinimum = false;  // pw ≥ 0.002; meaningful once pw is there
  // 0.5 · min(ft, 19500) · (min(pw, 0.012) − 0.002), rounded to 2 places; negative
  // below the minimum ratio, where it lowers Qa.
  std::optional<double> term;
};
// aw in cm², the spacing x in cm, the beam width in m, ft in N/cm².
BeamStirrups ComputeBeamStirrups(Ext aw, Ext spacing, Ext widthM, Ext ft);

// The lever arms j = 7/8 d of the top and the bottom bars, rounded to 3 places;
// with the covers omitted ("-") both are 7/8 × (h − 7).
struct BeamLeverArms : StepStage {
  std::optional<double> top, bottom;
};
// h, the covers and the bar diameters in cm.
BeamLeverArms ComputeBeamLeverArms(Ext h, bool coversGiven, Ext coverTop, Ext coverBottom,
                                   Ext diameterTop, Ext diameterBottom);

// The order in which a sheet multiplies out the design moments l² · σe · B / 8 and
// / 12. The two sheets have always grouped the product differently; the groupings
// round apart in the last bit now and then, and the rounded moment follows it.
enum class BeamMomentGrouping {
  LoadTimesSpanSquared,  // strip: l · l · (σe · ⅛ · 1000 · B)
  SpanSquaredFirst,      // mat: (l · l) · ⅛ · σe · 1000 · B'
};

// The design moments in N·m, rounded to whole numbers: mid-span w l²/8, end w l²/12.
struct BeamDesignMoments : StepStage {
  std::optional<double> mid, end;
};
// The span in m, σe in kN/m² (× 1000 gives N/m²), the loaded width in m.
BeamDesignMoments ComputeBeamDesignMoments(Ext span, Ext sigmaE, Ext loadedWidth,
                                           BeamMomentGrouping grouping);

// The allowable moments at · ft · j in N·m (÷ 100 from N·cm), rounded to whole
// numbers, and whether each covers its design moment.
struct BeamAllowableMoments : StepStage {
  std::optional<double> mid, end;
  bool midHolds = false, endHolds = false;  // meaningful once both are there
};
// The bar areas in cm², ft in N/cm², the (rounded) lever arms in cm.
BeamAllowableMoments ComputeBeamAllowableMoments(Ext areaTop, Ext areaBottom, Ext ft, Ext leverTop,
                                                 Ext leverBottom, double designMid,
                                                 double designEnd);

// The shear force Q = σe · ½ · 1000 · B · l in N, the shear-span factor
// α = 4 ÷ (M_end × 100 ÷ Q + 1) kept within 1 … 2, α · fs, and the shear capacity
// Qa = b · j · (α fs + the stirrup term) in N with its verdict against Q.
struct BeamShear : StepStage {
  std::optional<double> q, alpha, alphaFs, qa;
  bool qaHolds = false;  // meaningful once qa is there
};
// σe, the loaded width and the span as for the moments; the rounded end moment; fs
// in N/cm²; the beam width in cm; the rounded top lever arm in cm; the stirrup term.
// The width in cm is the sheet's own: the strip sheet passes the width as typed, the
// mat sheet its stored width in m times 100, which can differ in the last bit.
BeamShear ComputeBeamShear(Ext sigmaE, Ext loadedWidth, Ext span, double designEnd, Ext fs,
                           Ext widthCm, Ext leverTop, Ext stirrupTerm);

}  // namespace fundolo
