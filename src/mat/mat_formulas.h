#pragma once
// The formula lines of the mat sheet, each said once: the caption of its label,
// the listing line and the report parameter are all derived from these pieces
// (see sheet/formula_line.h). The listing adds its indent; a line that only two
// uses share carries no caption text.
#include "mat/mat_names.h"
#include "sheet/beam_check.h"
#include "sheet/formula_line.h"

namespace fundolo::mat_formulas {

using formula::BoundedCell;
using formula::CaptionOnly;
using formula::Cell;
using formula::CellShowing;
using formula::Differ;
using formula::NotInCaption;
using formula::Piece;
using formula::Value;
using formula::WrittenCell;

// clang-format off
// Step ①: the contact pressure and the effective bearing capacity.
inline constexpr Piece kContactPressure[] = {
    "接地圧σe=", Cell(mat_names::kSigmaEW, 10), "/(", Cell(mat_names::kSigmaELx, 10), "×", Cell(mat_names::kSigmaELy, 10), ")=",
    Cell(mat_names::kSigmaE, 11), "kN/㎡"};
inline constexpr Piece kEffectiveBearing[] = {
    Differ("有効地耐力fe'=", "有効地耐力 fe'=", "有効地耐力fe'="), Cell(mat_names::kFeEffQa, 10), "-24×",
    Cell(mat_names::kFeEffD, 10), "=", Cell(mat_names::kFeEff, 12), "kN/㎡", NotInCaption(" "), Cell(mat_names::kContactPressureRelation, 8),
    Differ("σe →", "σe→", "σe→"), Cell(mat_names::kContactPressureVerdict)};

// Step ②: the slab. Without covers the lever arm is j = 7/8 (d - 7); the texts
// read the slab thickness d where the sheet shows it in the cell du.
inline constexpr Piece kSlabLeverArmWithoutCovers[] = {
    "j=7/8×(", CellShowing(mat_names::kSlabD, 11, mat_names::kSlabDu), Differ("-7 )", "-7)", "-7)"), "=",
    Cell(mat_names::kSlabJu, 11), "cm"};
// With covers the lever arms of both layers and both directions, written in the
// listing and the report; the sheet shows only their results. A single mesh
// takes the top bars' diameter for the bottom lever arms.
inline constexpr Piece kSlabLeverArmsDouble[] = {
    "ju=7/8×(", Cell(mat_names::kSlabD), "-", Value("MatSu"), "-", Value("MatPhiU"), "/2)=", Cell(mat_names::kSlabJu),
    "cm  jd=7/8×(", Cell(mat_names::kSlabD), "-", Cell(mat_names::kSlabSd), "-", Value("MatPhiD"), "/2)=", Cell(mat_names::kSlabJd), "cm"};
inline constexpr Piece kSlabPrimeLeverArmsDouble[] = {
    "ju'=7/8×(", Cell(mat_names::kSlabD), "-", Value("MatSu"), "-", Value("MatPhiU"), "-", Value("MatPhiUPrime"),
    "/2)=", Cell(mat_names::kSlabJuPrime), "cm  jd'=7/8×(", Cell(mat_names::kSlabD), "-", Cell(mat_names::kSlabSd), "-", Value("MatPhiD"),
    "-", Value("MatPhiDPrime"), "/2)=", Cell(mat_names::kSlabJdPrime), "cm"};
inline constexpr Piece kSlabLeverArmsSingle[] = {
    "ju=7/8×(", Cell(mat_names::kSlabD), "-", Value("MatSu"), "-", Value("MatPhiU"), "/2)=", Cell(mat_names::kSlabJu),
    "cm  jd=7/8×(", Cell(mat_names::kSlabD), "-", Cell(mat_names::kSlabSd), "-", Value("MatPhiU"), "/2)=", Cell(mat_names::kSlabJd), "cm"};
inline constexpr Piece kSlabPrimeLeverArmsSingle[] = {
    "ju'=7/8×(", Cell(mat_names::kSlabD), "-", Value("MatSu"), "+", Value("MatPhiUPrime"), "/2)=", Cell(mat_names::kSlabJuPrime),
    "cm  jd'=7/8×(", Cell(mat_names::kSlabD), "-", Cell(mat_names::kSlabSd), "-", Value("MatPhiU"), "-", Value("MatPhiUPrime"),
    "/2)=", Cell(mat_names::kSlabJdPrime), "cm"};
// The share of the pressure in the Lx direction: the caption leaves the fourth
// powers to small labels.
inline constexpr Piece kSlabPressureShare[] = {
    "σex=", Cell(mat_names::kSigmaExLyOver, 12), Differ("/(", "^4/(", "^4/("), Cell(mat_names::kSigmaExLx, 12),
    Differ("+", "^4+", "^4+"), Cell(mat_names::kSigmaExLy, 12), Differ(")×", "^4)×", "^4)×"), Cell(mat_names::kSigmaExSigmaE, 11),
    "×1000=", Cell(mat_names::kSigmaEx, 12), "N/㎡"};
// The moments of the four support conditions, per direction the end moment M1
// and the centre moment M2. The caption names the direction in front, the listing
// in a line of its own above, the report in front of the line; the gap between
// the two moments stays empty on the sheet. The captions of the Ly direction
// with one or two pinned edges are two labels, the first ending before "Nm".
inline constexpr Piece kMomentGap = Differ("     ", "  ", "   ");
inline constexpr Piece kMidMomentHead = Differ("中央M2=", "中央部M2=", "中央部M2=");
inline constexpr Piece kSlabLxMomentsFixed[] = {
    Differ("Lx方向：両端M1=", "両端部M1=", "Lx方向 曲げﾓｰﾒﾝﾄ：両端部M1="), Cell(mat_names::kFourFixedM1xSigmaEx, 12), "×",
    Cell(mat_names::kFourFixedM1xLx, 11), Differ("/12=", "^2/12=", "^2/12="), Cell(mat_names::kFourFixedM1x, 12), "Nm", kMomentGap,
    kMidMomentHead, Cell(mat_names::kFourFixedM2xSigmaEx, 12), "×", Cell(mat_names::kFourFixedM2xLx, 11), Differ("/18=", "^2/18=", "^2/18="),
    Cell(mat_names::kFourFixedM2x, 12), "Nm"};
inline constexpr Piece kSlabLyMomentsFixed[] = {
    Differ("Ly方向：両端M1=", "両端部M1=", "Ly方向 曲げﾓｰﾒﾝﾄ：両端部M1="), Cell(mat_names::kFourFixedM1ySigmaE, 12), "×",
    Cell(mat_names::kFourFixedM1yLx, 11), Differ("/24=", "^2/24=", "^2/24="), Cell(mat_names::kFourFixedM1y, 12), "Nm", kMomentGap,
    kMidMomentHead, Cell(mat_names::kFourFixedM2ySigmaE, 12), "×", Cell(mat_names::kFourFixedM2yLx, 11), Differ("/36=", "^2/36=", "^2/36="),
    Cell(mat_names::kFourFixedM2y, 12), "Nm"};
inline constexpr Piece kSlabLxMomentsOneEdgePinned[] = {
    Differ("Lx方向：端部M1=", "固定側端部M1=", "Lx方向 曲げﾓｰﾒﾝﾄ：固定側端部M1="), Cell(mat_names::kOnePinnedM1xSigmaEx, 12), "×",
    Cell(mat_names::kOnePinnedM1xLx, 11), Differ("/ 9=", "^2/9=", "^2/9="), Cell(mat_names::kOnePinnedM1x, 12), "Nm", kMomentGap,
    kMidMomentHead, Cell(mat_names::kOnePinnedM2xSigmaEx, 12), "×", Cell(mat_names::kOnePinnedM2xLx, 11), Differ("/18=", "^2/18=", "^2/18="),
    Cell(mat_names::kOnePinnedM2x, 12), "Nm"};
inline constexpr Piece kSlabLyEndMomentOneEdgePinned[] = {
    Differ("Ly方向：両端M1=", "両端部M1=", "Ly方向 曲げﾓｰﾒﾝﾄ：両端部M1="), Cell(mat_names::kOnePinnedM1ySigmaE, 12), "×",
    Cell(mat_names::kOnePinnedM1yLx, 11), Differ("/14=", "^2/14=", "^2/14="), Cell(mat_names::kOnePinnedM1y)};
inline constexpr Piece kSlabLyMidMomentOneEdgePinned[] = {
    "Nm", kMomentGap, kMidMomentHead, Cell(mat_names::kOnePinnedM2ySigmaE, 12), "×", Cell(mat_names::kOnePinnedM2yLx, 11),
    Differ("/36=", "^2/36=", "^2/36="), Cell(mat_names::kOnePinnedM2y, 12), "Nm"};
inline constexpr Piece kSlabLxMomentsTwoEdgesPinned[] = {
    Differ("Lx方向：端部M1=", "固定側端部M1=", "Lx方向 曲げﾓｰﾒﾝﾄ：固定側端部M1="), Cell(mat_names::kTwoPinnedM1xSigmaEx, 12), "×",
    Cell(mat_names::kTwoPinnedM1xLx, 11), Differ("/ 8=", "^2/8=", "^2/8="), Cell(mat_names::kTwoPinnedM1x, 12), "Nm", kMomentGap,
    kMidMomentHead, Cell(mat_names::kTwoPinnedM2xSigmaEx, 12), "×", Cell(mat_names::kTwoPinnedM2xLx, 11), Differ("/18=", "^2/18=", "^2/18="),
    Cell(mat_names::kTwoPinnedM2x, 12), "Nm"};
inline constexpr Piece kSlabLyEndMomentTwoEdgesPinned[] = {
    Differ("Ly方向：端部M1=", "固定側端部M1=", "Ly方向 曲げﾓｰﾒﾝﾄ：固定側端部M1="), Cell(mat_names::kTwoPinnedM1ySigmaE, 12), "×",
    Cell(mat_names::kTwoPinnedM1yLx, 11), Differ("/12=", "^2/12=", "^2/12="), Cell(mat_names::kTwoPinnedM1y)};
inline constexpr Piece kSlabLyMidMomentTwoEdgesPinned[] = {
    "Nm", kMomentGap, kMidMomentHead, Cell(mat_names::kTwoPinnedM2ySigmaE, 12), "×", Cell(mat_names::kTwoPinnedM2yLx, 11),
    Differ("/36=", "^2/36=", "^2/36="), Cell(mat_names::kTwoPinnedM2y, 12), "Nm"};
inline constexpr Piece kSlabLxMomentsAllPinned[] = {
    Differ("Lx方向：端部M1=0 Nm", "端部M1=0Nm", "Lx方向 曲げﾓｰﾒﾝﾄ：端部M1=0Nm"), kMomentGap, kMidMomentHead,
    Cell(mat_names::kFourPinnedM2xSigmaEx, 13), "×", Cell(mat_names::kFourPinnedM2xLx, 11), Differ("/ 8=", "^2/8=", "^2/8="), Cell(mat_names::kFourPinnedM2x, 13),
    "Nm"};
inline constexpr Piece kSlabLyMomentsAllPinned[] = {
    Differ("Ly方向：端部M1=0 Nm", "端部M1=0Nm", "Ly方向 曲げﾓｰﾒﾝﾄ：端部M1=0Nm"), kMomentGap, kMidMomentHead,
    Cell(mat_names::kFourPinnedM2ySigmaE, 13), "×", Cell(mat_names::kFourPinnedM2yLx, 11), Differ("/27=", "^2/27=", "^2/27="), Cell(mat_names::kFourPinnedM2y, 13),
    "Nm"};
// The allowable moments of the four bar layers.
inline constexpr Piece kSlabLxEndAllowableMoment[] = {
    Differ("Lx方向：Ma1=", "Lx方向 許容曲げﾓｰﾒﾝﾄ：Ma1=", "Lx方向 許容曲げﾓｰﾒﾝﾄ：Ma1="), Cell(mat_names::kMa1xAd, 10),
    "×", Cell(mat_names::kMa1xFt, 10), "×", Cell(mat_names::kMa1xJd, 10), "/100=", Cell(mat_names::kMa1x, 12), "Nm",
    NotInCaption(" "), Cell(mat_names::kMa1xRelation, 8), Differ("端部M1→", "M1→", "M1→"), Cell(mat_names::kMa1xVerdict)};
inline constexpr Piece kSlabLxMidAllowableMoment[] = {
    Differ("Ma2=", "Lx方向 許容曲げﾓｰﾒﾝﾄ：Ma2=", "Lx方向 許容曲げﾓｰﾒﾝﾄ：Ma2="), Cell(mat_names::kMa2xAu, 10),
    "×", Cell(mat_names::kMa2xFt, 10), "×", Cell(mat_names::kMa2xJu, 10), "/100=", Cell(mat_names::kMa2x, 12), "Nm",
    NotInCaption(" "), Cell(mat_names::kMa2xRelation, 8), Differ("中央M2→", "M2→", "M2→"), Cell(mat_names::kMa2xVerdict)};
inline constexpr Piece kSlabLyEndAllowableMoment[] = {
    Differ("Ly方向：Ma1=", "Ly方向 許容曲げﾓｰﾒﾝﾄ：Ma1=", "Ly方向 許容曲げﾓｰﾒﾝﾄ：Ma1="), Cell(mat_names::kMa1yAdPrime, 10),
    "×", Cell(mat_names::kMa1yFt, 10), "×", Cell(mat_names::kMa1yJdPrime, 10), "/100=", Cell(mat_names::kMa1y, 12), "Nm",
    NotInCaption(" "), Cell(mat_names::kMa1yRelation, 4), Differ("　　端部M1→", "M1→", "M1→"), Cell(mat_names::kMa1yVerdict)};
inline constexpr Piece kSlabLyMidAllowableMoment[] = {
    Differ("Ma2=", "Ly方向 許容曲げﾓｰﾒﾝﾄ：Ma2=", "Ly方向 許容曲げﾓｰﾒﾝﾄ：Ma2="), Cell(mat_names::kMa2yAuPrime, 10),
    "×", Cell(mat_names::kMa2yFt, 10), "×", Cell(mat_names::kMa2yJuPrime, 10), "/100=", Cell(mat_names::kMa2y, 12), "Nm",
    NotInCaption(" "), Cell(mat_names::kMa2yRelation, 8), Differ("中央M2→", "M2→", "M2→"), Cell(mat_names::kMa2yVerdict)};

// Step ③ data: the stirrups and their ratio pw with its verdict. The caption
// starts at "@" beside the selector; the gap after "㎝" stays empty, pw and the
// relation share the gap after "pw=".
inline constexpr Piece kBeamStirrups[] = {
    NotInCaption("せん断補強筋 "), WrittenCell(mat_names::kStirrup), NotInCaption("   "), "@", Cell(mat_names::kStirrupSpacing, 10),
    Differ("㎝", "cm", "cm"), Differ("     ", "  ", "   "), "pw=", Cell(mat_names::kPw, 19), NotInCaption(" "),
    Cell(mat_names::kPwRelation), Differ("0.002→", " 0.002→", " 0.002→"), Cell(mat_names::kPwVerdict)};

// Step ③: the foundation beam. The caption of a moment goes on with its lever arm
// in the same label; the report writes them as one line too, the listing as two.
inline constexpr Piece kBeamMidMoment[] = {
    Differ("M中=1/8 ×", "M中央=1/8×", "M中央=1/8×"), Cell(mat_names::kMMidSigmaE, 11), "×", Cell(mat_names::kMMidBPrime, 9),
    "×", Cell(mat_names::kMMidL, 11), Differ("=", "^2=", "^2="), Cell(mat_names::kMMid, 14), "Nm"};
// Beside the short lever arm the sheet draws the gap of M one blank narrower.
inline constexpr auto kBeamMidMomentBesideShortArm = formula::WithBlanks(kBeamMidMoment, mat_names::kMMid, 13);
inline constexpr Piece kBeamMomentToLeverArm[] = {Differ("  ", "", "   ")};
inline constexpr Piece kBeamTopLeverArmWithCovers[] = {
    "ju=7/8×(", Cell(mat_names::kBeamJuH, 8), "-", Cell(mat_names::kBeamJuSu, 8), "-", Cell(mat_names::kBeamJuPhiU, 8), "/2)=",
    Cell(mat_names::kBeamJu, 11), "cm"};
inline constexpr Piece kBeamTopLeverArmWithoutCovers[] = {
    "ju=7/8×(", Cell(mat_names::kBeamJuH, 9), Differ("- 7 )", "-7)", "-7)"), "=", Cell(mat_names::kBeamJu, 11), "cm"};
inline constexpr Piece kBeamEndMoment[] = {
    Differ("M端=1/12×", "M端部=1/12×", "M端部=1/12×"), Cell(mat_names::kMEndSigmaE, 11), "×", Cell(mat_names::kMEndBPrime, 9),
    "×", Cell(mat_names::kMEndL, 11), Differ("=", "^2=", "^2="), Cell(mat_names::kMEnd, 13), "Nm"};
inline constexpr Piece kBeamBottomLeverArmWithCovers[] = {
    "jd=7/8×(", Cell(mat_names::kBeamJdH, 8), "-", Cell(mat_names::kBeamJdSd, 8), "-", Cell(mat_names::kBeamJdPhiD, 8), "/2)=",
    Cell(mat_names::kBeamJd, 11), "cm"};
inline constexpr Piece kBeamBottomLeverArmWithoutCovers[] = {
    "jd=7/8×(", Cell(mat_names::kBeamJdH, 9), Differ("- 7 )", "-7)", "-7)"), "=", Cell(mat_names::kBeamJd, 11), "cm"};
inline constexpr Piece kBeamMidAllowableMoment[] = {
    Differ("Ma中=", "許容曲げﾓｰﾒﾝﾄ Ma中央=", "許容曲げﾓｰﾒﾝﾄ Ma中央="), Cell(mat_names::kMaMidAt, 10), "×",
    Cell(mat_names::kMaMidFt, 11), "×", Cell(mat_names::kMaMidJ, 11), "/100=", Cell(mat_names::kMaMid, 13), "Nm",
    NotInCaption(" "), Cell(mat_names::kMaMidRelation, 9), Differ("M中→", "M中央→", "M中央→"), Cell(mat_names::kMaMidVerdict)};
inline constexpr Piece kBeamEndAllowableMoment[] = {
    Differ("Ma端=", "許容曲げﾓｰﾒﾝﾄ Ma端部=", "許容曲げﾓｰﾒﾝﾄ Ma端部="), Cell(mat_names::kMaEndAt, 10), "×",
    Cell(mat_names::kMaEndFt, 11), "×", Cell(mat_names::kMaEndJ, 11), "/100=", Cell(mat_names::kMaEnd, 13), "Nm",
    NotInCaption(" "), Cell(mat_names::kMaEndRelation, 9), Differ("M端→", "M端部→", "M端部→"), Cell(mat_names::kMaEndVerdict)};
// The two terms of the allowable shear: written out in the listing and the report
// only; the sheet shows their results in the gaps of Qa.
inline constexpr Piece kBeamAlphaFs[] = {
    "αfs=", Value("MatAlpha"), "×", Cell(mat_names::kFs), "=", Cell(mat_names::kAlphaFs)};
inline constexpr Piece kBeamStirrupShare[] = {
    "0.5ft(pw-0.002)=0.5×", BoundedCell(mat_names::kBeamFt, kStirrupFtBound), "×(",
    BoundedCell(mat_names::kPw, kStirrupRatioBound), "-0.002)=", Cell(mat_names::kStirrupTerm)};
inline constexpr Piece kBeamShear[] = {
    Differ("Q=1/2×", "せん断力 Q=1/2×", "Q=1/2×"), Cell(mat_names::kShearSigmaE, 10), "×", Cell(mat_names::kShearBPrime, 10), "×",
    Cell(mat_names::kShearL, 10), "=", Cell(mat_names::kShearQ, 13), "N", CaptionOnly(" ")};
inline constexpr Piece kBeamAllowableShear[] = {
    Differ("Qa=", "許容せん断力 Qa=", "許容せん断力 Qa="), Cell(mat_names::kShearQaB, 10), "×", Cell(mat_names::kShearQaJ, 11),
    "×(", Cell(mat_names::kAlphaFs, 10), "+", Cell(mat_names::kStirrupTerm, 10), ")=", Cell(mat_names::kShearQa, 13), "N",
    NotInCaption(" "), Cell(mat_names::kShearQaRelation, 10), "Q→", Cell(mat_names::kShearQaVerdict)};
// clang-format on

// The captions, byte for byte what the sheet has always drawn.
inline constexpr auto kContactPressureCaption = formula::Caption<kContactPressure>();
inline constexpr auto kEffectiveBearingCaption = formula::Caption<kEffectiveBearing>();
inline constexpr auto kSlabLeverArmWithoutCoversCaption =
    formula::Caption<kSlabLeverArmWithoutCovers>();
inline constexpr auto kSlabPressureShareCaption = formula::Caption<kSlabPressureShare>();
inline constexpr auto kSlabLxMomentsFixedCaption = formula::Caption<kSlabLxMomentsFixed>();
inline constexpr auto kSlabLyMomentsFixedCaption = formula::Caption<kSlabLyMomentsFixed>();
inline constexpr auto kSlabLxMomentsOneEdgePinnedCaption =
    formula::Caption<kSlabLxMomentsOneEdgePinned>();
inline constexpr auto kSlabLyEndMomentOneEdgePinnedCaption =
    formula::Caption<kSlabLyEndMomentOneEdgePinned>();
inline constexpr auto kSlabLyMidMomentOneEdgePinnedCaption =
    formula::Caption<kSlabLyMidMomentOneEdgePinned>();
inline constexpr auto kSlabLxMomentsTwoEdgesPinnedCaption =
    formula::Caption<kSlabLxMomentsTwoEdgesPinned>();
inline constexpr auto kSlabLyEndMomentTwoEdgesPinnedCaption =
    formula::Caption<kSlabLyEndMomentTwoEdgesPinned>();
inline constexpr auto kSlabLyMidMomentTwoEdgesPinnedCaption =
    formula::Caption<kSlabLyMidMomentTwoEdgesPinned>();
inline constexpr auto kSlabLxMomentsAllPinnedCaption = formula::Caption<kSlabLxMomentsAllPinned>();
inline constexpr auto kSlabLyMomentsAllPinnedCaption = formula::Caption<kSlabLyMomentsAllPinned>();
inline constexpr auto kSlabLxEndAllowableMomentCaption =
    formula::Caption<kSlabLxEndAllowableMoment>();
inline constexpr auto kSlabLxMidAllowableMomentCaption =
    formula::Caption<kSlabLxMidAllowableMoment>();
inline constexpr auto kSlabLyEndAllowableMomentCaption =
    formula::Caption<kSlabLyEndAllowableMoment>();
inline constexpr auto kSlabLyMidAllowableMomentCaption =
    formula::Caption<kSlabLyMidAllowableMoment>();
inline constexpr auto kBeamStirrupsCaption = formula::Caption<kBeamStirrups>();
inline constexpr auto kBeamMidMomentWithCoversCaption =
    formula::Caption<kBeamMidMoment, kBeamMomentToLeverArm, kBeamTopLeverArmWithCovers>();
inline constexpr auto kBeamMidMomentWithoutCoversCaption =
    formula::Caption<kBeamMidMomentBesideShortArm, kBeamMomentToLeverArm,
                     kBeamTopLeverArmWithoutCovers>();
inline constexpr auto kBeamEndMomentCaption = formula::Caption<kBeamEndMoment>();
inline constexpr auto kBeamBottomLeverArmWithCoversCaption =
    formula::Caption<kBeamBottomLeverArmWithCovers>();
inline constexpr auto kBeamBottomLeverArmWithoutCoversCaption =
    formula::Caption<kBeamBottomLeverArmWithoutCovers>();
inline constexpr auto kBeamMidAllowableMomentCaption = formula::Caption<kBeamMidAllowableMoment>();
inline constexpr auto kBeamEndAllowableMomentCaption = formula::Caption<kBeamEndAllowableMoment>();
inline constexpr auto kBeamShearCaption = formula::Caption<kBeamShear>();
inline constexpr auto kBeamAllowableShearCaption = formula::Caption<kBeamAllowableShear>();

}  // namespace fundolo::mat_formulas
