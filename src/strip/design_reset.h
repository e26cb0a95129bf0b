#pragma once
// What the two "新　規" buttons and the command New of the strip sheet reset: lists
// of controls, in the order they have always been reset, each back to the design
// text of the control table (a selector with no item selected first). The
// exceptions are said where the resets use these lists.
#include <initializer_list>
#include <span>

#include "sheet/model.h"
#include "strip/strip_names.h"

namespace fundolo::strip_reset {

using namespace strip_names;

// Every control of the list back to its design text; a selector first loses its
// item, as its selection would otherwise show that item.
void ResetTexts(Model& m, std::span<const char* const> names);
void ResetTexts(Model& m, std::initializer_list<const char*> names);
// A verdict cell back at "判　定", in black (its design colour is the window text's).
void ResetVerdict(Model& m, const char* name);

// Step ①: the basic data (the title, Fc and the check box are not reset) and the cells.
inline constexpr const char* kBasicInputs[] = {kLengthL, kFootingWidthB, kFootingThicknessD,
                                               kCoverS,  kLoadW,         kBearingFe,
                                               kDepthDf, kRiseWidthB};
inline constexpr const char* kContactPressureCells[] = {
    kContactPressureW,   kContactPressureL,   kContactPressureB, kContactPressure,
    kEffectiveBearingFe, kEffectiveBearingDf, kEffectiveBearing, kContactPressureRelation};
// then the verdict kContactPressureVerdict.

// Step ②: the bar and its spacing, then kFootingFt, then the cells.
inline constexpr const char* kFootingBarInputs[] = {kFootingBar, kFootingBarPitch, kFootingAt};
inline constexpr const char* kFootingCells[] = {
    kFootingMomentB,       kFootingMomentRiseB, kFootingMomentSigmaE, kFootingMoment,
    kFootingLeverArmD,     kFootingLeverArmS,   kFootingLeverArmPhi,  kFootingLeverArm,
    kFootingMaAt,          kFootingMaFt,        kFootingMaJ,          kFootingMa,
    kFootingMomentRelation};
// then the verdict kFootingMomentVerdict.

// Step ③: the beam data before the shear reinforcement option, then its controls.
inline constexpr const char* kBeamInputs[] = {
    kBeamSpanL, kBeamLoadWidthB, kBeamWidthB, kBeamHeightH, kBeamCoverSu, kBeamCoverSd, kBeamFs};
// Reset after the option is unchecked; the pw verdict keeps its font colour.
inline constexpr const char* kShearRebarControls[] = {kStirrupBar, kStirrupPitch, kStirrupPw,
                                                      kStirrupPwRelation, kStirrupPwVerdict};

// The cells of step ③ line by line, with the verdict after the lines that have one.
inline constexpr const char* kMidMomentCells[] = {kMidMomentSigmaE, kMidMomentB,  kMidMomentL,
                                                  kMidMoment,       kLeverArmJuH, kLeverArmJuSu,
                                                  kLeverArmJuPhi,   kLeverArmJu};
inline constexpr const char* kEndMomentCells[] = {kEndMomentSigmaE, kEndMomentB,  kEndMomentL,
                                                  kEndMoment,       kLeverArmJdH, kLeverArmJdSd,
                                                  kLeverArmJdPhi,   kLeverArmJd};
inline constexpr const char* kMaMidCells[] = {kMaMidAt, kMaMidFt, kMaMidJ, kMaMid,
                                              kMidMomentRelation};
inline constexpr const char* kMaEndCells[] = {kMaEndAt, kMaEndFt, kMaEndJ, kMaEnd,
                                              kEndMomentRelation};
inline constexpr const char* kShearCells[] = {kShearSigmaE, kShearB, kShearL, kBeamShear};
inline constexpr const char* kShearCapacityCells[] = {kShearCapacityB,       kShearCapacityJ,
                                                      kShearCapacityAlphaFs, kShearRebarTerm,
                                                      kBeamShearCapacity,    kShearRelation};

// The torsion rows, reset only while the eccentric footing is switched on.
inline constexpr const char* kTorsionSpans[] = {kLeftSpan, kLeftClearSpan, kRightSpan,
                                                kRightClearSpan};
inline constexpr const char* kTorsionCells[] = {
    kLeftMe,           kLeftMae,     kLeftQ,   kLeftQa,       kRightMe,
    kRightMae,         kRightQ,      kRightQa, kTorsionSumMa, kTorsionSumRightMe,
    kTorsionSumLeftMe, kTorsionSumMe};
inline constexpr const char* kTorsionLines[] = {kLeftTorsionLine, kRightTorsionLine,
                                                kTorsionSumLine};

// The cells of step ③ after its inputs, as both the beam reset and New reset them.
void ResetBeamCells(Model& m);
// The torsion rows, if the eccentric footing is switched on.
void ResetTorsionRows(Model& m);

}  // namespace fundolo::strip_reset
