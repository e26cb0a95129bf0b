#pragma once
// The formula lines of the strip sheet, each said once: the caption of its label,
// the listing line and the report parameter are all derived from these pieces
// (see sheet/formula_line.h). The listing adds its indent; a line that only two
// uses share carries no caption text.
#include "sheet/formula_line.h"

namespace fundolo::strip_formulas {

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
    "接地圧σe=", Cell("Panel7", 10), "/(", Cell("Panel8", 10), "×", Cell("Panel9", 10), ")=",
    Cell("Panel10", 11), "kN/㎡"};
inline constexpr Piece kEffectiveBearing[] = {
    Differ("有効地耐力fe'=", "有効地耐力 fe'=", "有効地耐力fe’="), Cell("Panel11", 10), "-20×",
    Cell("Panel12", 10), "=", Cell("Panel13", 12), "kN/㎡", NotInCaption(" "), Cell("Panel14", 8),
    "σe→", Cell("Panel15")};

// Step ②: the footing slab. The caption leaves the exponent "2" to a small label
// over a blank of its own.
inline constexpr Piece kFootingMomentOrdinary[] = {
    "M={(", Cell("Panel17", 10), "-", Cell("Panel18", 9), Differ(") /2}　×", ")/2}^2×", ")/2}^2×"),
    Cell("Panel32", 10), "/2×1000=", Cell("Panel19", 11), "Nm"};
inline constexpr Piece kFootingMomentEccentric[] = {
    Differ("M= (", "M=(", "M=("), Cell("Panel17", 10), "-", Cell("Panel18", 9),
    Differ(") 　 ×", ")^2×", ")^2×"), Cell("Panel32", 12), "/2×1000=", Cell("Panel19", 11), "Nm"};
// The lever arm with the cover s and the bar diameter, or j = 7/8 (d - 7).
inline constexpr Piece kFootingLeverArmWithCover[] = {
    "j=7/8×(", Cell("Panel21", 10), "-", Cell("Panel31", 10), "-", Cell("Panel212", 10), "/2)=",
    Cell("Panel22", 11), "cm"};
inline constexpr Piece kFootingLeverArmWithoutCover[] = {
    "j=7/8×(", Cell("Panel21", 11), Differ("-7 )", "-7)", "-7)"), "=", Cell("Panel22", 11), "cm"};
inline constexpr Piece kFootingAllowableMoment[] = {
    "Ma=", Cell("Panel23", 10), "×", Cell("Panel24", 10), "×", Cell("Panel25", 10), "/100=",
    Cell("Panel26", 12), "Nm", NotInCaption(" "), Cell("Panel27", 9), "M→", Cell("Panel28")};

// Step ③ data: the stirrups and their ratio pw with its verdict. The caption
// starts at "@" beside the selector; the gap after "cm" stays empty, pw and the
// relation share the gap after "pw=".
inline constexpr Piece kBeamStirrups[] = {
    NotInCaption("せん断補強筋 "), WrittenCell("ComboBox4"), NotInCaption("   "), "@", Cell("Edit17", 10),
    "cm", Differ("     ", "  ", "   "), "pw=", Cell("Panel74", 19), NotInCaption(" "), Cell("Panel200"),
    Differ("0.002→", " 0.002→", " 0.002→"), Cell("Panel214")};

// Step ③: the foundation beam. The caption of a moment goes on with its lever arm
// in the same label; the report writes them as one line too, the listing as two.
inline constexpr Piece kBeamMidMoment[] = {
    Differ("M中=1/8 ×", "M中央=1/8×", "M中央=1/8×"), Cell("Panel33", 11), "×", Cell("Panel34", 9),
    "×", Cell("Panel35", 11), Differ("=", "^2=", "^2="), Cell("Panel36", 12), "Nm"};
inline constexpr Piece kBeamMomentToLeverArm[] = {Differ("   ", "", "   ")};
inline constexpr Piece kBeamTopLeverArmWithCovers[] = {
    "ju=7/8×(", Cell("Panel45", 8), "-", Cell("Panel46", 8), "-", Cell("Panel228", 8), "/2)=",
    Cell("Panel47", 11), "cm"};
inline constexpr Piece kBeamTopLeverArmWithoutCovers[] = {
    "ju=7/8×(", Cell("Panel45", 9), Differ("- 7 )", "-7)", "-7)"), "=", Cell("Panel47", 11), "cm"};
inline constexpr Piece kBeamEndMoment[] = {
    Differ("M端=1/12×", "M端部=1/12×", "M端部=1/12×"), Cell("Panel40", 11), "×", Cell("Panel39", 9),
    "×", Cell("Panel38", 11), Differ("=", "^2=", "^2="), Cell("Panel37", 12), "Nm"};
inline constexpr Piece kBeamBottomLeverArmWithCovers[] = {
    "jd=7/8×(", Cell("Panel50", 8), "-", Cell("Panel49", 8), "-", Cell("Panel229", 8), "/2)=",
    Cell("Panel48", 11), "cm"};
inline constexpr Piece kBeamBottomLeverArmWithoutCovers[] = {
    "jd=7/8×(", Cell("Panel50", 9), Differ("- 7 )", "-7)", "-7)"), "=", Cell("Panel48", 11), "cm"};
inline constexpr Piece kBeamMidAllowableMoment[] = {
    Differ("Ma中=", "許容曲げﾓｰﾒﾝﾄ Ma中央=", "許容曲げﾓｰﾒﾝﾄ Ma中央="), Cell("Panel51", 10), "×",
    Cell("Panel52", 12), "×", Cell("Panel53", 10), "/100=", Cell("Panel54", 12), "Nm",
    NotInCaption(" "), Cell("Panel56", 10), Differ("M中→", "M中央→", "M中央→"), Cell("Panel55")};
inline constexpr Piece kBeamEndAllowableMoment[] = {
    Differ("Ma端=", "許容曲げﾓｰﾒﾝﾄ Ma端部=", "許容曲げﾓｰﾒﾝﾄ Ma端部="), Cell("Panel62", 10), "×",
    Cell("Panel61", 12), "×", Cell("Panel60", 10), "/100=", Cell("Panel59", 12), "Nm",
    NotInCaption(" "), Cell("Panel58", 10), Differ("M端→", "M端部→", "M端部→"), Cell("Panel57")};
// The two terms of the allowable shear: written out in the listing and the report
// only; the sheet shows their results in the gaps of Qa.
inline constexpr Piece kBeamAlphaFs[] = {
    "αfs=", Value("StripAlpha"), "×", Cell("Edit19"), "=", Cell("Panel65")};
inline constexpr Piece kBeamStirrupShare[] = {
    "0.5ft(pw-0.002)=0.5×", Cell("Edit18"), "×(", Cell("Panel74"), "-0.002)=", Cell("Panel66")};
inline constexpr Piece kBeamShear[] = {
    Differ("Q=1/2×", "せん断力 Q=1/2×", "Q=1/2×"), Cell("Panel44", 10), "×", Cell("Panel43", 10), "×",
    Cell("Panel42", 10), "=", Cell("Panel41", 12), "N", CaptionOnly(" ")};
inline constexpr Piece kBeamAllowableShear[] = {
    Differ("Qa=", "許容せん断力 Qa=", "許容せん断力 Qa="), Cell("Panel63", 9), "×", Cell("Panel64", 11),
    "×(", Cell("Panel65", 11), "+", Cell("Panel66", 10), ")=", Cell("Panel67", 14), "N",
    NotInCaption(" "), Cell("Panel68", 9), "Q→", Cell("Panel69")};

// The torsion check of the eccentric footing: written in the listing and on the
// report's torsion page; the sheet's captions are the bare formulas below.
inline constexpr Piece kTorsionHeading[] = {"ねじりモーメントに対する検討"};
inline constexpr Piece kTorsionLeftSpans[] = {"左側スパン：", Cell("Edit43"), "cm、内法：", Cell("Edit45"), "cm"};
inline constexpr Piece kTorsionRightSpans[] = {"右側スパン：", Cell("Edit46"), "cm、内法：", Cell("Edit47"), "cm"};
inline constexpr Piece kTorsionSpansBetween[] = {"、"};
inline constexpr Piece kTorsionEccentricity[] = {
    "e=(", Cell("Edit11"), "-", Cell("Edit12"), ")/2=", Value("StripEcc"), "m"};
inline constexpr Piece kTorsionMomentLeft[] = {
    "ねじりモーメントMe左=1/2×", Cell("Panel10"), "×", Value("StripBeamB"), "×", Value("StripEcc"), "×",
    Value("StripLeftClear"), "=", Cell("Panel232"), "kNm"};
inline constexpr Piece kTorsionMomentRight[] = {
    "ねじりモーメントMe右=1/2×", Cell("Panel10"), "×", Value("StripBeamB"), "×", Value("StripEcc"), "×",
    Value("StripRightClear"), "=", Cell("Panel236"), "kNm"};
// The allowable torsion moment as the left side's cell shows it; the report of a
// right side alone reads the right side's cell.
inline constexpr Piece kTorsionAllowable[] = {
    "長期許容ねじりモーメントLMea=1.15/3×", Value("StripBeamWidth"), "^2×", Cell("Edit13"), "×",
    Value("StripFs"), "/10=", Cell("Panel233"), "kNm"};
inline constexpr Piece kTorsionAllowableRight[] = {
    "長期許容ねじりモーメントLMea=1.15/3×", Value("StripBeamWidth"), "^2×", Cell("Edit13"), "×",
    Value("StripFs"), "/10=", Cell("Panel237"), "kNm"};
inline constexpr Piece kTorsionShearLeft[] = {
    "長期せん断力LQ左=1/2×", Cell("Panel10"), "×", Value("StripBeamB"), "×", Value("StripLeftClear"), "=",
    Cell("Panel234"), "kN"};
inline constexpr Piece kTorsionShearRight[] = {
    "長期せん断力LQ右=1/2×", Cell("Panel10"), "×", Value("StripBeamB"), "×", Value("StripRightClear"), "=",
    Cell("Panel238"), "kN"};
inline constexpr Piece kTorsionCombinedHeading[] = {"ねじりモーメントとせん断力の複合応力に対する検定"};
// The ratios, each followed by its verdict; the caption, the same for both sides,
// leaves the squares to small labels and shows no value. Before a check the
// caption ends in a blank, a side without spans shows the bare formula.
inline constexpr Piece kTorsionRatioLeft[] = {
    "(", Cell("Panel232", 10), "/", Cell("Panel233", 10), Differ(") + (", ")^2+(", ")^2+("), Cell("Panel234", 10),
    "/", Cell("Panel235", 10), Differ(")", ")^2=", ")^2="), Value("StripTorsionLeft")};
inline constexpr Piece kTorsionRatioRight[] = {
    "(", Cell("Panel236", 10), "/", Cell("Panel237", 10), Differ(") + (", ")^2+(", ")^2+("), Cell("Panel238", 10),
    "/", Cell("Panel239", 10), Differ(")", ")^2=", ")^2="), Value("StripTorsionRight")};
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
    WrittenCell("Panel243"), "+", Cell("Panel242", 12), "=", Cell("Panel244", 11)};
inline constexpr Piece kTorsionSum[] = {Cell("Panel244")};
inline constexpr Piece kTorsionSumHolds[] = {
    Differ("≦", "kNm ≦", "kNm ≦"), Cell("Panel240", 11), Differ("→ OK", "kNm → OK", "kNm → OK")};
inline constexpr Piece kTorsionSumFails[] = {
    Differ("＞", "kNm ＞", "kNm ＞"), Cell("Panel240", 11), Differ("→ NG", "kNm → NG", "kNm → NG")};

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
