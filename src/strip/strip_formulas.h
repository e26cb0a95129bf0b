#pragma once
// The formula lines of the strip sheet, each said once: the caption of its label,
// the listing line and the report parameter are all derived from these pieces
// (see sheet/formula_line.h). The listing adds its indent; a line that only two
// uses share carries no caption text.
#include "sheet/beam_check.h"
#include "sheet/formula_line.h"
#include "strip/strip_names.h"

namespace fundolo::strip_formulas {

using formula::BoundedCell;
using formula::CaptionOnly;
using formula::Cell;
using formula::Differ;
using formula::NotInCaption;
using formula::Piece;
using formula::Value;
using formula::WrittenCell;

// clang-format off
// Step ①: the contact pressure and the effective bearing capacity.
inline constexpr Piece kContactPressure[] = {
    "接地圧σe=", Cell(strip_names::kContactPressureW, 10), "/(", Cell(strip_names::kContactPressureL, 10), "×", Cell(strip_names::kContactPressureB, 10), ")=",
    Cell(strip_names::kContactPressure, 11), "kN/㎡"};
inline constexpr Piece kEffectiveBearing[] = {
    Differ("有効地耐力fe'=", "有効地耐力 fe'=", "有効地耐力fe’="), Cell(strip_names::kEffectiveBearingFe, 10), "-20×",
    Cell(strip_names::kEffectiveBearingDf, 10), "=", Cell(strip_names::kEffectiveBearing, 12), "kN/㎡", NotInCaption(" "), Cell(strip_names::kContactPressureRelation, 8),
    "σe→", Cell(strip_names::kContactPressureVerdict)};

// Step ②: the footing slab. The caption leaves the exponent "2" to a small label
// over a blank of its own.
inline constexpr Piece kFootingMomentOrdinary[] = {
    "M={(", Cell(strip_names::kFootingMomentB, 10), "-", Cell(strip_names::kFootingMomentRiseB, 9), Differ(") /2}　×", ")/2}^2×", ")/2}^2×"),
    Cell(strip_names::kFootingMomentSigmaE, 10), "/2×1000=", Cell(strip_names::kFootingMoment, 11), "Nm"};
inline constexpr Piece kFootingMomentEccentric[] = {
    Differ("M= (", "M=(", "M=("), Cell(strip_names::kFootingMomentB, 10), "-", Cell(strip_names::kFootingMomentRiseB, 9),
    Differ(") 　 ×", ")^2×", ")^2×"), Cell(strip_names::kFootingMomentSigmaE, 12), "/2×1000=", Cell(strip_names::kFootingMoment, 11), "Nm"};
// The lever arm with the cover s and the bar diameter, or j = 7/8 (d - 7).
inline constexpr Piece kFootingLeverArmWithCover[] = {
    "j=7/8×(", Cell(strip_names::kFootingLeverArmD, 10), "-", Cell(strip_names::kFootingLeverArmS, 10), "-", Cell(strip_names::kFootingLeverArmPhi, 10), "/2)=",
    Cell(strip_names::kFootingLeverArm, 11), "cm"};
inline constexpr Piece kFootingLeverArmWithoutCover[] = {
    "j=7/8×(", Cell(strip_names::kFootingLeverArmD, 11), Differ("-7 )", "-7)", "-7)"), "=", Cell(strip_names::kFootingLeverArm, 11), "cm"};
inline constexpr Piece kFootingAllowableMoment[] = {
    "Ma=", Cell(strip_names::kFootingMaAt, 10), "×", Cell(strip_names::kFootingMaFt, 10), "×", Cell(strip_names::kFootingMaJ, 10), "/100=",
    Cell(strip_names::kFootingMa, 12), "Nm", NotInCaption(" "), Cell(strip_names::kFootingMomentRelation, 9), "M→", Cell(strip_names::kFootingMomentVerdict)};

// Step ③ data: the stirrups and their ratio pw with its verdict. The caption
// starts at "@" beside the selector; the gap after "cm" stays empty, pw and the
// relation share the gap after "pw=".
inline constexpr Piece kBeamStirrups[] = {
    NotInCaption("せん断補強筋 "), WrittenCell(strip_names::kStirrupBar), NotInCaption("   "), "@", Cell(strip_names::kStirrupPitch, 10),
    "cm", Differ("     ", "  ", "   "), "pw=", Cell(strip_names::kStirrupPw, 19), NotInCaption(" "), Cell(strip_names::kStirrupPwRelation),
    Differ("0.002→", " 0.002→", " 0.002→"), Cell(strip_names::kStirrupPwVerdict)};

// Step ③: the foundation beam. The caption of a moment goes on with its lever arm
// in the same label; the report writes them as one line too, the listing as two.
inline constexpr Piece kBeamMidMoment[] = {
    Differ("M中=1/8 ×", "M中央=1/8×", "M中央=1/8×"), Cell(strip_names::kMidMomentSigmaE, 11), "×", Cell(strip_names::kMidMomentB, 9),
    "×", Cell(strip_names::kMidMomentL, 11), Differ("=", "^2=", "^2="), Cell(strip_names::kMidMoment, 12), "Nm"};
inline constexpr Piece kBeamMomentToLeverArm[] = {Differ("   ", "", "   ")};
inline constexpr Piece kBeamTopLeverArmWithCovers[] = {
    "ju=7/8×(", Cell(strip_names::kLeverArmJuH, 8), "-", Cell(strip_names::kLeverArmJuSu, 8), "-", Cell(strip_names::kLeverArmJuPhi, 8), "/2)=",
    Cell(strip_names::kLeverArmJu, 11), "cm"};
inline constexpr Piece kBeamTopLeverArmWithoutCovers[] = {
    "ju=7/8×(", Cell(strip_names::kLeverArmJuH, 9), Differ("- 7 )", "-7)", "-7)"), "=", Cell(strip_names::kLeverArmJu, 11), "cm"};
inline constexpr Piece kBeamEndMoment[] = {
    Differ("M端=1/12×", "M端部=1/12×", "M端部=1/12×"), Cell(strip_names::kEndMomentSigmaE, 11), "×", Cell(strip_names::kEndMomentB, 9),
    "×", Cell(strip_names::kEndMomentL, 11), Differ("=", "^2=", "^2="), Cell(strip_names::kEndMoment, 12), "Nm"};
inline constexpr Piece kBeamBottomLeverArmWithCovers[] = {
    "jd=7/8×(", Cell(strip_names::kLeverArmJdH, 8), "-", Cell(strip_names::kLeverArmJdSd, 8), "-", Cell(strip_names::kLeverArmJdPhi, 8), "/2)=",
    Cell(strip_names::kLeverArmJd, 11), "cm"};
inline constexpr Piece kBeamBottomLeverArmWithoutCovers[] = {
    "jd=7/8×(", Cell(strip_names::kLeverArmJdH, 9), Differ("- 7 )", "-7)", "-7)"), "=", Cell(strip_names::kLeverArmJd, 11), "cm"};
inline constexpr Piece kBeamMidAllowableMoment[] = {
    Differ("Ma中=", "許容曲げﾓｰﾒﾝﾄ Ma中央=", "許容曲げﾓｰﾒﾝﾄ Ma中央="), Cell(strip_names::kMaMidAt, 10), "×",
    Cell(strip_names::kMaMidFt, 12), "×", Cell(strip_names::kMaMidJ, 10), "/100=", Cell(strip_names::kMaMid, 12), "Nm",
    NotInCaption(" "), Cell(strip_names::kMidMomentRelation, 10), Differ("M中→", "M中央→", "M中央→"), Cell(strip_names::kMidMomentVerdict)};
inline constexpr Piece kBeamEndAllowableMoment[] = {
    Differ("Ma端=", "許容曲げﾓｰﾒﾝﾄ Ma端部=", "許容曲げﾓｰﾒﾝﾄ Ma端部="), Cell(strip_names::kMaEndAt, 10), "×",
    Cell(strip_names::kMaEndFt, 12), "×", Cell(strip_names::kMaEndJ, 10), "/100=", Cell(strip_names::kMaEnd, 12), "Nm",
    NotInCaption(" "), Cell(strip_names::kEndMomentRelation, 10), Differ("M端→", "M端部→", "M端部→"), Cell(strip_names::kEndMomentVerdict)};
// The two terms of the allowable shear: written out in the listing and the report
// only; the sheet shows their results in the gaps of Qa.
inline constexpr Piece kBeamAlphaFs[] = {
    "αfs=", Value("StripAlpha"), "×", Cell(strip_names::kBeamFs), "=", Cell(strip_names::kShearCapacityAlphaFs)};
inline constexpr Piece kBeamStirrupShare[] = {
    "0.5ft(pw-0.002)=0.5×", BoundedCell(strip_names::kBeamFt, kStirrupFtBound), "×(",
    BoundedCell(strip_names::kStirrupPw, kStirrupRatioBound), "-0.002)=", Cell(strip_names::kShearRebarTerm)};
inline constexpr Piece kBeamShear[] = {
    Differ("Q=1/2×", "せん断力 Q=1/2×", "Q=1/2×"), Cell(strip_names::kShearSigmaE, 10), "×", Cell(strip_names::kShearB, 10), "×",
    Cell(strip_names::kShearL, 10), "=", Cell(strip_names::kBeamShear, 12), "N", CaptionOnly(" ")};
inline constexpr Piece kBeamAllowableShear[] = {
    Differ("Qa=", "許容せん断力 Qa=", "許容せん断力 Qa="), Cell(strip_names::kShearCapacityB, 9), "×", Cell(strip_names::kShearCapacityJ, 11),
    "×(", Cell(strip_names::kShearCapacityAlphaFs, 11), "+", Cell(strip_names::kShearRebarTerm, 10), ")=", Cell(strip_names::kBeamShearCapacity, 14), "N",
    NotInCaption(" "), Cell(strip_names::kShearRelation, 9), "Q→", Cell(strip_names::kShearVerdict)};

// The torsion check of the eccentric footing: written in the listing and on the
// report's torsion page; the sheet's captions are the bare formulas below.
inline constexpr Piece kTorsionHeading[] = {"ねじりモーメントに対する検討"};
inline constexpr Piece kTorsionLeftSpans[] = {"左側スパン：", Cell(strip_names::kLeftSpan), "cm、内法：", Cell(strip_names::kLeftClearSpan), "cm"};
inline constexpr Piece kTorsionRightSpans[] = {"右側スパン：", Cell(strip_names::kRightSpan), "cm、内法：", Cell(strip_names::kRightClearSpan), "cm"};
inline constexpr Piece kTorsionSpansBetween[] = {"、"};
inline constexpr Piece kTorsionEccentricity[] = {
    "e=(", Cell(strip_names::kBeamLoadWidthB), "-", Cell(strip_names::kBeamWidthB), ")/2=", Value("StripEcc"), "m"};
inline constexpr Piece kTorsionMomentLeft[] = {
    "ねじりモーメントMe左=1/2×", Cell(strip_names::kContactPressure), "×", Value("StripBeamB"), "×", Value("StripEcc"), "×",
    Value("StripLeftClear"), "=", Cell(strip_names::kLeftMe), "kNm"};
inline constexpr Piece kTorsionMomentRight[] = {
    "ねじりモーメントMe右=1/2×", Cell(strip_names::kContactPressure), "×", Value("StripBeamB"), "×", Value("StripEcc"), "×",
    Value("StripRightClear"), "=", Cell(strip_names::kRightMe), "kNm"};
// The allowable torsion moment as the left side's cell shows it; the report of a
// right side alone reads the right side's cell.
inline constexpr Piece kTorsionAllowable[] = {
    "長期許容ねじりモーメントLMea=1.15/3×", Value("StripBeamWidth"), "^2×", Cell(strip_names::kBeamHeightH), "×",
    Value("StripFs"), "/10=", Cell(strip_names::kLeftMae), "kNm"};
inline constexpr Piece kTorsionAllowableRight[] = {
    "長期許容ねじりモーメントLMea=1.15/3×", Value("StripBeamWidth"), "^2×", Cell(strip_names::kBeamHeightH), "×",
    Value("StripFs"), "/10=", Cell(strip_names::kRightMae), "kNm"};
inline constexpr Piece kTorsionShearLeft[] = {
    "長期せん断力LQ左=1/2×", Cell(strip_names::kContactPressure), "×", Value("StripBeamB"), "×", Value("StripLeftClear"), "=",
    Cell(strip_names::kLeftQ), "kN"};
inline constexpr Piece kTorsionShearRight[] = {
    "長期せん断力LQ右=1/2×", Cell(strip_names::kContactPressure), "×", Value("StripBeamB"), "×", Value("StripRightClear"), "=",
    Cell(strip_names::kRightQ), "kN"};
inline constexpr Piece kTorsionCombinedHeading[] = {"ねじりモーメントとせん断力の複合応力に対する検定"};
// The ratios, each followed by its verdict; the caption, the same for both sides,
// leaves the squares to small labels and shows no value. Before a check the
// caption ends in a blank, a side without spans shows the bare formula.
inline constexpr Piece kTorsionRatioLeft[] = {
    "(", Cell(strip_names::kLeftMe, 10), "/", Cell(strip_names::kLeftMae, 10), Differ(") + (", ")^2+(", ")^2+("), Cell(strip_names::kLeftQ, 10),
    "/", Cell(strip_names::kLeftQa, 10), Differ(")", ")^2=", ")^2="), Value("StripTorsionLeft")};
inline constexpr Piece kTorsionRatioRight[] = {
    "(", Cell(strip_names::kRightMe, 10), "/", Cell(strip_names::kRightMae, 10), Differ(") + (", ")^2+(", ")^2+("), Cell(strip_names::kRightQ, 10),
    "/", Cell(strip_names::kRightQa, 10), Differ(")", ")^2=", ")^2="), Value("StripTorsionRight")};
inline constexpr const char* kTorsionHoldsText = " ≦1 → OK";
inline constexpr const char* kTorsionFailsText = " ＞1 → NG";
inline constexpr Piece kTorsionHolds[] = {kTorsionHoldsText};
inline constexpr Piece kTorsionFails[] = {kTorsionFailsText};
inline constexpr Piece kTorsionUnjudged[] = {CaptionOnly(" ")};
inline constexpr Piece kTorsionCrossBeamHeading[] = {"ねじりモーメントによる直交基礎梁主筋の検定"};
// The torsion moment the cross beam takes, of both sides or of the one side,
// followed by its verdict against the beam's allowable moment. The caption starts
// after the left side's cell, which has a place of its own, and writes no units.
inline constexpr Piece kTorsionSumOfBoth[] = {
    WrittenCell(strip_names::kTorsionSumLeftMe), "+", Cell(strip_names::kTorsionSumRightMe, 12), "=", Cell(strip_names::kTorsionSumMe, 11)};
inline constexpr Piece kTorsionSum[] = {Cell(strip_names::kTorsionSumMe)};
inline constexpr Piece kTorsionSumHolds[] = {
    Differ("≦", "kNm ≦", "kNm ≦"), Cell(strip_names::kTorsionSumMa, 11), Differ("→ OK", "kNm → OK", "kNm → OK")};
inline constexpr Piece kTorsionSumFails[] = {
    Differ("＞", "kNm ＞", "kNm ＞"), Cell(strip_names::kTorsionSumMa, 11), Differ("→ NG", "kNm → NG", "kNm → NG")};

// The end of a ratio line: over 1 fails.
inline constexpr const char* TorsionVerdict(double ratio) {
  return ratio > 1 ? kTorsionFailsText : kTorsionHoldsText;
}
// clang-format on

// The captions, byte for byte what the sheet has always drawn.
inline constexpr auto kContactPressureCaption = formula::Caption<kContactPressure>();
inline constexpr auto kEffectiveBearingCaption = formula::Caption<kEffectiveBearing>();
inline constexpr auto kFootingMomentOrdinaryCaption = formula::Caption<kFootingMomentOrdinary>();
inline constexpr auto kFootingMomentEccentricCaption = formula::Caption<kFootingMomentEccentric>();
inline constexpr auto kFootingLeverArmWithCoverCaption =
    formula::Caption<kFootingLeverArmWithCover>();
inline constexpr auto kFootingLeverArmWithoutCoverCaption =
    formula::Caption<kFootingLeverArmWithoutCover>();
inline constexpr auto kFootingAllowableMomentCaption = formula::Caption<kFootingAllowableMoment>();
inline constexpr auto kTorsionCheckDesignCaption =
    formula::Caption<kTorsionRatioLeft, kTorsionUnjudged>();
inline constexpr auto kTorsionCheckNeutralCaption = formula::Caption<kTorsionRatioLeft>();
inline constexpr auto kTorsionCheckOkCaption = formula::Caption<kTorsionRatioLeft, kTorsionHolds>();
inline constexpr auto kTorsionCheckNgCaption = formula::Caption<kTorsionRatioLeft, kTorsionFails>();
inline constexpr auto kTorsionSumOkCaption =
    formula::Caption<kTorsionSumOfBoth, kTorsionSumHolds>();
inline constexpr auto kTorsionSumNgCaption =
    formula::Caption<kTorsionSumOfBoth, kTorsionSumFails>();
inline constexpr auto kBeamStirrupsCaption = formula::Caption<kBeamStirrups>();
inline constexpr auto kBeamMidMomentWithCoversCaption =
    formula::Caption<kBeamMidMoment, kBeamMomentToLeverArm, kBeamTopLeverArmWithCovers>();
inline constexpr auto kBeamMidMomentWithoutCoversCaption =
    formula::Caption<kBeamMidMoment, kBeamMomentToLeverArm, kBeamTopLeverArmWithoutCovers>();
inline constexpr auto kBeamEndMomentCaption = formula::Caption<kBeamEndMoment>();
inline constexpr auto kBeamBottomLeverArmWithCoversCaption =
    formula::Caption<kBeamBottomLeverArmWithCovers>();
inline constexpr auto kBeamBottomLeverArmWithoutCoversCaption =
    formula::Caption<kBeamBottomLeverArmWithoutCovers>();
inline constexpr auto kBeamMidAllowableMomentCaption = formula::Caption<kBeamMidAllowableMoment>();
inline constexpr auto kBeamEndAllowableMomentCaption = formula::Caption<kBeamEndAllowableMoment>();
inline constexpr auto kBeamShearCaption = formula::Caption<kBeamShear>();
inline constexpr auto kBeamAllowableShearCaption = formula::Caption<kBeamAllowableShear>();

}  // namespace fundolo::strip_formulas
