// The strip listing, line by line as the sheet reads: contact pressure, footing,
// foundation beam and, in the view of an eccentric footing, the torsion check.
#include "listing/line_table.h"
#include "strip/strip_formulas.h"

namespace fundolo {

namespace {

using namespace listing_table;
namespace F = strip_formulas;

bool CoverS(const Context& c) { return Cover(c.m, "Edit7"); }
bool NoCoverS(const Context& c) { return !CoverS(c); }
bool BeamCovers(const Context& c) { return Cover(c.m, "Edit14") && Cover(c.m, "Edit16"); }
bool NoBeamCovers(const Context& c) { return !BeamCovers(c); }
bool Shear(const Context& c) { return Checked(c.m, "CheckBox1"); }
bool Eccentric(const Context& c) { return Checked(c.m, "CheckBox5"); }
bool Ordinary(const Context& c) { return !Eccentric(c); }
bool SavingForm(const Context& c) { return c.form == ListingForm::Saving; }

// clang-format off
const std::vector<Line> kMain = {
    /* 1 */ {nullptr, {" 基礎長さL=", Text("Edit2"), "cm  ﾌｰﾁﾝｸﾞ幅B=", Text("Edit3"), "cm  ﾌｰﾁﾝｸﾞ厚d=", Text("Edit6"), "cm"}},
    /* 2a */ {CoverS, {" 根入深さDf=", Text("Edit5"), "cm  立上り幅b=", Text("Edit15"), "cm  ｶﾌﾞﾘs=", Text("Edit7"), "cm"}},
    /* 2b */ {NoCoverS, {" 根入深さDf=", Text("Edit5"), "cm  立上り幅b=", Text("Edit15"), "cm"}},
    /* 3 */ {nullptr, {" 鉛直荷重W=", Text("Edit1"), "kN  許容地耐力fe=", Text("Edit4"), "kN/㎡  ｺﾝｸﾘｰﾄFc=", Text("ComboBox13"), "N/m㎡"}},
    /* 4 */ {nullptr, {}},
    /* 5 */ {nullptr, {"接地圧σeの検討"}},
    /* 6 */ {nullptr, Formula("  ", F::kContactPressure)},
    /* 7 */ {nullptr, Formula("  ", F::kEffectiveBearing)},
    /* 8 */ {nullptr, {}},
    /* 9 */ {nullptr, {"ﾌｰﾁﾝｸﾞの検討"}},
    /* 10 */ {nullptr, {" 主筋 ", Text("ComboBox1"), "-@", Text("Edit8"), "cm  ﾌｰﾁﾝｸﾞ1m当りのat=", Text("Panel16"), "c㎡  ft=", Text("Edit9"), "N/c㎡"}},
    /* 11a */ {Ordinary, Formula("  ", F::kFootingMomentOrdinary)},
    /* 11b */ {Eccentric, Formula("  ", F::kFootingMomentEccentric)},
    /* 12a */ {CoverS, Formula("   ", F::kFootingLeverArmWithCover)},
    /* 12b */ {NoCoverS, Formula("   ", F::kFootingLeverArmWithoutCover)},
    /* 13 */ {nullptr, Formula("  ", F::kFootingAllowableMoment)},
    /* 14 */ {nullptr, {}},
    /* 15 */ {nullptr, {"基礎梁の検討"}},
    /* 16 */ {nullptr, {" 開口幅の最大ｽﾊﾟﾝl=", Text("Edit10"), "cm  負担幅B=", Text("Edit11"), "cm  梁幅b=", Text("Edit12"), "cm  梁せいh=", Text("Edit13"), "cm"}},
    /* 17 */ {nullptr, {" 上端主筋ｶﾌﾞﾘ厚su=", Text("Edit14"), "cm  下端主筋ｶﾌﾞﾘ厚sd=", Text("Edit16"), "cm"}},
    /* 18 */ {nullptr, {" ｺﾝｸﾘｰﾄfs=", Text("Edit19"), "N/c㎡  鉄筋ft=", Text("Edit18"), "N/c㎡"}},
    /* 19 */ {Shear, Formula(" ", F::kBeamStirrups)},
    /* 20 */ {nullptr, {" 主筋 上端筋:", Text("ComboBox2"), "  at=", Text("Panel71"), "c㎡  下端筋:", Text("ComboBox3"), "  at=", Text("Panel72"), "c㎡"}},
    /* 21 */ {nullptr, {}},
    /* 22 */ {nullptr, Formula("  ", F::kBeamMidMoment)},
    /* 23a */ {BeamCovers, Formula("   ", F::kBeamTopLeverArmWithCovers)},
    /* 23b */ {NoBeamCovers, Formula("   ", F::kBeamTopLeverArmWithoutCovers)},
    /* 24 */ {nullptr, Formula("  ", F::kBeamMidAllowableMoment)},
    /* 25 */ {nullptr, {}},
    /* 26 */ {nullptr, Formula("  ", F::kBeamEndMoment)},
    /* 27a */ {BeamCovers, Formula("    ", F::kBeamBottomLeverArmWithCovers)},
    /* 27b */ {NoBeamCovers, Formula("    ", F::kBeamBottomLeverArmWithoutCovers)},
    /* 28 */ {nullptr, Formula("  ", F::kBeamEndAllowableMoment)},
    /* 29 */ {nullptr, {}},
    /* 30 */ {nullptr, Formula("  ", F::kBeamAlphaFs)},
    /* 31 */ {Shear, Formula("  ", F::kBeamStirrupShare)},
    /* 32 */ {SavingForm, {}},
    /* 33 */ {nullptr, Formula("  ", F::kBeamShear)},
    /* 34 */ {nullptr, Formula("  ", F::kBeamAllowableShear)},
};

// The torsion section and its line patterns.
std::string LeftVerdict(const Context& c) {
  return F::TorsionVerdict(Remembered(c.m, "StripTorsionLeft"));
}
std::string RightVerdict(const Context& c) {
  return F::TorsionVerdict(Remembered(c.m, "StripTorsionRight"));
}
std::string SumVerdict(const Context& c) {
  if (Remembered(c.m, "StripMe") > Remembered(c.m, "StripMaKn"))
    return JoinPieces(c.m, Formula("", F::kTorsionSumFails));
  return JoinPieces(c.m, Formula("", F::kTorsionSumHolds));
}

const Line B{};
const Line kHeading{nullptr, Formula("", F::kTorsionHeading)};
const Line kBothSpans{nullptr, Formula("  ", {F::kTorsionLeftSpans, F::kTorsionSpansBetween, F::kTorsionRightSpans})};
const Line kLeftSpans{nullptr, Formula("  ", F::kTorsionLeftSpans)};
const Line kRightSpans{nullptr, Formula("  ", F::kTorsionRightSpans)};
const Line S{nullptr, Formula("     ", F::kTorsionMomentLeft)};
const Line T{nullptr, Formula("     ", F::kTorsionMomentRight)};
const Line E{nullptr, Formula("    ", F::kTorsionEccentricity)};
const Line LMea{nullptr, Formula("     ", F::kTorsionAllowable)};
const Line LQL{nullptr, Formula("     ", F::kTorsionShearLeft)};
const Line LQR{nullptr, Formula("     ", F::kTorsionShearRight)};
const Line RL{nullptr, Formula("     ", F::kTorsionRatioLeft), LeftVerdict};
const Line RR{nullptr, Formula("     ", F::kTorsionRatioRight), RightVerdict};
const Line H2{nullptr, Formula("   ", F::kTorsionCombinedHeading)};
const Line H3{nullptr, Formula("   ", F::kTorsionCrossBeamHeading)};
const Line kSumOfBoth{nullptr, Formula("     ", F::kTorsionSumOfBoth), SumVerdict};
const Line kSum{nullptr, Formula("     ", F::kTorsionSum), SumVerdict};

const std::vector<const Line*> kTorsionStart = {&B, &B, &kHeading, &B};
const std::vector<const Line*> kBothSides = {
    &kBothSpans, &B, &E, &B, &S, &T, &B, &LMea, &B, &B, &LQL, &LQR, &B, &B, &H2, &B, &RL, &RR,
    &B, &B, &H3, &B, &kSumOfBoth};
const std::vector<const Line*> kLeftSide = {
    &kLeftSpans, &B, &E, &B, &S, &B, &LMea, &B, &B, &LQL, &B, &B, &H2, &B, &RL};
const std::vector<const Line*> kRightSide = {
    &kRightSpans, &B, &E, &B, &T, &B, &LMea, &B, &B, &LQR, &B, &B, &H2, &B, &RR};
const std::vector<const Line*> kOneSideEnd = {&B, &B, &H3, &B, &kSum};
// clang-format on

void Append(const Context& c, const std::vector<const Line*>& lines,
            std::vector<std::string>& out) {
  for (const Line* l : lines) listing_table::Append(c, *l, out);
}

void AppendTorsion(const Context& c, std::vector<std::string>& out) {
  auto given = [&](const char* name) { return Remembered(c.m, name) != 0; };
  const bool left = given("StripLeftSpan") && given("StripLeftClear");
  const bool right = given("StripRightSpan") && given("StripRightClear");
  Append(c, kTorsionStart, out);
  if (left && right) {
    Append(c, kBothSides, out);
    return;
  }
  if (left) Append(c, kLeftSide, out);
  if (right) Append(c, kRightSide, out);
  Append(c, kOneSideEnd, out);
}

}  // namespace

std::vector<Piece> StripListingReferences() {
  return References({&kMain}, {&kBothSpans, &S, &T, &E, &LMea, &LQL, &LQR, &RL, &RR, &kSumOfBoth},
                    {Text("Edit7"), Text("Edit14"), Text("Edit16"), Text("CheckBox1"),
                     Text("CheckBox5"), Text("Panel240"), Value("StripLeftSpan"),
                     Value("StripRightSpan"), Value("StripMe"), Value("StripMaKn")});
}

std::vector<std::string> StripListingBody(const Model& m, ListingForm form) {
  const Context c{m, form};
  std::vector<std::string> out;
  listing_table::Append(c, kMain, out);
  if (form == ListingForm::View && Eccentric(c)) AppendTorsion(c, out);
  return out;
}

}  // namespace fundolo
