// The design assist: ladders of candidate inputs per check, each candidate typed
// into a headless copy and judged by the sheet's own steps.
#include "assist/design_assist.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

#include "mat/mat_bars.h"
#include "mat/mat_names.h"
#include "sheet/numbers.h"
#include "strip/rebar.h"
#include "strip/strip_names.h"

namespace fundolo::assist {

namespace {

// How far the ladders of lengths reach (cm): a candidate above is not offered.
constexpr double kMaxFootingWidth = 300;
constexpr double kMaxThickness = 100;  // footing and slab
constexpr double kMaxBeamWidth = 100;
constexpr double kMaxBeamDepth = 300;
constexpr double kLengthStep = 5;
constexpr double kSpacingStep = 2.5;
constexpr double kMinSpacing = 10;
// The most rungs a ladder of lengths or spacings has: from any value a sheet could
// mean the cap or the least spacing is reached well before (300 cm in 5 cm steps
// is 60 rungs), while a value typed far off (a spacing of 90 km) would otherwise
// give millions of candidates, each pressed on the sheet.
constexpr int kMaxRungs = 200;
// The bearing capacity searched up to (kN/㎡).
constexpr long kMaxBearing = 100000;

enum class AltType { Spacing, Bars, Length, Required };

// One way of fixing a check: which inputs its candidates change.
struct Alternative {
  AltType type;
  const char* label;      // as the chain names it: "B", "主筋", "qa"
  const char* edit;       // the field (length, spacing, bearing), or nullptr
  const char* selector;   // the bar selector, or nullptr
  double cap = 0;         // Length: the largest candidate
  int firstStep = 1;      // the first step the inputs enter
  bool fallback = false;  // only when the alternatives before it found nothing
};

// The item indexes of a selector in the order of their areas, smallest first
// (the item order where areas are equal).
template <typename T, std::size_t N, typename Area>
std::vector<int> ByArea(const T (&table)[N], Area area) {
  std::vector<int> order(N);
  for (std::size_t i = 0; i < N; ++i) order[i] = static_cast<int>(i);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return area(table[a]) < area(table[b]); });
  return order;
}

const std::vector<int>& AreaOrder(Screen sheet, const std::string& selector) {
  auto bar = [](const strip_rebar::Bar& b) { return b.area; };
  auto matBar = [](const MatBar& b) { return b.area; };
  auto plain = [](double a) { return a; };
  static const std::vector<int> footing = ByArea(strip_rebar::kFooting, bar);
  static const std::vector<int> beam = ByArea(strip_rebar::kBeam, bar);
  static const std::vector<int> shear = ByArea(strip_rebar::kShear, bar);
  static const std::vector<int> slab = ByArea(kMatSlabBars, matBar);
  static const std::vector<int> matBeam = ByArea(kMatBeamBars, matBar);
  static const std::vector<int> stirrups = ByArea(kMatStirrupAreas, plain);
  if (sheet == Screen::Strip) {
    if (selector == strip_names::kFootingBar) return footing;
    if (selector == strip_names::kStirrupBar) return shear;
    return beam;  // the top and bottom bars of the beam
  }
  if (selector == mat_names::kStirrup) return stirrups;
  if (selector == mat_names::kTopMainBars || selector == mat_names::kBottomMainBars) return matBeam;
  return slab;
}

std::vector<Alternative> AlternativesFor(const Model& m, Screen sheet, const std::string& cell) {
  using A = Alternative;
  using T = AltType;
  if (sheet == Screen::Strip) {
    const A h{T::Length, "h", strip_names::kBeamHeightH, nullptr, kMaxBeamDepth, 3};
    const A b{T::Length, "b", strip_names::kRiseWidthB, nullptr, kMaxBeamWidth, 1};
    const A stirrups{
        T::Spacing, "せん断補強筋", strip_names::kStirrupPitch, strip_names::kStirrupBar, 0, 3};
    if (cell == strip_names::kContactPressureVerdict)
      return {{T::Length, "B", strip_names::kFootingWidthB, nullptr, kMaxFootingWidth, 1},
              {T::Required, "fe", strip_names::kBearingFe, nullptr, 0, 1, true}};
    if (cell == strip_names::kFootingMomentVerdict)
      return {{T::Spacing, "主筋", strip_names::kFootingBarPitch, strip_names::kFootingBar, 0, 2},
              {T::Length, "d", strip_names::kFootingThicknessD, nullptr, kMaxThickness, 2}};
    if (cell == strip_names::kStirrupPwVerdict) return {stirrups};
    if (cell == strip_names::kMidMomentVerdict || cell == strip_names::kTorsionSumLine)
      return {{T::Bars, "上端筋", nullptr, strip_names::kTopBar, 0, 3}, h};
    if (cell == strip_names::kEndMomentVerdict)
      return {{T::Bars, "下端筋", nullptr, strip_names::kBottomBar, 0, 3}, h};
    if (cell == strip_names::kShearVerdict) {
      if (m.controls[strip_names::kShearRebar].checked()) return {stirrups, h, b};
      return {h, b};
    }
    if (cell == strip_names::kLeftTorsionLine || cell == strip_names::kRightTorsionLine)
      return {b, h};
    return {};
  }
  const A d{T::Length, "d", mat_names::kSlabD, nullptr, kMaxThickness, 1};
  const bool single = m.controls[mat_names::kSingleMesh].checked();
  const A topX{T::Spacing, "Lx上端筋", mat_names::kTopSpacingLx, mat_names::kTopBarLx, 0, 2};
  const A topY{T::Spacing, "Ly上端筋", mat_names::kTopSpacingLy, mat_names::kTopBarLy, 0, 2};
  const A bottomX{T::Spacing, "Lx下端筋", mat_names::kBottomSpacingLx, mat_names::kBottomBarLx,
                  0,          2};
  const A bottomY{T::Spacing, "Ly下端筋", mat_names::kBottomSpacingLy, mat_names::kBottomBarLy,
                  0,          2};
  const A h{T::Length, "h", mat_names::kBeamH, nullptr, kMaxBeamDepth, 3};
  const A b{T::Length, "b", mat_names::kBeamB, nullptr, kMaxBeamWidth, 3};
  const A stirrups{T::Spacing, "せん断補強筋", mat_names::kStirrupSpacing, mat_names::kStirrup, 0,
                   3};
  if (cell == mat_names::kContactPressureVerdict)
    return {{T::Required, "qa", mat_names::kQa, nullptr, 0, 1}};
  if (cell == mat_names::kMa1xVerdict) return {single ? topX : bottomX, d};
  if (cell == mat_names::kMa2xVerdict) return {topX, d};
  if (cell == mat_names::kMa1yVerdict) return {single ? topY : bottomY, d};
  if (cell == mat_names::kMa2yVerdict) return {topY, d};
  if (cell == mat_names::kPwVerdict) return {stirrups};
  if (cell == mat_names::kMaMidVerdict)
    return {{T::Bars, "上端筋", nullptr, mat_names::kTopMainBars, 0, 3}, h};
  if (cell == mat_names::kMaEndVerdict)
    return {{T::Bars, "下端筋", nullptr, mat_names::kBottomMainBars, 0, 3}, h};
  if (cell == mat_names::kShearQaVerdict) {
    if (m.controls[mat_names::kStirrupHooks].checked()) return {stirrups, h, b};
    return {h, b};
  }
  return {};
}

// The item a selector counts as (no item as the first).
std::string ItemOf(const Control& c) {
  const auto& items = c.items();
  const int i = c.effectiveIndex();
  return i < static_cast<int>(items.size()) ? items[i] : c.text();
}

std::optional<Ext> NumberIn(const std::string& text) {
  if (!IsNumber(text)) return std::nullopt;
  try {
    return ParseNumber(text);
  } catch (...) {
    return std::nullopt;
  }
}

// A candidate: the inputs it types, and the text the chain shows for it.
struct Candidate {
  std::vector<InputChange> changes;
  std::string text;
};

std::string Arrow(const std::string& before, const std::string& after) {
  return before + "→" + after;
}

InputChange Field(const Model& m, const char* edit, const std::string& text) {
  return {edit, m.text(edit), text, -1};
}

InputChange Item(const Model& m, const char* selector, int index) {
  const Control& c = m.controls[selector];
  return {selector, ItemOf(c), c.items()[index], index};
}

// The candidates of an alternative in ladder order, the smallest change first.
// Required has none here: it is searched (RequiredValue).
std::vector<Candidate> Ladder(const Model& m, Screen sheet, const Alternative& a) {
  std::vector<Candidate> out;
  switch (a.type) {
    case AltType::Length: {
      const auto v = NumberIn(m.text(a.edit));
      if (!v) break;
      for (int k = 1; k <= kMaxRungs; ++k) {
        const Ext next = *v + kLengthStep * k;
        if (next > a.cap) break;
        const std::string t = FormatNumber(next);
        out.push_back(
            {{Field(m, a.edit, t)}, std::string(a.label) + " " + Arrow(m.text(a.edit), t) + " cm"});
      }
      break;
    }
    case AltType::Spacing: {
      const auto s = NumberIn(m.text(a.edit));
      if (!s) break;
      const Control& sel = m.controls[a.selector];
      const std::vector<int>& order = AreaOrder(sheet, a.selector);
      const int now = sel.effectiveIndex();
      const auto at = std::find(order.begin(), order.end(), now);
      const std::string before = ItemOf(sel) + "@" + m.text(a.edit);
      for (auto it = at; it != order.end(); ++it) {
        // The bar now: closer spacings only; a larger bar: from the spacing now.
        for (int k = it == at ? 1 : 0;; ++k) {
          const Ext spacing = *s - kSpacingStep * k;
          if (k > kMaxRungs || (k > 0 && spacing < kMinSpacing)) break;
          const std::string t = FormatNumber(spacing);
          Candidate c;
          if (*it != now) c.changes.push_back(Item(m, a.selector, *it));
          if (k > 0) c.changes.push_back(Field(m, a.edit, t));
          c.text = std::string(a.label) + " " +
                   Arrow(before, sel.items()[*it] + "@" + (k > 0 ? t : m.text(a.edit)));
          out.push_back(std::move(c));
        }
      }
      break;
    }
    case AltType::Bars: {
      const Control& sel = m.controls[a.selector];
      const std::vector<int>& order = AreaOrder(sheet, a.selector);
      const auto at = std::find(order.begin(), order.end(), sel.effectiveIndex());
      if (at == order.end()) break;
      for (auto it = std::next(at); it != order.end(); ++it)
        out.push_back({{Item(m, a.selector, *it)},
                       std::string(a.label) + " " + Arrow(ItemOf(sel), sel.items()[*it])});
      break;
    }
    case AltType::Required:
      break;
  }
  return out;
}

// Presses the steps of the sheet from `first` on, as RunSteps presses them.
int PressFrom(HeadlessForm& w, int first) {
  for (const Step& s : StepsOf(w.form.screen())) {
    if (s.number < first) continue;
    const std::size_t before = w.desk.boxes.size();
    w.form.click(s.button);
    if (w.desk.boxes.size() > before) {
      w.desk.boxes.clear();
      return s.number;
    }
  }
  w.desk.boxes.clear();
  return 0;
}

const CheckResult* Find(const std::vector<CheckResult>& checks, const std::string& cell) {
  for (const CheckResult& c : checks)
    if (c.cell == cell) return &c;
  return nullptr;
}

// The working copy in the state of the chain so far, and the trying of candidates.
class Trial {
 public:
  Trial(const Form& original) : w_(CopyOf(original)) {}

  HeadlessForm& window() { return *w_; }
  Screen sheet() const { return w_->form.screen(); }
  const Model& model() const { return w_->form.model; }

  // Presses every step; the checks as the sheet shows them afterwards.
  int pressAll() {
    failedStep_ = PressFrom(*w_, 1);
    dirtyFrom_ = 4;
    checks_ = SheetChecks(w_->form.model, sheet(), failedStep_);
    return failedStep_;
  }
  const std::vector<CheckResult>& checks() const { return checks_; }
  int failedStep() const { return failedStep_; }

  // Types the candidate, presses the steps it needs and judges: the target check
  // passes, the steps ran through, and no check before the target that passes in
  // the chain fails. The sheet goes back to the chain afterwards (its inputs at
  // once, its results with the next pressing).
  struct Outcome {
    bool accepted = false;
    CheckResult target;
  };
  Outcome attempt(const std::vector<InputChange>& changes, int firstStep, const std::string& cell) {
    TypeChanges(w_->form, changes);
    const int failed = PressFrom(*w_, std::min(firstStep, dirtyFrom_));
    dirtyFrom_ = 4;
    const std::vector<CheckResult> now = SheetChecks(w_->form.model, sheet(), failed);
    Outcome o;
    if (const CheckResult* t = Find(now, cell)) o.target = *t;
    o.accepted = failed == 0 && o.target.ok();
    for (std::size_t i = 0; o.accepted && i < checks_.size() && checks_[i].cell != cell; ++i) {
      const CheckResult* c = Find(now, checks_[i].cell);
      if (checks_[i].ok() && (!c || !c->ok())) o.accepted = false;
    }
    // Back to the chain's inputs.
    for (auto it = changes.rbegin(); it != changes.rend(); ++it) restore(it->control);
    dirtyFrom_ = std::min(dirtyFrom_, firstStep);
    return o;
  }

  // Makes the changes part of the chain.
  void keep(const std::vector<InputChange>& changes) {
    TypeChanges(w_->form, changes);
    remembered_.clear();
    pressAll();
  }

  // Remembers what a control shows in the chain before a candidate changes it.
  void remember(const std::vector<InputChange>& changes) {
    for (const InputChange& c : changes) {
      if (remembered_.count(c.control)) continue;
      const Control& k = w_->form.model.controls[c.control];
      remembered_[c.control] = {k.text(), k.index()};
    }
  }

 private:
  struct State {
    std::string text;
    int index;
  };
  void restore(const std::string& control) {
    const State& s = remembered_.at(control);
    // A selector goes back to its item, or to its typed text with no item.
    if (s.index >= 0)
      w_->form.choose(control, s.index);
    else
      w_->form.type(control, s.text);
  }

  std::unique_ptr<HeadlessForm> w_;
  std::vector<CheckResult> checks_;
  int failedStep_ = 0;
  int dirtyFrom_ = 4;
  std::map<std::string, State> remembered_;
};

Proposal MakeProposal(const Alternative& a, Candidate c, const CheckResult& after) {
  Proposal p;
  p.kind = a.type == AltType::Required ? ProposalKind::Required
           : a.type == AltType::Length ? ProposalKind::Length
                                       : ProposalKind::Steel;
  p.changes = std::move(c.changes);
  p.text = std::move(c.text);
  p.ratioAfter = FormatRatio(after);
  p.verdictAfter = after.verdict;
  return p;
}

// The first candidate of the ladder that the sheet accepts.
// `reached` is told the last candidate tried ("主筋 D16@10", "h 300 cm").
std::optional<Proposal> Climb(Trial& t, const Alternative& a, const std::string& cell,
                              std::string& reached) {
  std::vector<InputChange> previous;
  for (Candidate& c : Ladder(t.model(), t.sheet(), a)) {
    const std::string arrow = "→";
    reached = std::string(a.label) + " " + c.text.substr(c.text.rfind(arrow) + arrow.size());
    t.remember(c.changes);
    const Trial::Outcome o = t.attempt(c.changes, a.firstStep, cell);
    if (o.accepted) {
      Proposal p = MakeProposal(a, std::move(c), o.target);
      p.previous = std::move(previous);
      return p;
    }
    previous = c.changes;
  }
  return std::nullopt;
}

// The smallest whole kN/㎡ the ground must bear: searched upward in growing steps,
// then halved back, each candidate pressed on the sheet (the check grows with it).
std::optional<Proposal> RequiredValue(Trial& t, const Alternative& a, const std::string& cell,
                                      std::string& reached) {
  const auto v = NumberIn(t.model().text(a.edit));
  if (!v) return std::nullopt;
  reached = std::string(a.label) + " " + std::to_string(kMaxBearing) + " kN/㎡";
  const std::string before = t.model().text(a.edit);
  auto candidate = [&](long k) {
    return Candidate{{Field(t.model(), a.edit, std::to_string(k))},
                     std::string(a.label) + " ≧ " + std::to_string(k) + " kN/㎡ が必要"};
  };
  std::map<long, Trial::Outcome> seen;
  auto passes = [&](long k) {
    Candidate c = candidate(k);
    t.remember(c.changes);
    return (seen[k] = t.attempt(c.changes, a.firstStep, cell)).accepted;
  };
  long failing = static_cast<long>(std::floor(*v));
  long step = 1, passing = failing + 1;
  while (!passes(passing)) {
    failing = passing;
    step *= 2;
    passing = failing + step;
    if (passing > kMaxBearing) return std::nullopt;
  }
  while (passing - failing > 1) {
    const long mid = failing + (passing - failing) / 2;
    (passes(mid) ? passing : failing) = mid;
  }
  Proposal p = MakeProposal(a, candidate(passing), seen[passing].target);
  if (passing - 1 > static_cast<long>(std::floor(*v))) p.previous = candidate(passing - 1).changes;
  return p;
}

}  // namespace

void TypeChanges(Form& w, const std::vector<InputChange>& changes) {
  for (const InputChange& c : changes) {
    if (c.index >= 0)
      w.choose(c.control, c.index);
    else
      w.type(c.control, c.after);
  }
}

std::string KindName(ProposalKind k) {
  switch (k) {
    case ProposalKind::Steel:
      return "steel";
    case ProposalKind::Length:
      return "length";
    case ProposalKind::Required:
      return "required";
  }
  return {};
}

int DesignAdvice::status() const {
  if (steps.failedStep != 0) return 3;
  bool anyFails = false;
  for (const CheckAdvice& c : checks)
    if (c.failsNow()) anyFails = true;
  if (!anyFails) return 0;
  if (afterFailedStep != 0) return 3;
  for (const CheckResult& c : after)
    if (!c.ok()) return 3;
  return 1;
}

std::string DesignAdvice::chainText() const {
  std::string out;
  for (const std::string& t : chainTexts) {
    if (!out.empty()) out += "; ";
    out += t;
  }
  return out;
}

DesignAdvice Advise(const Form& sheet) {
  DesignAdvice advice;
  advice.sheet = sheet.screen();
  if (advice.sheet == Screen::Start) return advice;
  Trial t(sheet);
  const int failed = t.pressAll();
  advice.steps.failedStep = failed;
  if (failed) {
    advice.steps.failedCaption = t.model().text(StepsOf(advice.sheet)[failed - 1].button);
  }
  const std::vector<CheckResult> original = t.checks();
  for (const CheckResult& now : original) {
    CheckAdvice a;
    a.now = now;
    a.inChain = now;
    if (!failed) {
      if (const CheckResult* c = Find(t.checks(), now.cell)) a.inChain = *c;
      if (a.failsInChain()) {
        bool found = false;
        std::vector<std::string> limits;
        for (const Alternative& alt : AlternativesFor(t.model(), advice.sheet, now.cell)) {
          if (alt.fallback && found) continue;
          std::string reached;
          std::optional<Proposal> p = alt.type == AltType::Required
                                          ? RequiredValue(t, alt, now.cell, reached)
                                          : Climb(t, alt, now.cell, reached);
          if (!reached.empty()) limits.push_back(reached);
          if (p) {
            found = true;
            a.proposals.push_back(std::move(*p));
          }
        }
        if (a.proposals.empty()) {
          // Plainly: how far each ladder went.
          a.unresolved = "候補の範囲では OK になりません";
          if (!limits.empty()) {
            std::string upTo;
            for (const std::string& l : limits) upTo += (upTo.empty() ? "" : "、") + l;
            a.unresolved += " (" + upTo + " まで)";
          }
          t.pressAll();  // the chain's results again, for the checks after this one
        } else {
          const Proposal& chosen = a.proposals.front();
          advice.chain.insert(advice.chain.end(), chosen.changes.begin(), chosen.changes.end());
          advice.chainTexts.push_back(chosen.text);
          t.keep(chosen.changes);
        }
      }
    }
    advice.checks.push_back(std::move(a));
  }
  if (!failed) {
    t.pressAll();
    advice.after = t.checks();
    advice.afterFailedStep = t.failedStep();
  } else {
    advice.after = original;
    advice.afterFailedStep = failed;
  }
  return advice;
}

}  // namespace fundolo::assist
