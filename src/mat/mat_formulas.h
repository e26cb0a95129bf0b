#pragma once
// The formula lines of the mat sheet, each said once: the caption of its label,
// the listing line and the report parameter are all derived from these pieces
// (see sheet/formula_line.h). The listing adds its indent; a line that only two
// uses share carries no caption text.
#include "sheet/formula_line.h"

namespace fundolo::mat_formulas {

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
    "接地圧σe=", Cell("Panel75", 10), "/(", Cell("Panel76", 10), "×", Cell("Panel77", 10), ")=",
    Cell("Panel78", 11), "kN/㎡"};
inline constexpr Piece kEffectiveBearing[] = {
    Differ("有効地耐力fe'=", "有効地耐力 fe'=", "有効地耐力fe'="), Cell("Panel79", 10), "-24×",
    Cell("Panel80", 10), "=", Cell("Panel81", 12), "kN/㎡", NotInCaption(" "), Cell("Panel82", 8),
    Differ("σe →", "σe→", "σe→"), Cell("Panel83")};

// Step ②: the slab. Without covers the lever arm is j = 7/8 (d - 7); the texts
// read the slab thickness d where the sheet shows it in the cell du.
inline constexpr Piece kSlabLeverArmWithoutCovers[] = {
    "j=7/8×(", CellShowing("Edit25", 11, "Panel110"), Differ("-7 )", "-7)", "-7)"), "=",
    Cell("Panel112", 11), "cm"};
// With covers the lever arms of both layers and both directions, written in the
// listing and the report; the sheet shows only their results. A single mesh
// takes the top bars' diameter for the bottom lever arms.
inline constexpr Piece kSlabLeverArmsDouble[] = {
    "ju=7/8×(", Cell("Edit25"), "-", Value("MatSu"), "-", Value("MatPhiU"), "/2)=", Cell("Panel112"),
    "cm  jd=7/8×(", Cell("Edit25"), "-", Cell("Edit27"), "-", Value("MatPhiD"), "/2)=", Cell("Panel115"), "cm"};
inline constexpr Piece kSlabPrimeLeverArmsDouble[] = {
    "ju'=7/8×(", Cell("Edit25"), "-", Value("MatSu"), "-", Value("MatPhiU"), "-", Value("MatPhiUPrime"),
    "/2)=", Cell("Panel226"), "cm  jd'=7/8×(", Cell("Edit25"), "-", Cell("Edit27"), "-", Value("MatPhiD"),
    "-", Value("MatPhiDPrime"), "/2)=", Cell("Panel227"), "cm"};
inline constexpr Piece kSlabLeverArmsSingle[] = {
    "ju=7/8×(", Cell("Edit25"), "-", Value("MatSu"), "-", Value("MatPhiU"), "/2)=", Cell("Panel112"),
    "cm  jd=7/8×(", Cell("Edit25"), "-", Cell("Edit27"), "-", Value("MatPhiU"), "/2)=", Cell("Panel115"), "cm"};
inline constexpr Piece kSlabPrimeLeverArmsSingle[] = {
    "ju'=7/8×(", Cell("Edit25"), "-", Value("MatSu"), "+", Value("MatPhiUPrime"), "/2)=", Cell("Panel226"),
    "cm  jd'=7/8×(", Cell("Edit25"), "-", Cell("Edit27"), "-", Value("MatPhiU"), "-", Value("MatPhiUPrime"),
    "/2)=", Cell("Panel227"), "cm"};
// The share of the pressure in the Lx direction: the caption leaves the fourth
// powers to small labels.
inline constexpr Piece kSlabPressureShare[] = {
    "σex=", Cell("Panel105", 12), Differ("/(", "^4/(", "^4/("), Cell("Panel106", 12),
    Differ("+", "^4+", "^4+"), Cell("Panel107", 12), Differ(")×", "^4)×", "^4)×"), Cell("Panel108", 11),
    "×1000=", Cell("Panel109", 12), "N/㎡"};
// The moments of the four support conditions, per direction the end moment M1
// and the centre moment M2. The caption names the direction in front, the listing
// in a line of its own above, the report in front of the line; the gap between
// the two moments stays empty on the sheet. The captions of the Ly direction
// with one or two pinned edges are two labels, the first ending before "Nm".
inline constexpr Piece kMomentGap = Differ("     ", "  ", "   ");
inline constexpr Piece kMidMomentHead = Differ("中央M2=", "中央部M2=", "中央部M2=");
inline constexpr Piece kSlabLxMomentsFixed[] = {
    Differ("Lx方向：両端M1=", "両端部M1=", "Lx方向 曲げﾓｰﾒﾝﾄ：両端部M1="), Cell("Panel88", 12), "×",
    Cell("Panel89", 11), Differ("/12=", "^2/12=", "^2/12="), Cell("Panel101", 12), "Nm", kMomentGap,
    kMidMomentHead, Cell("Panel90", 12), "×", Cell("Panel92", 11), Differ("/18=", "^2/18=", "^2/18="),
    Cell("Panel99", 12), "Nm"};
inline constexpr Piece kSlabLyMomentsFixed[] = {
    Differ("Ly方向：両端M1=", "両端部M1=", "Ly方向 曲げﾓｰﾒﾝﾄ：両端部M1="), Cell("Panel93", 12), "×",
    Cell("Panel94", 11), Differ("/24=", "^2/24=", "^2/24="), Cell("Panel95", 12), "Nm", kMomentGap,
    kMidMomentHead, Cell("Panel96", 12), "×", Cell("Panel97", 11), Differ("/36=", "^2/36=", "^2/36="),
    Cell("Panel116", 12), "Nm"};
inline constexpr Piece kSlabLxMomentsOneEdgePinned[] = {
    Differ("Lx方向：端部M1=", "固定側端部M1=", "Lx方向 曲げﾓｰﾒﾝﾄ：固定側端部M1="), Cell("Panel174", 12), "×",
    Cell("Panel175", 11), Differ("/ 9=", "^2/9=", "^2/9="), Cell("Panel186", 12), "Nm", kMomentGap,
    kMidMomentHead, Cell("Panel176", 12), "×", Cell("Panel177", 11), Differ("/18=", "^2/18=", "^2/18="),
    Cell("Panel184", 12), "Nm"};
inline constexpr Piece kSlabLyEndMomentOneEdgePinned[] = {
    Differ("Ly方向：両端M1=", "両端部M1=", "Ly方向 曲げﾓｰﾒﾝﾄ：両端部M1="), Cell("Panel178", 12), "×",
    Cell("Panel179", 11), Differ("/14=", "^2/14=", "^2/14="), Cell("Panel180")};
inline constexpr Piece kSlabLyMidMomentOneEdgePinned[] = {
    "Nm", kMomentGap, kMidMomentHead, Cell("Panel181", 12), "×", Cell("Panel182", 11),
    Differ("/36=", "^2/36=", "^2/36="), Cell("Panel187", 12), "Nm"};
inline constexpr Piece kSlabLxMomentsTwoEdgesPinned[] = {
    Differ("Lx方向：端部M1=", "固定側端部M1=", "Lx方向 曲げﾓｰﾒﾝﾄ：固定側端部M1="), Cell("Panel185", 12), "×",
    Cell("Panel188", 11), Differ("/ 8=", "^2/8=", "^2/8="), Cell("Panel197", 12), "Nm", kMomentGap,
    kMidMomentHead, Cell("Panel189", 12), "×", Cell("Panel190", 11), Differ("/18=", "^2/18=", "^2/18="),
    Cell("Panel196", 12), "Nm"};
inline constexpr Piece kSlabLyEndMomentTwoEdgesPinned[] = {
    Differ("Ly方向：端部M1=", "固定側端部M1=", "Ly方向 曲げﾓｰﾒﾝﾄ：固定側端部M1="), Cell("Panel191", 12), "×",
    Cell("Panel192", 11), Differ("/12=", "^2/12=", "^2/12="), Cell("Panel193")};
inline constexpr Piece kSlabLyMidMomentTwoEdgesPinned[] = {
    "Nm", kMomentGap, kMidMomentHead, Cell("Panel194", 12), "×", Cell("Panel195", 11),
    Differ("/36=", "^2/36=", "^2/36="), Cell("Panel198", 12), "Nm"};
inline constexpr Piece kSlabLxMomentsAllPinned[] = {
    Differ("Lx方向：端部M1=0 Nm", "端部M1=0Nm", "Lx方向 曲げﾓｰﾒﾝﾄ：端部M1=0Nm"), kMomentGap, kMidMomentHead,
    Cell("Panel202", 13), "×", Cell("Panel203", 11), Differ("/ 8=", "^2/8=", "^2/8="), Cell("Panel209", 13),
    "Nm"};
inline constexpr Piece kSlabLyMomentsAllPinned[] = {
    Differ("Ly方向：端部M1=0 Nm", "端部M1=0Nm", "Ly方向 曲げﾓｰﾒﾝﾄ：端部M1=0Nm"), kMomentGap, kMidMomentHead,
    Cell("Panel207", 13), "×", Cell("Panel208", 11), Differ("/27=", "^2/27=", "^2/27="), Cell("Panel211", 13),
    "Nm"};
// The allowable moments of the four bar layers.
inline constexpr Piece kSlabLxEndAllowableMoment[] = {
    Differ("Lx方向：Ma1=", "Lx方向 許容曲げﾓｰﾒﾝﾄ：Ma1=", "Lx方向 許容曲げﾓｰﾒﾝﾄ：Ma1="), Cell("Panel117", 10),
    "×", Cell("Panel118", 10), "×", Cell("Panel119", 10), "/100=", Cell("Panel120", 12), "Nm",
    NotInCaption(" "), Cell("Panel100", 8), Differ("端部M1→", "M1→", "M1→"), Cell("Panel98")};
inline constexpr Piece kSlabLxMidAllowableMoment[] = {
    Differ("Ma2=", "Lx方向 許容曲げﾓｰﾒﾝﾄ：Ma2=", "Lx方向 許容曲げﾓｰﾒﾝﾄ：Ma2="), Cell("Panel128", 10),
    "×", Cell("Panel127", 10), "×", Cell("Panel126", 10), "/100=", Cell("Panel125", 12), "Nm",
    NotInCaption(" "), Cell("Panel124", 8), Differ("中央M2→", "M2→", "M2→"), Cell("Panel123")};
inline constexpr Piece kSlabLyEndAllowableMoment[] = {
    Differ("Ly方向：Ma1=", "Ly方向 許容曲げﾓｰﾒﾝﾄ：Ma1=", "Ly方向 許容曲げﾓｰﾒﾝﾄ：Ma1="), Cell("Panel218", 10),
    "×", Cell("Panel219", 10), "×", Cell("Panel220", 10), "/100=", Cell("Panel221", 12), "Nm",
    NotInCaption(" "), Cell("Panel121", 4), Differ("　　端部M1→", "M1→", "M1→"), Cell("Panel122")};
inline constexpr Piece kSlabLyMidAllowableMoment[] = {
    Differ("Ma2=", "Ly方向 許容曲げﾓｰﾒﾝﾄ：Ma2=", "Ly方向 許容曲げﾓｰﾒﾝﾄ：Ma2="), Cell("Panel222", 10),
    "×", Cell("Panel223", 10), "×", Cell("Panel224", 10), "/100=", Cell("Panel225", 12), "Nm",
    NotInCaption(" "), Cell("Panel129", 8), Differ("中央M2→", "M2→", "M2→"), Cell("Panel130")};

// Step ③ data: the stirrups and their ratio pw with its verdict. The caption
// starts at "@" beside the selector; the gap after "㎝" stays empty, pw and the
// relation share the gap after "pw=".
inline constexpr Piece kBeamStirrups[] = {
    NotInCaption("せん断補強筋 "), WrittenCell("ComboBox10"), NotInCaption("   "), "@", Cell("Edit39", 10),
    Differ("㎝", "cm", "cm"), Differ("     ", "  ", "   "), "pw=", Cell("Panel73", 19), NotInCaption(" "),
    Cell("Panel215"), Differ("0.002→", " 0.002→", " 0.002→"), Cell("Panel216")};

// Step ③: the foundation beam. The caption of a moment goes on with its lever arm
// in the same label; the report writes them as one line too, the listing as two.
inline constexpr Piece kBeamMidMoment[] = {
    Differ("M中=1/8 ×", "M中央=1/8×", "M中央=1/8×"), Cell("Panel132", 11), "×", Cell("Panel133", 9),
    "×", Cell("Panel134", 11), Differ("=", "^2=", "^2="), Cell("Panel135", 14), "Nm"};
// Beside the short lever arm the sheet draws the gap of M one blank narrower.
inline constexpr auto kBeamMidMomentBesideShortArm = formula::WithBlanks(kBeamMidMoment, "Panel135", 13);
inline constexpr Piece kBeamMomentToLeverArm[] = {Differ("  ", "", "   ")};
inline constexpr Piece kBeamTopLeverArmWithCovers[] = {
    "ju=7/8×(", Cell("Panel144", 8), "-", Cell("Panel145", 8), "-", Cell("Panel230", 8), "/2)=",
    Cell("Panel146", 11), "cm"};
inline constexpr Piece kBeamTopLeverArmWithoutCovers[] = {
    "ju=7/8×(", Cell("Panel144", 9), Differ("- 7 )", "-7)", "-7)"), "=", Cell("Panel146", 11), "cm"};
inline constexpr Piece kBeamEndMoment[] = {
    Differ("M端=1/12×", "M端部=1/12×", "M端部=1/12×"), Cell("Panel139", 11), "×", Cell("Panel138", 9),
    "×", Cell("Panel137", 11), Differ("=", "^2=", "^2="), Cell("Panel136", 13), "Nm"};
inline constexpr Piece kBeamBottomLeverArmWithCovers[] = {
    "jd=7/8×(", Cell("Panel149", 8), "-", Cell("Panel148", 8), "-", Cell("Panel231", 8), "/2)=",
    Cell("Panel147", 11), "cm"};
inline constexpr Piece kBeamBottomLeverArmWithoutCovers[] = {
    "jd=7/8×(", Cell("Panel149", 9), Differ("- 7 )", "-7)", "-7)"), "=", Cell("Panel147", 11), "cm"};
inline constexpr Piece kBeamMidAllowableMoment[] = {
    Differ("Ma中=", "許容曲げﾓｰﾒﾝﾄ Ma中央=", "許容曲げﾓｰﾒﾝﾄ Ma中央="), Cell("Panel150", 10), "×",
    Cell("Panel151", 11), "×", Cell("Panel152", 11), "/100=", Cell("Panel153", 13), "Nm",
    NotInCaption(" "), Cell("Panel155", 9), Differ("M中→", "M中央→", "M中央→"), Cell("Panel154")};
inline constexpr Piece kBeamEndAllowableMoment[] = {
    Differ("Ma端=", "許容曲げﾓｰﾒﾝﾄ Ma端部=", "許容曲げﾓｰﾒﾝﾄ Ma端部="), Cell("Panel161", 10), "×",
    Cell("Panel160", 11), "×", Cell("Panel159", 11), "/100=", Cell("Panel158", 13), "Nm",
    NotInCaption(" "), Cell("Panel157", 9), Differ("M端→", "M端部→", "M端部→"), Cell("Panel156")};
// The two terms of the allowable shear: written out in the listing and the report
// only; the sheet shows their results in the gaps of Qa.
inline constexpr Piece kBeamAlphaFs[] = {
    "αfs=", Value("MatAlpha"), "×", Cell("Edit40"), "=", Cell("Panel164")};
inline constexpr Piece kBeamStirrupShare[] = {
    "0.5ft(pw-0.002)=0.5×", Cell("Edit32"), "×(", Cell("Panel73"), "-0.002)=", Cell("Panel165")};
inline constexpr Piece kBeamShear[] = {
    Differ("Q=1/2×", "せん断力 Q=1/2×", "Q=1/2×"), Cell("Panel143", 10), "×", Cell("Panel142", 10), "×",
    Cell("Panel141", 10), "=", Cell("Panel140", 13), "N", CaptionOnly(" ")};
inline constexpr Piece kBeamAllowableShear[] = {
    Differ("Qa=", "許容せん断力 Qa=", "許容せん断力 Qa="), Cell("Panel162", 10), "×", Cell("Panel163", 11),
    "×(", Cell("Panel164", 10), "+", Cell("Panel165", 10), ")=", Cell("Panel166", 13), "N",
    NotInCaption(" "), Cell("Panel167", 10), "Q→", Cell("Panel168")};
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
