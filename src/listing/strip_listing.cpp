// The strip listing, line by line as the sheet reads: contact pressure, footing,
// foundation beam and, in the view of an eccentric footing, the torsion check.
#include "listing/line_table.h"
#include "strip/strip_formulas.h"
#include "strip/strip_names.h"

namespace fundolo {

namespace {

using namespace listing_table;
namespace F = strip_formulas;

// The context tests down to SavingForm sit as the first member of a Line in kMain, where nullptr
// marks a line without a condition. Alternative lines such as 2a and 2b use a test and its exact
// negation, so one of the two holds for any model. A new variant has to keep that property, or the
// listing shows both lines or neither.
bool CoverS(const Context& c) { return Cover(c.m, strip_names::kCoverS); }
bool NoCoverS(const Context& c) { return !CoverS(c); }
bool BeamCovers(const Context& c) {
  return Cover(c.m, strip_names::kBeamCoverSu) && Cover(c.m, strip_names::kBeamCoverSd);
}
// Negates the whole pair, so it means "at least one cover is missing", not "both are missing".
bool NoBeamCovers(const Context& c) { return !BeamCovers(c); }
bool Shear(const Context& c) { return Checked(c.m, strip_names::kShearRebar); }
bool Eccentric(const Context& c) { return Checked(c.m, strip_names::kEccentric); }
bool Ordinary(const Context& c) { return !Eccentric(c); }
bool SavingForm(const Context& c) { return c.form == ListingForm::Saving; }

// clang-format off
const std::vector<Line> kMain = {
    /* 1 */ {nullptr, {" 基礎長さL=", Text(strip_names::kLengthL), "cm  ﾌｰﾁﾝｸﾞ幅B=", Text(strip_names::kFootingWidthB), "cm  ﾌｰﾁﾝｸﾞ厚d=", Text(strip_names::kFootingThicknessD), "cm"}},
    /* 2a */ {CoverS, {" 根入深さDf=", Text(strip_names::kDepthDf), "cm  立上り幅b=", Text(strip_names::kRiseWidthB), "cm  ｶﾌﾞﾘs=", Text(strip_names::kCoverS), "cm"}},
    /* 2b */ {NoCoverS, {" 根入深さDf=", Text(strip_names::kDepthDf), "cm  立上り幅b=", Text(strip_names::kRiseWidthB), "cm"}},
    /* 3 */ {nullptr, {" 鉛直荷重W=", Text(strip_names::kLoadW), "kN  許容地耐力fe=", Text(strip_names::kBearingFe), "kN/㎡  ｺﾝｸﾘｰﾄFc=", Text(strip_names::kConcreteFc), "N/m㎡"}},
    /* 4 */ {nullptr, {}},
    /* 5 */ {nullptr, {"接地圧σeの検討"}},
    /* 6 */ {nullptr, Formula("  ", F::kContactPressure)},
    /* 7 */ {nullptr, Formula("  ", F::kEffectiveBearing)},
    /* 8 */ {nullptr, {}},
    /* 9 */ {nullptr, {"ﾌｰﾁﾝｸﾞの検討"}},
    /* 10 */ {nullptr, {" 主筋 ", Text(strip_names::kFootingBar), "-@", Text(strip_names::kFootingBarPitch), "cm  ﾌｰﾁﾝｸﾞ1m当りのat=", Text(strip_names::kFootingAt), "c㎡  ft=", Text(strip_names::kFootingFt), "N/c㎡"}},
    /* 11a */ {Ordinary, Formula("  ", F::kFootingMomentOrdinary)},
    /* 11b */ {Eccentric, Formula("  ", F::kFootingMomentEccentric)},
    /* 12a */ {CoverS, Formula("   ", F::kFootingLeverArmWithCover)},
    /* 12b */ {NoCoverS, Formula("   ", F::kFootingLeverArmWithoutCover)},
    /* 13 */ {nullptr, Formula("  ", F::kFootingAllowableMoment)},
    /* 14 */ {nullptr, {}},
    /* 15 */ {nullptr, {"基礎梁の検討"}},
    /* 16 */ {nullptr, {" 開口幅の最大ｽﾊﾟﾝl=", Text(strip_names::kBeamSpanL), "cm  負担幅B=", Text(strip_names::kBeamLoadWidthB), "cm  梁幅b=", Text(strip_names::kBeamWidthB), "cm  梁せいh=", Text(strip_names::kBeamHeightH), "cm"}},
    /* 17 */ {nullptr, {" 上端主筋ｶﾌﾞﾘ厚su=", Text(strip_names::kBeamCoverSu), "cm  下端主筋ｶﾌﾞﾘ厚sd=", Text(strip_names::kBeamCoverSd), "cm"}},
    /* 18 */ {nullptr, {" ｺﾝｸﾘｰﾄfs=", Text(strip_names::kBeamFs), "N/c㎡  鉄筋ft=", Text(strip_names::kBeamFt), "N/c㎡"}},
    /* 19 */ {Shear, Formula(" ", F::kBeamStirrups)},
    /* 20 */ {nullptr, {" 主筋 上端筋:", Text(strip_names::kTopBar), "  at=", Text(strip_names::kTopBarAt), "c㎡  下端筋:", Text(strip_names::kBottomBar), "  at=", Text(strip_names::kBottomBarAt), "c㎡"}},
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
  // The torsion lines store this function rather than its text, so the verdict is worked out from
  // the context at hand and not when the constants are built.
  return F::TorsionVerdict(Remembered(c.m, "StripTorsionLeft"));
}
std::string RightVerdict(const Context& c) {
  return F::TorsionVerdict(Remembered(c.m, "StripTorsionRight"));
}
std::string SumVerdict(const Context& c) {
  // Equality counts as holding: with StripMe and StripMaKn both 12.0 the second text is returned,
  // with 12.1 against 12.0 the first. The formula pieces are joined here because a verdict is a
  // finished string, whereas the other parts of a line are pieces.
  if (Remembered(c.m, "StripMe") > Remembered(c.m, "StripMaKn"))
    return JoinPieces(c.m, Formula("", F::kTorsionSumFails));
  return JoinPieces(c.m, Formula("", F::kTorsionSumHolds));
}

// Has no condition, pieces or verdict, like the {nullptr, {}} rows of kMain. The layouts below
// point to this one object wherever they need a blank line.
const Line B{};
const Line kHeading{nullptr, Formula("", F::kTorsionHeading)};
// Puts the left spans, the separator and the right spans on one line. The two constants after it
// reuse the same left and right formulas alone, for a footing with a single side.
const Line kBothSpans{nullptr, Formula("  ", {F::kTorsionLeftSpans, F::kTorsionSpansBetween, F::kTorsionRightSpans})};
const Line kLeftSpans{nullptr, Formula("  ", F::kTorsionLeftSpans)};
const Line kRightSpans{nullptr, Formula("  ", F::kTorsionRightSpans)};
const Line S{nullptr, Formula("     ", F::kTorsionMomentLeft)};
const Line T{nullptr, Formula("     ", F::kTorsionMomentRight)};
const Line E{nullptr, Formula("    ", F::kTorsionEccentricity)};
const Line LMea{nullptr, Formula("     ", F::kTorsionAllowable)};
const Line LQL{nullptr, Formula("     ", F::kTorsionShearLeft)};
const Line LQR{nullptr, Formula("     ", F::kTorsionShearRight)};
// The third member supplies the verdict that goes with the ratio. RL and RR differ in which
// remembered torsion value that verdict reads.
const Line RL{nullptr, Formula("     ", F::kTorsionRatioLeft), LeftVerdict};
const Line RR{nullptr, Formula("     ", F::kTorsionRatioRight), RightVerdict};
const Line H2{nullptr, Formula("   ", F::kTorsionCombinedHeading)};
const Line H3{nullptr, Formula("   ", F::kTorsionCrossBeamHeading)};
// Differs from kSum in the formula alone; SumVerdict compares the same two values for one side or
// both.
const Line kSumOfBoth{nullptr, Formula("     ", F::kTorsionSumOfBoth), SumVerdict};
const Line kSum{nullptr, Formula("     ", F::kTorsionSum), SumVerdict};

// The layouts hold addresses of the constants above, so one Line can stand in several layouts and
// a change to it shows in each of them. The constants must therefore live as long as the vectors.
const std::vector<const Line*> kTorsionStart = {&B, &B, &kHeading, &B};
// Complete from the spans to the cross beam sum, so kOneSideEnd must not follow it; otherwise the
// H3 heading and a sum line would appear twice.
const std::vector<const Line*> kBothSides = {
    &kBothSpans, &B, &E, &B, &S, &T, &B, &LMea, &B, &B, &LQL, &LQR, &B, &B, &H2, &B, &RL, &RR,
    &B, &B, &H3, &B, &kSumOfBoth};
// Stops after the ratio line. The H3 heading and the sum come from kOneSideEnd, which the left and
// right layouts share.
const std::vector<const Line*> kLeftSide = {
    &kLeftSpans, &B, &E, &B, &S, &B, &LMea, &B, &B, &LQL, &B, &B, &H2, &B, &RL};
const std::vector<const Line*> kRightSide = {
    &kRightSpans, &B, &E, &B, &T, &B, &LMea, &B, &B, &LQR, &B, &B, &H2, &B, &RR};
const std::vector<const Line*> kOneSideEnd = {&B, &B, &H3, &B, &kSum};
// clang-format on

void Append(const Context& c, const std::vector<const Line*>& lines,
            std::vector<std::string>& out) {
  // The qualified name reaches the Append of listing_table that takes a single Line, rather than
  // this function of the same name.
  for (const Line* l : lines) listing_table::Append(c, *l, out);
}

void AppendTorsion(const Context& c, std::vector<std::string>& out) {
  // A remembered value of zero counts as not given, so zero cannot serve as a real span or clear
  // width here.
  auto given = [&](const char* name) { return Remembered(c.m, name) != 0; };
  // A side needs both of its values. A left span of 300 with a left clear value of 0 gives left ==
  // false, and none of the left lines appear.
  const bool left = given("StripLeftSpan") && given("StripLeftClear");
  const bool right = given("StripRightSpan") && given("StripRightClear");
  Append(c, kTorsionStart, out);
  // The two-sided layout combines the spans and moments of both sides and brings its own ending,
  // hence the return before the one-sided parts.
  if (left && right) {
    Append(c, kBothSides, out);
    return;
  }
  // At most one of these two tests holds, since the case of both has returned. With neither side
  // given, the heading lines are followed directly by kOneSideEnd.
  if (left) Append(c, kLeftSide, out);
  if (right) Append(c, kRightSide, out);
  Append(c, kOneSideEnd, out);
}

}  // namespace

// The third list adds names that the tests and verdicts read in code, such as kShearRebar,
// kEccentric, StripMe and StripMaKn. Among the torsion lines, kLeftSpans and kRightSpans need no
// entry because kBothSpans contains the formulas of both.
std::vector<Piece> StripListingReferences() {
  return References(
      {&kMain}, {&kBothSpans, &S, &T, &E, &LMea, &LQL, &LQR, &RL, &RR, &kSumOfBoth},
      {Text(strip_names::kCoverS), Text(strip_names::kBeamCoverSu), Text(strip_names::kBeamCoverSd),
       Text(strip_names::kShearRebar), Text(strip_names::kEccentric),
       Text(strip_names::kTorsionSumMa), Value("StripLeftSpan"), Value("StripRightSpan"),
       Value("StripMe"), Value("StripMaKn")});
}

std::vector<std::string> StripListingBody(const Model& m, ListingForm form) {
  const Context c{m, form};
  std::vector<std::string> out;
  listing_table::Append(c, kMain, out);
  if (form == ListingForm::View && Eccentric(c)) AppendTorsion(c, out);
  return out;
}

}  // namespace fundolo
