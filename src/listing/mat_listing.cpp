// The mat listing, line by line as the sheet reads: basic data, contact pressure,
// slab and foundation beam. The view and the saved file carry the same lines.
#include "listing/line_table.h"
#include "mat/mat_formulas.h"

namespace fundolo {

namespace {

using namespace listing_table;
namespace F = mat_formulas;

bool Single(const Context& c) { return Checked(c.m, "CheckBox3"); }
bool Double(const Context& c) { return !Single(c); }
bool SlabCovers(const Context& c) { return Cover(c.m, "Edit24") && Cover(c.m, "Edit27"); }
bool DoubleWithCovers(const Context& c) { return Double(c) && SlabCovers(c); }
bool DoubleWithoutCovers(const Context& c) { return Double(c) && !SlabCovers(c); }
bool NoSlabCovers(const Context& c) { return !SlabCovers(c); }
bool SingleWithCovers(const Context& c) { return Single(c) && SlabCovers(c); }
bool BothSides(const Context& c) { return Checked(c.m, "CheckBox4"); }
bool OneSide(const Context& c) { return !BothSides(c); }
bool Stirrups(const Context& c) { return Checked(c.m, "CheckBox2"); }
bool BeamCovers(const Context& c) { return Cover(c.m, "Edit37") && Cover(c.m, "Edit38"); }
bool NoBeamCovers(const Context& c) { return !BeamCovers(c); }

// The support condition by its item; a typed text counts as the first item.
int Support(const Context& c) {
  const Control* box = c.m.controls.find("ComboBox6");
  return box ? box->effectiveIndex() : 0;
}
bool AnySupport(const Context& c) { return Support(c) >= 0 && Support(c) <= 3; }
bool Support0(const Context& c) { return Support(c) == 0; }
bool Support1(const Context& c) { return Support(c) == 1; }
bool Support2(const Context& c) { return Support(c) == 2; }
bool Support3(const Context& c) { return Support(c) == 3; }

// clang-format off
const std::vector<Line> kLines = {
    // Basic data.
    /* 3.1 */ {Double, {" 短辺Lx=", Text("Edit21"), "cm  長辺Ly=", Text("Edit22"), "cm  ｽﾗﾌﾞ厚d=", Text("Edit25"), "cm"}},
    /* 3.2 */ {DoubleWithCovers, {" 根入深さDf=", Text("Edit26"), "cm  上端ｶﾌﾞﾘsu=", Text("Edit24"), "cm  下端ｶﾌﾞﾘsd=", Text("Edit27"), "cm"}},
    /* 3.2 */ {DoubleWithoutCovers, {" 根入深さDf=", Text("Edit26"), "cm"}},
    /* 3.1 */ {Single, {" 短辺Lx=", Text("Edit21"), "cm  長辺Ly=", Text("Edit22"), "cm  ｽﾗﾌﾞ厚d=", Text("Edit25"), "cm  根入深さDf=", Text("Edit26"), "cm"}},
    /* 3.2 */ {Single, {"    ｼﾝｸﾞﾙ配筋  ｶﾌﾞﾘsd=", Text("Edit27"), "cm"}},
    /* 3.3 */ {nullptr, {" 鉛直荷重W=", Text("Edit20"), "kN  許容地耐力fe=", Text("Edit23"), "kN/㎡  ｺﾝｸﾘｰﾄFc=", Text("ComboBox14"), "N/m㎡"}},
    /* 4 */ {nullptr, {}},

    // Step ①.
    /* 5 */ {nullptr, {"接地圧σeの検討"}},
    /* 6 */ {nullptr, Formula("  ", F::kContactPressure)},
    /* 7 */ {nullptr, Formula("  ", F::kEffectiveBearing)},
    /* 8 */ {nullptr, {}},

    // Step ②.
    /* 9 */ {nullptr, {"ｽﾗﾌﾞの検討"}},
    /* 10 */ {nullptr, {" ｽﾗﾌﾞの支持条件：", Text("ComboBox6"), "     ft=", Text("Edit29"), "N/c㎡"}},
    /* 11.1 */ {Double, {" 上端筋：Lx ", Text("ComboBox5"), "-@", Text("Edit28"), "cm  1m当りのau=", Text("Panel87"), "c㎡"}},
    /* 11.2 */ {Double, {" \u3000\u3000\u3000\u3000Ly ", Text("ComboBox11"), "-@", Text("Edit31"), "cm  1m当りのau'=", Text("Panel213"), "c㎡"}},
    /* 11.3 */ {Double, {" 下端筋：Lx ", Text("ComboBox7"), "-@", Text("Edit30"), "cm  1m当りのad=", Text("Panel104"), "c㎡"}},
    /* 11.4 */ {Double, {" \u3000\u3000\u3000\u3000Ly ", Text("ComboBox12"), "-@", Text("Edit42"), "cm  1m当りのad'=", Text("Panel217"), "c㎡"}},
    /* 11 */ {Single, {" 主筋 Lx ", Text("ComboBox5"), "-@", Text("Edit28"), "cm  1m当りのat=", Text("Panel87"), "c㎡  Ly ", Text("ComboBox11"), "-@", Text("Edit31"), "cm  1m当りのat'=", Text("Panel213"), "c㎡"}},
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
    /* 24 */ {nullptr, {" 開口幅の最大ｽﾊﾟﾝl=", Text("Edit33"), "cm  梁幅b=", Text("Edit35"), "cm  梁せいh=", Text("Edit36"), "cm"}},
    /* 25 */ {BothSides, {" 両側スラブ\u3000負担幅B'=", Text("Edit44"), "cm"}},
    /* 25 */ {OneSide, {" 片側スラブ\u3000負担幅B'=", Text("Edit44"), "cm"}},
    /* 26 */ {nullptr, {" 上端主筋ｶﾌﾞﾘ厚su=", Text("Edit37"), "cm  下端主筋ｶﾌﾞﾘ厚sd=", Text("Edit38"), "cm"}},
    /* 27 */ {nullptr, {" ｺﾝｸﾘｰﾄfs=", Text("Edit40"), "N/c㎡  鉄筋ft=", Text("Edit32"), "N/c㎡"}},
    /* 28 */ {Stirrups, Formula(" ", F::kBeamStirrups)},
    /* 29 */ {nullptr, {" 主筋 上端筋:", Text("ComboBox8"), " at=", Text("Panel170"), "c㎡  下端筋:", Text("ComboBox9"), " at=", Text("Panel171"), "c㎡"}},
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

std::vector<Piece> MatListingReferences() {
  return References({&kLines}, {},
                    {Text("CheckBox3"), Text("Edit24"), Text("Edit27"), Text("ComboBox6"),
                     Text("CheckBox4"), Text("CheckBox2"), Text("Edit37"), Text("Edit38")});
}

std::vector<std::string> MatListingBody(const Model& m) {
  std::vector<std::string> out;
  listing_table::Append(Context{m, ListingForm::Saving}, kLines, out);
  return out;
}

}  // namespace fundolo
