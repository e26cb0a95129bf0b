// The mat listing, line by line as the sheet reads: basic data, contact pressure,
// slab and foundation beam. The view and the saved file carry the same lines.
#include "listing/line_table.h"
#include "mat/mat_formulas.h"
#include "mat/mat_names.h"

namespace fundolo {

namespace {

using namespace listing_table;
namespace F = mat_formulas;

// Chooses between the two reinforcement layouts of the listing. A missing check box reads as
// unchecked and gives the double layout.
bool Single(const Context& c) { return Checked(c.m, mat_names::kSingleMesh); }
// The exact opposite of Single, so one and only one of the paired rows 3.1 is written, and
// likewise either the four rows 11.1 to 11.4 or the single row 11.
bool Double(const Context& c) { return !Single(c); }
// Both covers must be given. With only one of them the slab counts as having none, and row 14
// falls back to the lever arm formula without covers.
bool SlabCovers(const Context& c) {
  return Cover(c.m, mat_names::kSlabSu) && Cover(c.m, mat_names::kSlabSd);
}
// Selects the row 3.2 that prints su and sd after Df, and the two lever arm rows 14 of the double
// layout.
bool DoubleWithCovers(const Context& c) { return Double(c) && SlabCovers(c); }
// Keeps Df in the listing when the covers are left out: it is the counterpart of DoubleWithCovers
// for row 3.2, and the two must stay opposites within the double layout or Df would appear twice
// or not at all.
bool DoubleWithoutCovers(const Context& c) { return Double(c) && !SlabCovers(c); }
// Holds for either layout, because the row 14 without covers is shared. Together with
// DoubleWithCovers and SingleWithCovers it splits the cases without overlap: a single mesh with
// one cover missing gets one row 14, a single mesh with both covers gets two.
bool NoSlabCovers(const Context& c) { return !SlabCovers(c); }
bool SingleWithCovers(const Context& c) { return Single(c) && SlabCovers(c); }
// Changes only the wording of row 25; B' is read from the same field for one side and for both.
bool BothSides(const Context& c) { return Checked(c.m, mat_names::kSlabsBothSides); }
bool OneSide(const Context& c) { return !BothSides(c); }
// Governs rows 28 and 40 together, so the stirrup data and the share computed from it appear or
// vanish as a pair. Neither leaves a blank line behind.
bool Stirrups(const Context& c) { return Checked(c.m, mat_names::kStirrupHooks); }
// The beam's own covers, independent of the slab's. Rows 32 and 36, the top and bottom lever arms,
// both depend on this one test, so a single missing cover switches both to their formulas without
// covers.
bool BeamCovers(const Context& c) {
  return Cover(c.m, mat_names::kBeamSu) && Cover(c.m, mat_names::kBeamSd);
}
bool NoBeamCovers(const Context& c) { return !BeamCovers(c); }

// The support condition by its item; a typed text counts as the first item.
int Support(const Context& c) {
  // A model without the selector is treated like item 0, so the rows for that item are written
  // rather than none.
  const Control* box = c.m.controls.find(mat_names::kSupportCondition);
  return box ? box->effectiveIndex() : 0;
}
// Guards the two headings of row 16. An index outside 0 to 3 matches none of the item rows, and
// without this test the headings would stand over nothing. A new support item needs its own
// condition and rows, and this range widened.
bool AnySupport(const Context& c) { return Support(c) >= 0 && Support(c) <= 3; }
// Support0 to Support3 exclude one another, so each direction gets the moments of one item. With
// index 2, the rows written are the Lx heading, the Lx moments for two pinned edges, the Ly
// heading, and one line that joins the Ly end and mid moments for two pinned edges.
bool Support0(const Context& c) { return Support(c) == 0; }
bool Support1(const Context& c) { return Support(c) == 1; }
bool Support2(const Context& c) { return Support(c) == 2; }
bool Support3(const Context& c) { return Support(c) == 3; }

// clang-format off
const std::vector<Line> kLines = {
    // Basic data.
    /* 3.1 */ {Double, {" 短辺Lx=", Text(mat_names::kLx), "cm  長辺Ly=", Text(mat_names::kLy), "cm  ｽﾗﾌﾞ厚d=", Text(mat_names::kSlabD), "cm"}},
    /* 3.2 */ {DoubleWithCovers, {" 根入深さDf=", Text(mat_names::kDf), "cm  上端ｶﾌﾞﾘsu=", Text(mat_names::kSlabSu), "cm  下端ｶﾌﾞﾘsd=", Text(mat_names::kSlabSd), "cm"}},
    /* 3.2 */ {DoubleWithoutCovers, {" 根入深さDf=", Text(mat_names::kDf), "cm"}},
    /* 3.1 */ {Single, {" 短辺Lx=", Text(mat_names::kLx), "cm  長辺Ly=", Text(mat_names::kLy), "cm  ｽﾗﾌﾞ厚d=", Text(mat_names::kSlabD), "cm  根入深さDf=", Text(mat_names::kDf), "cm"}},
    /* 3.2 */ {Single, {"    ｼﾝｸﾞﾙ配筋  ｶﾌﾞﾘsd=", Text(mat_names::kSlabSd), "cm"}},
    /* 3.3 */ {nullptr, {" 鉛直荷重W=", Text(mat_names::kLoadW), "kN  許容地耐力fe=", Text(mat_names::kQa), "kN/㎡  ｺﾝｸﾘｰﾄFc=", Text(mat_names::kFc), "N/m㎡"}},
    /* 4 */ {nullptr, {}},

    // Step ①.
    /* 5 */ {nullptr, {"接地圧σeの検討"}},
    /* 6 */ {nullptr, Formula("  ", F::kContactPressure)},
    /* 7 */ {nullptr, Formula("  ", F::kEffectiveBearing)},
    /* 8 */ {nullptr, {}},

    // Step ②.
    /* 9 */ {nullptr, {"ｽﾗﾌﾞの検討"}},
    /* 10 */ {nullptr, {" ｽﾗﾌﾞの支持条件：", Text(mat_names::kSupportCondition), "     ft=", Text(mat_names::kSlabFt), "N/c㎡"}},
    /* 11.1 */ {Double, {" 上端筋：Lx ", Text(mat_names::kTopBarLx), "-@", Text(mat_names::kTopSpacingLx), "cm  1m当りのau=", Text(mat_names::kAu), "c㎡"}},
    /* 11.2 */ {Double, {" \u3000\u3000\u3000\u3000Ly ", Text(mat_names::kTopBarLy), "-@", Text(mat_names::kTopSpacingLy), "cm  1m当りのau'=", Text(mat_names::kAuPrime), "c㎡"}},
    /* 11.3 */ {Double, {" 下端筋：Lx ", Text(mat_names::kBottomBarLx), "-@", Text(mat_names::kBottomSpacingLx), "cm  1m当りのad=", Text(mat_names::kAd), "c㎡"}},
    /* 11.4 */ {Double, {" \u3000\u3000\u3000\u3000Ly ", Text(mat_names::kBottomBarLy), "-@", Text(mat_names::kBottomSpacingLy), "cm  1m当りのad'=", Text(mat_names::kAdPrime), "c㎡"}},
    /* 11 */ {Single, {" 主筋 Lx ", Text(mat_names::kTopBarLx), "-@", Text(mat_names::kTopSpacingLx), "cm  1m当りのat=", Text(mat_names::kAu), "c㎡  Ly ", Text(mat_names::kTopBarLy), "-@", Text(mat_names::kTopSpacingLy), "cm  1m当りのat'=", Text(mat_names::kAuPrime), "c㎡"}},
    /* 12 */ {nullptr, {}},
    /* 13 */ {nullptr, Formula(" ", F::kSlabPressureShare)},
    /* 14 */ {NoSlabCovers, Formula("   ", F::kSlabLeverArmWithoutCovers)},
    /* 14 */ {DoubleWithCovers, Formula("   ", F::kSlabLeverArmsDouble)},
    /* 14 */ {DoubleWithCovers, Formula("   ", F::kSlabPrimeLeverArmsDouble)},
    /* 14 */ {SingleWithCovers, Formula("   ", F::kSlabLeverArmsSingle)},
    /* 14 */ {SingleWithCovers, Formula("   ", F::kSlabPrimeLeverArmsSingle)},
    /* 15 */ {nullptr, {}},
    /* 16 */ {AnySupport, {" Lx方向 曲げﾓｰﾒﾝﾄ："}},
    /* 16, item 0 */ {Support0, Formula(" ", F::kSlabLxMomentsFixed)},
    /* 16, item 1 */ {Support1, Formula(" ", F::kSlabLxMomentsOneEdgePinned)},
    /* 16, item 2 */ {Support2, Formula(" ", F::kSlabLxMomentsTwoEdgesPinned)},
    /* 16, item 3 */ {Support3, Formula(" ", F::kSlabLxMomentsAllPinned)},
    /* 16 */ {AnySupport, {" Ly方向 曲げﾓｰﾒﾝﾄ："}},
    /* 16, item 0 */ {Support0, Formula(" ", F::kSlabLyMomentsFixed)},
    /* 16, item 1 */ {Support1, Formula(" ", {F::kSlabLyEndMomentOneEdgePinned, F::kSlabLyMidMomentOneEdgePinned})},
    /* 16, item 2 */ {Support2, Formula(" ", {F::kSlabLyEndMomentTwoEdgesPinned, F::kSlabLyMidMomentTwoEdgesPinned})},
    /* 16, item 3 */ {Support3, Formula(" ", F::kSlabLyMomentsAllPinned)},
    /* 17 */ {nullptr, {}},
    /* 18 */ {nullptr, Formula(" ", F::kSlabLxEndAllowableMoment)},
    /* 19 */ {nullptr, Formula(" ", F::kSlabLxMidAllowableMoment)},
    /* 20 */ {nullptr, Formula(" ", F::kSlabLyEndAllowableMoment)},
    /* 21 */ {nullptr, Formula(" ", F::kSlabLyMidAllowableMoment)},
    /* 22 */ {nullptr, {}},

    // Step ③.
    /* 23 */ {nullptr, {"基礎梁の検討"}},
    /* 24 */ {nullptr, {" 開口幅の最大ｽﾊﾟﾝl=", Text(mat_names::kBeamL), "cm  梁幅b=", Text(mat_names::kBeamB), "cm  梁せいh=", Text(mat_names::kBeamH), "cm"}},
    /* 25 */ {BothSides, {" 両側スラブ\u3000負担幅B'=", Text(mat_names::kBPrime), "cm"}},
    /* 25 */ {OneSide, {" 片側スラブ\u3000負担幅B'=", Text(mat_names::kBPrime), "cm"}},
    /* 26 */ {nullptr, {" 上端主筋ｶﾌﾞﾘ厚su=", Text(mat_names::kBeamSu), "cm  下端主筋ｶﾌﾞﾘ厚sd=", Text(mat_names::kBeamSd), "cm"}},
    /* 27 */ {nullptr, {" ｺﾝｸﾘｰﾄfs=", Text(mat_names::kFs), "N/c㎡  鉄筋ft=", Text(mat_names::kBeamFt), "N/c㎡"}},
    /* 28 */ {Stirrups, Formula(" ", F::kBeamStirrups)},
    /* 29 */ {nullptr, {" 主筋 上端筋:", Text(mat_names::kTopMainBars), " at=", Text(mat_names::kAtTop), "c㎡  下端筋:", Text(mat_names::kBottomMainBars), " at=", Text(mat_names::kAtBottom), "c㎡"}},
    /* 30 */ {nullptr, {}},
    /* 31 */ {nullptr, Formula("  ", F::kBeamMidMoment)},
    /* 32 */ {NoBeamCovers, Formula("    ", F::kBeamTopLeverArmWithoutCovers)},
    /* 32 */ {BeamCovers, Formula("    ", F::kBeamTopLeverArmWithCovers)},
    /* 33 */ {nullptr, Formula("  ", F::kBeamMidAllowableMoment)},
    /* 34 */ {nullptr, {}},
    /* 35 */ {nullptr, Formula("  ", F::kBeamEndMoment)},
    /* 36 */ {NoBeamCovers, Formula("    ", F::kBeamBottomLeverArmWithoutCovers)},
    /* 36 */ {BeamCovers, Formula("    ", F::kBeamBottomLeverArmWithCovers)},
    /* 37 */ {nullptr, Formula("  ", F::kBeamEndAllowableMoment)},
    /* 38 */ {nullptr, {}},
    /* 39 */ {nullptr, Formula("  ", F::kBeamAlphaFs)},
    /* 40 */ {Stirrups, Formula("  ", F::kBeamStirrupShare)},
    /* 41 */ {nullptr, Formula("  ", F::kBeamShear)},
    /* 42 */ {nullptr, Formula("  ", F::kBeamAllowableShear)},
};
// clang-format on

}  // namespace

// The table's own pieces are collected from kLines; the extra list names the controls that the
// conditions above read. It is kept by hand, so a condition that reads another control needs that
// name added here. Check boxes are listed as Text too, since that kind stands for a control and
// Value for a remembered number. Covers and the support condition also occur in the rows, so they
// come out more than once.
std::vector<Piece> MatListingReferences() {
  return References(
      {&kLines}, {},
      {Text(mat_names::kSingleMesh), Text(mat_names::kSlabSu), Text(mat_names::kSlabSd),
       Text(mat_names::kSupportCondition), Text(mat_names::kSlabsBothSides),
       Text(mat_names::kStirrupHooks), Text(mat_names::kBeamSu), Text(mat_names::kBeamSd)});
}

// Context needs a form, but no condition here reads it and no row has a tail, so the choice of
// Saving has no effect on the lines. A condition that did look at the form would see Saving even
// when the listing is built for the view.
std::vector<std::string> MatListingBody(const Model& m) {
  std::vector<std::string> out;
  listing_table::Append(Context{m, ListingForm::Saving}, kLines, out);
  return out;
}

}  // namespace fundolo
