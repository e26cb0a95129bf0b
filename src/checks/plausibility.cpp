#include "checks/plausibility.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "checks/step_inputs.h"
#include "mat/mat_bars.h"
#include "mat/mat_names.h"
#include "sheet/numbers.h"
#include "strip/rebar.h"
#include "strip/strip_names.h"

namespace fundolo {

namespace {

class Rules {
 public:
  explicit Rules(const Model& m) : m_(m) {}
  std::vector<InputWarning> out;

  // The number of a field, when it is one a double holds.
  std::optional<double> number(const char* field) const {
    const std::string& t = m_.text(field);
    if (!IsNumber(t)) return std::nullopt;
    const Ext v = ParseNumber(t);
    if (std::fabs(v) > std::numeric_limits<double>::max()) return std::nullopt;
    return static_cast<double>(v);
  }
  // A number typed beyond what the steps store (1e309, -1e309): every result made
  // from it is meaningless, so it is an error of the field rather than a warning.
  void inRange(const StepInput& in) {
    const std::string& t = m_.text(in.field);
    if (!IsNumber(t) || std::fabs(ParseNumber(t)) <= std::numeric_limits<double>::max()) return;
    warn(in.step, in.field,
         in.label + "が大きすぎて計算できません (絶対値 1.7976931348623157E+308 まで)", true);
  }

  void warn(int step, const std::string& field, std::string message, bool unusable = false) {
    for (const InputWarning& w : out)
      if (w.field == field) return;  // one mark per field: the first reason
    out.push_back({step, field, std::move(message), unusable});
  }

  // A length that must be greater than zero.
  void positive(int step, const char* field, const char* what) {
    if (auto v = number(field); v && *v <= 0)
      warn(step, field, std::string(what) + "が0以下です。正の値を入力してください");
  }
  // A load or depth that must not be negative.
  void notNegative(int step, const char* field, const char* what) {
    if (auto v = number(field); v && *v < 0) warn(step, field, std::string(what) + "が負の値です");
  }
  // A width that must be smaller than the one it stands on.
  void narrower(int step, const char* field, const char* what, const char* wider,
                const char* widerWhat) {
    // Both widths must be above zero to be compared, as a zero or negative one already has its
    // mark from positive(). Equal widths are flagged too: 60 on 60 is, 59 on 60 is not.
    auto b = number(field), B = number(wider);
    if (b && B && *b > 0 && *B > 0 && *b >= *B)
      warn(step, field, std::string(what) + "が" + widerWhat + "以上です");
  }
  // A cover (with half the bar) that leaves an effective depth of zero or less;
  // an omitted cover ("-") takes 7 cm off.
  void cover(int step, const char* coverField, bool given, double halfBar, const char* depthField,
             const char* depthWhat) {
    auto d = number(depthField);
    if (!d || *d <= 0) return;  // the depth has its own mark
    if (given) {
      auto s = number(coverField);
      // Equality counts, since it leaves a depth of exactly zero: cover 14.5 with half a bar of
      // 0.5 in a depth of 15 is flagged, cover 14 is not.
      if (s && *s + halfBar >= *d)
        warn(step, coverField,
             std::string("かぶり厚と鉄筋径の半分が") + depthWhat +
                 "以上です。有効せいが0以下になります");
    } else if (*d <= 7) {
      // Without a cover value the mark goes on the depth field, but with the step that uses the
      // cover. A slab thickness of 7, typed for step 1, is thus flagged for step 2, because 7/8 ×
      // (7 - 7) is 0, and step 1 stays out of doubt.
      warn(step, depthField, std::string(depthWhat) + "が7cm以下です。j=7/8(d-7)が0以下になります");
    }
  }
  // A bar selector whose text is none of its bars: the first bar is used.
  void bar(int step, const char* selector) {
    const Control& c = m_.controls[selector];
    // A negative index means that the text matches no item by selection. Disabled selectors and
    // empty lists are passed over, as there is nothing to choose in them.
    if (c.index() >= 0 || c.items().empty() || !c.enabled()) return;
    // The fallback is the first bar, so a text that equals it changes nothing in the calculation.
    if (c.text() == c.items().front()) return;
    warn(step, selector, "一覧にない鉄筋です。" + c.items().front() + " として計算されます");
  }
  bool enabled(const char* field) const { return m_.controls[field].enabled(); }
  const Model& model() const { return m_; }

 private:
  const Model& m_;
};

void StripRules(Rules& r) {
  using namespace strip_names;
  const Model& m = r.model();
  r.positive(1, kLengthL, "基礎長さL");
  r.positive(1, kFootingWidthB, "ﾌｰﾁﾝｸﾞ幅B");
  r.notNegative(1, kLoadW, "鉛直荷重W");
  r.notNegative(1, kDepthDf, "根入深さDf");
  r.positive(2, kFootingThicknessD, "ﾌｰﾁﾝｸﾞ厚d");
  r.positive(2, kRiseWidthB, "立上り幅b");
  r.narrower(2, kRiseWidthB, "立上り幅b", kFootingWidthB, "ﾌｰﾁﾝｸﾞ幅B");
  r.bar(2, kFootingBar);
  r.positive(2, kFootingBarPitch, "主筋の間隔@");
  r.cover(2, kCoverS, CoverGiven(m.text(kCoverS)),
          strip_rebar::Chosen(strip_rebar::kFooting, m.controls[kFootingBar]).diameter / 2,
          kFootingThicknessD, "ﾌｰﾁﾝｸﾞ厚d");

  r.positive(3, kBeamSpanL, "開口幅の最大スパンl");
  r.positive(3, kBeamLoadWidthB, "負担幅B");
  r.positive(3, kBeamWidthB, "梁幅b");
  r.narrower(3, kBeamWidthB, "梁幅b", kBeamLoadWidthB, "負担幅B");
  r.positive(3, kBeamHeightH, "梁せいh");
  r.bar(3, kTopBar);
  r.bar(3, kBottomBar);
  // The state of the pitch field decides for the stirrup bar as well; when it is disabled, neither
  // is checked.
  if (r.enabled(kStirrupPitch)) {
    r.bar(3, kStirrupBar);
    r.positive(3, kStirrupPitch, "せん断補強筋の間隔@");
  }
  // One omitted cover counts as both omitted: the value given for the other is not compared, and
  // the beam height is tested against 7 cm instead.
  const bool covers = CoverGiven(m.text(kBeamCoverSu)) && CoverGiven(m.text(kBeamCoverSd));
  r.cover(3, kBeamCoverSu, covers,
          strip_rebar::Chosen(strip_rebar::kBeam, m.controls[kTopBar]).diameter / 2, kBeamHeightH,
          "梁せいh");
  r.cover(3, kBeamCoverSd, covers,
          strip_rebar::Chosen(strip_rebar::kBeam, m.controls[kBottomBar]).diameter / 2,
          kBeamHeightH, "梁せいh");
}

void MatRules(Rules& r) {
  using namespace mat_names;
  const Model& m = r.model();
  r.notNegative(1, kLoadW, "鉛直荷重W");
  r.positive(1, kLx, "短辺Lx");
  r.positive(1, kLy, "長辺Ly");
  r.positive(1, kSlabD, "ｽﾗﾌﾞ厚d");
  r.notNegative(1, kDf, "根入深さDf");

  r.bar(2, kTopBarLx);
  r.positive(2, kTopSpacingLx, "上端筋Lx方向の間隔@");
  r.bar(2, kTopBarLy);
  r.positive(2, kTopSpacingLy, "上端筋Ly方向の間隔@");
  // A single mesh has no bottom bars.
  const bool single = m.controls[kSingleMesh].checked();
  if (!single) {
    r.bar(2, kBottomBarLx);
    r.positive(2, kBottomSpacingLx, "下端筋Lx方向の間隔@");
    r.bar(2, kBottomBarLy);
    r.positive(2, kBottomSpacingLy, "下端筋Ly方向の間隔@");
  }
  const bool slabCovers = CoverGiven(m.text(kSlabSu)) && CoverGiven(m.text(kSlabSd));
  r.cover(2, kSlabSu, slabCovers, MatPick(kMatSlabBars, m.controls[kTopBarLx]).diameter / 2, kSlabD,
          "ｽﾗﾌﾞ厚d");
  // With a single mesh the lower cover also takes its half bar from the top Lx bar, since the
  // bottom selectors are not in use.
  r.cover(2, kSlabSd, slabCovers,
          MatPick(kMatSlabBars, m.controls[single ? kTopBarLx : kBottomBarLx]).diameter / 2, kSlabD,
          "ｽﾗﾌﾞ厚d");

  r.positive(3, kBeamL, "開口幅の最大スパンl");
  r.positive(3, kBeamB, "梁幅b");
  r.positive(3, kBeamH, "梁せいh");
  r.positive(3, kBPrime, "負担幅B'");
  r.bar(3, kTopMainBars);
  r.bar(3, kBottomMainBars);
  if (r.enabled(kStirrupSpacing)) {
    r.bar(3, kStirrup);
    r.positive(3, kStirrupSpacing, "あばら筋の間隔@");
  }
  const bool beamCovers = CoverGiven(m.text(kBeamSu)) && CoverGiven(m.text(kBeamSd));
  r.cover(3, kBeamSu, beamCovers, MatPick(kMatBeamBars, m.controls[kTopMainBars]).diameter / 2,
          kBeamH, "梁せいh");
  r.cover(3, kBeamSd, beamCovers, MatPick(kMatBeamBars, m.controls[kBottomMainBars]).diameter / 2,
          kBeamH, "梁せいh");
}

}  // namespace

std::vector<InputWarning> InputWarnings(const Form& f) {
  Rules r(f.model);
  // Every numeric input a step reads is first checked for the range of a double;
  // a field beyond it carries that error and no other mark.
  for (const StepInput& in : StepInputs(f)) r.inRange(in);
  if (f.screen() == Screen::Strip) StripRules(r);
  if (f.screen() == Screen::Mat) MatRules(r);
  std::stable_sort(r.out.begin(), r.out.end(),
                   [](const InputWarning& a, const InputWarning& b) { return a.step < b.step; });
  return std::move(r.out);
}

std::vector<int> DoubtedSteps(const std::vector<InputWarning>& warnings) {
  // One past the last step, so that no warnings give an empty list. Warnings for steps 3 and 2
  // bring it down to 2 and give {2, 3}.
  int from = 4;
  for (const InputWarning& w : warnings) from = std::min(from, w.step);
  std::vector<int> out;
  for (int s = from; s <= 3; ++s) out.push_back(s);
  return out;
}

}  // namespace fundolo
