// The design assist: for each step that fails, the variables of the step (its
// dimensions and its bars) searched together for the cheapest combination the
// sheet's own steps accept, each candidate typed into a headless copy.
#include "assist/design_assist.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "mat/mat_bars.h"
#include "mat/mat_names.h"
#include "rules/rules.h"
#include "sheet/numbers.h"
#include "strip/rebar.h"
#include "strip/strip_names.h"

namespace fundolo::assist {

namespace {

constexpr double kLengthStep = 5;
// The spacings designers draw (cm): slab and footing bars, and stirrups.
constexpr double kBarSpacings[] = {10, 12.5, 15, 20, 25, 30};
constexpr double kStirrupSpacings[] = {10, 15, 20, 25, 30};
// Steel: 7.85 t/m³, in kg per cm³ (the unit mass of JIS G 3112 bars).
constexpr double kSteelDensity = 7.85e-3;
// The bearing capacity searched up to (kN/㎡).
constexpr long kMaxBearing = 100000;

std::optional<Ext> NumberIn(const std::string& text) {
  if (!IsNumber(text)) return std::nullopt;
  try {
    return ParseNumber(text);
  } catch (...) {
    return std::nullopt;
  }
}

double Num(const Model& m, const char* edit) {
  const auto v = NumberIn(m.text(edit));
  return v ? static_cast<double>(*v) : 0.0;
}

// The item a selector counts as (no item as the first).
std::string ItemOf(const Control& c) {
  const auto& items = c.items();
  const int i = c.effectiveIndex();
  return i < static_cast<int>(items.size()) ? items[i] : c.text();
}

int Index(const Model& m, const char* selector) { return m.controls[selector].effectiveIndex(); }

template <typename T, std::size_t N>
const T& At(const T (&table)[N], int i) {
  return table[i >= 0 && i < static_cast<int>(N) ? i : 0];
}

double BeamBarArea(Screen sheet, const Model& m, const char* selector) {
  return sheet == Screen::Strip ? At(strip_rebar::kBeam, Index(m, selector)).area
                                : At(kMatBeamBars, Index(m, selector)).area;
}

// Bar area per bar (cm²) of a spaced set.
double SpacedBarArea(Screen sheet, const Model& m, const char* selector) {
  if (sheet == Screen::Strip) {
    if (selector == std::string(strip_names::kFootingBar))
      return At(strip_rebar::kFooting, Index(m, selector)).area;
    return At(strip_rebar::kShear, Index(m, selector)).area;
  }
  if (selector == std::string(mat_names::kStirrup))
    return At(kMatStirrupAreas, Index(m, selector));
  return At(kMatSlabBars, Index(m, selector)).area;
}

// Steel of a spaced set per metre of its length of `length` cm each (cm³).
double SpacedSteel(Screen sheet, const Model& m, const char* selector, const char* pitch,
                   double length) {
  const double s = Num(m, pitch);
  if (s <= 0) return 0;
  return SpacedBarArea(sheet, m, selector) * (100 / s) * length;
}

// The beam's width as the bars see it: the rise (strip, which step ② copies into
// the beam's width) or the beam's own (mat).
const char* BeamWidthEdit(Screen sheet) {
  return sheet == Screen::Strip ? strip_names::kRiseWidthB : mat_names::kBeamB;
}
const char* StirrupSelector(Screen sheet) {
  return sheet == Screen::Strip ? strip_names::kStirrupBar : mat_names::kStirrup;
}

std::string Yen(double v) {
  const long long n = std::llround(std::fabs(v));
  std::string digits = std::to_string(n), out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return (v < 0 && n != 0 ? "-" : "+") + out;
}

}  // namespace

double ClearSpacing(double barDiameter, const Settings& s) {
  return std::max({2.5, 1.5 * barDiameter, 1.25 * s.aggregate / 10});
}

bool BarsFit(double width, int count, double barDiameter, double stirrupDiameter,
             const Settings& s) {
  const double need = 2 * s.sideCover + 2 * stirrupDiameter + count * barDiameter +
                      (count - 1) * ClearSpacing(barDiameter, s);
  return need <= width + 1e-9;
}

BarItem ParseBarItem(const std::string& item) {
  BarItem b;
  std::size_t at = 0;
  if (item.size() > 1 && item[1] == '-' && item[0] >= '1' && item[0] <= '9') {
    b.count = item[0] - '0';
    at = 2;
  }
  // The largest "Dnn" of the item ("D10,D13": D13).
  for (std::size_t i = at; i < item.size(); ++i) {
    if (item[i] != 'D') continue;
    int n = 0;
    std::size_t k = i + 1;
    while (k < item.size() && item[k] >= '0' && item[k] <= '9') n = n * 10 + (item[k++] - '0');
    b.diameter = std::max(b.diameter, n / 10.0);
  }
  return b;
}

double CostOf(const Model& m, Screen sheet, int step, const Settings& s) {
  using namespace strip_names;
  double concrete = 0, steel = 0;  // cm³ per metre (or per ㎡)
  if (sheet == Screen::Strip) {
    const double B = Num(m, kFootingWidthB), d = Num(m, kFootingThicknessD);
    const double b = Num(m, kRiseWidthB), h = Num(m, kBeamHeightH);
    concrete = (B * d + b * std::max(0.0, h - d)) * 100;
    steel = SpacedSteel(sheet, m, kFootingBar, kFootingBarPitch, B) +
            (BeamBarArea(sheet, m, kTopBar) + BeamBarArea(sheet, m, kBottomBar)) * 100;
    if (m.controls[kShearRebar].checked())
      steel += SpacedSteel(sheet, m, kStirrupBar, kStirrupPitch, 2 * (b + h));
  } else if (step < 3) {
    namespace n = mat_names;
    concrete = Num(m, n::kSlabD) * 100 * 100;
    steel = SpacedSteel(sheet, m, n::kTopBarLx, n::kTopSpacingLx, 100) +
            SpacedSteel(sheet, m, n::kTopBarLy, n::kTopSpacingLy, 100);
    if (!m.controls[n::kSingleMesh].checked())
      steel += SpacedSteel(sheet, m, n::kBottomBarLx, n::kBottomSpacingLx, 100) +
               SpacedSteel(sheet, m, n::kBottomBarLy, n::kBottomSpacingLy, 100);
  } else {
    namespace n = mat_names;
    const double b = Num(m, n::kBeamB), h = Num(m, n::kBeamH);
    concrete = b * h * 100;
    steel = (BeamBarArea(sheet, m, n::kTopMainBars) + BeamBarArea(sheet, m, n::kBottomMainBars)) * 100;
    if (m.controls[n::kStirrupHooks].checked())
      steel += SpacedSteel(sheet, m, n::kStirrup, n::kStirrupSpacing, 2 * (b + h));
  }
  return concrete * 1e-6 * s.concretePrice + steel * kSteelDensity * s.steelPrice;
}

const char* CostUnit(Screen sheet, int step) {
  return sheet == Screen::Mat && step < 3 ? "円/㎡" : "円/m";
}

std::vector<std::string> NoticeRuleBreaches(const Model& m, Screen sheet) {
  std::vector<std::string> out;
  if (sheet != Screen::Strip && sheet != Screen::Mat) return out;
  // The rows beside the calculation (the notice's rules and the added checks), by
  // their words and clause: the same rule reads the same whatever the values.
  for (const rules::RuleRow& row :
       rules::EvaluateRules(m, sheet == Screen::Strip ? rules::RuleSheet::Strip : rules::RuleSheet::Mat))
    if (row.fails()) out.push_back(std::string(row.rule->words) + " (" + row.rule->clause + ")");
  return out;
}

long NoticeBearingFloor(Screen sheet) {
  // 告示1347号 第1: below 20 kN/㎡ piles; 20 to 30 piles or a mat; a strip footing
  // from 30 (the bearing rows of the rules tables say the same).
  return sheet == Screen::Strip ? 30 : 20;
}

namespace {

// ---------------------------------------------------------------------------
// The variables of a step.

enum class VarType { Dimension, Bars, Spaced };

struct VarSpec {
  VarType type;
  const char* label;     // as the chain names it: "B", "上端筋"
  const char* edit;      // the dimension or the spacing, or nullptr
  const char* selector;  // the bar selector, or nullptr
  int firstStep;         // the first step its inputs enter
  double Settings::*cap = nullptr;           // Dimension: its bound
  std::vector<const char*> targets = {};     // Bars, Spaced: the checks it serves
  bool stirrups = false;                     // Spaced: the stirrups' spacing list
};

struct StageSpec {
  int step = 0;
  std::vector<VarSpec> dims, steel;
  const char* bearing = nullptr;  // the ground's field, for the finding
  const char* bearingLabel = "";
};

// The controls of a beam's step ③.
struct BeamControls {
  const char *h, *b;
  int bFirstStep;
  const char* top;
  std::vector<const char*> topChecks;
  const char *bottom, *bottomCheck, *stirrupPitch, *stirrupBar, *pwCheck, *shearCheck;
};

// The beam's depth and width, the bars of both faces, and the stirrups where the
// sheet counts them.
StageSpec BeamStage(const BeamControls& c, bool stirrups) {
  using T = VarType;
  StageSpec beam{3,
                 {{T::Dimension, "h", c.h, nullptr, 3, &Settings::maxBeamDepth},
                  {T::Dimension, "b", c.b, nullptr, c.bFirstStep, &Settings::maxBeamWidth}},
                 {{T::Bars, "上端筋", nullptr, c.top, 3, nullptr, c.topChecks},
                  {T::Bars, "下端筋", nullptr, c.bottom, 3, nullptr, {c.bottomCheck}}}};
  if (stirrups)
    beam.steel.push_back({T::Spaced, "せん断補強筋", c.stirrupPitch, c.stirrupBar, 3, nullptr,
                          {c.pwCheck, c.shearCheck}, true});
  return beam;
}

std::vector<StageSpec> StagesOf(const Model& m, Screen sheet) {
  using T = VarType;
  std::vector<StageSpec> out;
  if (sheet == Screen::Strip) {
    using namespace strip_names;
    out.push_back({1, {{T::Dimension, "B", kFootingWidthB, nullptr, 1, &Settings::maxFootingWidth}},
                   {}, kBearingFe, "fe"});
    out.push_back({2,
                   {{T::Dimension, "d", kFootingThicknessD, nullptr, 2, &Settings::maxThickness}},
                   {{T::Spaced, "主筋", kFootingBarPitch, kFootingBar, 2, nullptr,
                     {kFootingMomentVerdict}}}});
    // The rise's width enters step ①, which step ② copies into the beam's.
    out.push_back(BeamStage({kBeamHeightH, kRiseWidthB, 1, kTopBar, {kMidMomentVerdict, kTorsionSumLine},
                             kBottomBar, kEndMomentVerdict, kStirrupPitch, kStirrupBar, kStirrupPwVerdict,
                             kShearVerdict},
                            m.controls[kShearRebar].checked()));
    return out;
  }
  using namespace mat_names;
  out.push_back({1, {}, {}, kQa, "qa"});
  StageSpec slab{2, {{T::Dimension, "d", kSlabD, nullptr, 1, &Settings::maxThickness}}, {}};
  if (m.controls[kSingleMesh].checked()) {
    slab.steel = {{T::Spaced, "Lx上端筋", kTopSpacingLx, kTopBarLx, 2, nullptr, {kMa1xVerdict, kMa2xVerdict}},
                  {T::Spaced, "Ly上端筋", kTopSpacingLy, kTopBarLy, 2, nullptr, {kMa1yVerdict, kMa2yVerdict}}};
  } else {
    slab.steel = {{T::Spaced, "Lx下端筋", kBottomSpacingLx, kBottomBarLx, 2, nullptr, {kMa1xVerdict}},
                  {T::Spaced, "Lx上端筋", kTopSpacingLx, kTopBarLx, 2, nullptr, {kMa2xVerdict}},
                  {T::Spaced, "Ly下端筋", kBottomSpacingLy, kBottomBarLy, 2, nullptr, {kMa1yVerdict}},
                  {T::Spaced, "Ly上端筋", kTopSpacingLy, kTopBarLy, 2, nullptr, {kMa2yVerdict}}};
  }
  out.push_back(slab);
  out.push_back(BeamStage({kBeamH, kBeamB, 3, kTopMainBars, {kMaMidVerdict}, kBottomMainBars, kMaEndVerdict,
                           kStirrupSpacing, kStirrup, kPwVerdict, kShearQaVerdict},
                          m.controls[kStirrupHooks].checked()));
  return out;
}

// One value of a variable: the inputs it types and how the chain names it.
struct Option {
  std::vector<InputChange> changes;  // none: the input as it is
  std::string text;                  // "h 60→65 cm"
};

struct Var {
  const VarSpec* spec;
  std::vector<Option> options;  // [0]: as it is; then growing
  bool mustChange = false;      // its value now breaks a rule it can mend
};

InputChange Field(const Model& m, const char* edit, const std::string& text) {
  return {edit, m.text(edit), text, -1};
}

InputChange Item(const Model& m, const char* selector, int index) {
  const Control& c = m.controls[selector];
  return {selector, ItemOf(c), c.items()[index], index};
}

std::string Arrow(const std::string& before, const std::string& after) {
  return before + "→" + after;
}

std::vector<Option> DimensionOptions(const Model& m, const VarSpec& v, const Settings& s) {
  std::vector<Option> out{{}};
  const auto now = NumberIn(m.text(v.edit));
  if (!now) return out;
  const double cap = s.*(v.cap);
  for (double next = std::floor(static_cast<double>(*now) / kLengthStep) * kLengthStep + kLengthStep;
       next <= cap + 1e-9; next += kLengthStep) {
    const std::string t = FormatNumber(next);
    out.push_back({{Field(m, v.edit, t)}, std::string(v.label) + " " + Arrow(m.text(v.edit), t) + " cm"});
  }
  return out;
}

// Whether the beam bars a selector shows fit the width the sheet has now.
bool NowFits(const Model& m, Screen sheet, const char* selector, const Settings& s) {
  const BarItem bar = ParseBarItem(ItemOf(m.controls[selector]));
  const double stirrup = ParseBarItem(ItemOf(m.controls[StirrupSelector(sheet)])).diameter;
  return BarsFit(Num(m, BeamWidthEdit(sheet)), bar.count, bar.diameter, stirrup, s);
}

// Beam bars: the items with more area than now that fit the width, by area. Bars
// that do not fit now give way to every item that fits (misfit is told so).
std::vector<Option> BarOptions(const Model& m, Screen sheet, const VarSpec& v, const Settings& s,
                               bool* misfit = nullptr) {
  std::vector<Option> out{{}};
  const Control& sel = m.controls[v.selector];
  const double now = BeamBarArea(sheet, m, v.selector);
  const double width = Num(m, BeamWidthEdit(sheet));
  const double stirrup = ParseBarItem(ItemOf(m.controls[StirrupSelector(sheet)])).diameter;
  const bool fits = NowFits(m, sheet, v.selector, s);
  if (misfit) *misfit = !fits;
  std::vector<std::pair<double, int>> byArea;
  for (int i = 0; i < static_cast<int>(sel.items().size()); ++i) {
    const double area = sheet == Screen::Strip ? At(strip_rebar::kBeam, i).area : At(kMatBeamBars, i).area;
    const BarItem bar = ParseBarItem(sel.items()[i]);
    if ((fits ? area > now : i != sel.effectiveIndex()) && BarsFit(width, bar.count, bar.diameter, stirrup, s))
      byArea.push_back({area, i});
  }
  std::stable_sort(byArea.begin(), byArea.end());
  for (const auto& [area, i] : byArea)
    out.push_back({{Item(m, v.selector, i)},
                   std::string(v.label) + " " + Arrow(ItemOf(sel), sel.items()[i])});
  return out;
}

// Spaced bars: every bar of the selector at every spacing of the list that gives
// more steel per metre than now, by steel per metre (the wider spacing first).
std::vector<Option> SpacedOptions(const Model& m, Screen sheet, const VarSpec& v, const Settings& s) {
  std::vector<Option> out{{}};
  const auto pitch = NumberIn(m.text(v.edit));
  const Control& sel = m.controls[v.selector];
  const double nowArea = SpacedBarArea(sheet, m, v.selector);
  const double now = pitch && *pitch > 0 ? nowArea / static_cast<double>(*pitch) : 0;
  struct C {
    double perCm, spacing;
    int item;
  };
  std::vector<C> cs;
  const int nowItem = sel.effectiveIndex();
  for (int i = 0; i < static_cast<int>(sel.items().size()); ++i) {
    double area = 0;
    if (sheet == Screen::Strip)
      area = v.stirrups ? At(strip_rebar::kShear, i).area : At(strip_rebar::kFooting, i).area;
    else
      area = v.stirrups ? At(kMatStirrupAreas, i) : At(kMatSlabBars, i).area;
    const double diameter = ParseBarItem(sel.items()[i]).diameter;
    const auto& list = v.stirrups ? std::vector<double>(std::begin(kStirrupSpacings), std::end(kStirrupSpacings))
                                  : std::vector<double>(std::begin(kBarSpacings), std::end(kBarSpacings));
    for (double sp : list) {
      if (sp - diameter < ClearSpacing(diameter, s)) continue;
      if (area / sp > now * (1 + 1e-12)) cs.push_back({area / sp, sp, i});
    }
  }
  std::stable_sort(cs.begin(), cs.end(), [](const C& a, const C& b) {
    return a.perCm != b.perCm ? a.perCm < b.perCm : a.spacing > b.spacing;
  });
  const std::string before = ItemOf(sel) + "@" + m.text(v.edit);
  for (const C& c : cs) {
    Option o;
    if (c.item != nowItem) o.changes.push_back(Item(m, v.selector, c.item));
    const std::string t = FormatNumber(c.spacing);
    if (t != m.text(v.edit)) o.changes.push_back(Field(m, v.edit, t));
    o.text = std::string(v.label) + " " + Arrow(before, sel.items()[c.item] + "@" + t);
    out.push_back(std::move(o));
  }
  return out;
}

// ---------------------------------------------------------------------------
// Pressing and judging.

int PressSteps(HeadlessForm& w, int first, int last) {
  for (const Step& s : StepsOf(w.form.screen())) {
    if (s.number < first || s.number > last) continue;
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

bool Contains(const std::vector<const char*>& cells, const std::string& cell) {
  for (const char* c : cells)
    if (cell == c) return true;
  return false;
}

void Append(std::vector<InputChange>& to, const std::vector<InputChange>& changes) {
  to.insert(to.end(), changes.begin(), changes.end());
}

// The working copy in the state of the chain so far.
class Trial {
 public:
  Trial(const Form& original, const Settings& s) : w_(CopyOf(original)), s_(s) {}

  Screen sheet() const { return w_->form.screen(); }
  const Model& model() const { return w_->form.model; }
  const Settings& settings() const { return s_; }

  // Presses every step; the checks as the sheet shows them afterwards.
  int pressAll() {
    failedStep_ = PressSteps(*w_, 1, 3);
    checks_ = SheetChecks(w_->form.model, sheet(), failedStep_);
    dirtyFrom_ = 4;
    return failedStep_;
  }
  const std::vector<CheckResult>& checks() const { return checks_; }
  int failedStep() const { return failedStep_; }

  // Remembers the inputs of the chain that a stage's candidates may change.
  void remember(const std::vector<InputChange>& changes) {
    for (const InputChange& c : changes) {
      if (saved_.count(c.control)) continue;
      const Control& k = w_->form.model.controls[c.control];
      saved_[c.control] = {k.text(), k.index()};
    }
  }

  // Types the changes (the chain's inputs back first) without pressing.
  void type(const std::vector<InputChange>& changes) {
    restore();
    TypeChanges(w_->form, changes);
    for (const InputChange& c : changes) typed_.insert(c.control);
  }

  // Presses the steps the changes enter, up to the stage's step, and tells the checks.
  struct Outcome {
    bool ran = false;
    std::vector<CheckResult> checks;
  };
  Outcome press(int first, int stage) {
    const int from = std::min(first, dirtyFrom_);
    const int failed = PressSteps(*w_, from, stage);
    dirtyFrom_ = std::max(1, from);
    Outcome o;
    o.ran = failed == 0;
    o.checks = SheetChecks(w_->form.model, sheet(), failed);
    return o;
  }

  // Makes the changes part of the chain.
  void keep(const std::vector<InputChange>& changes) {
    type(changes);
    typed_.clear();
    saved_.clear();
    pressAll();
  }
  // Back to the chain's inputs, and its results.
  void back() {
    restore();
    pressAll();
  }

 private:
  struct State {
    std::string text;
    int index;
  };
  void restore() {
    for (const std::string& control : typed_) {
      const State& s = saved_.at(control);
      if (s.index >= 0)
        w_->form.choose(control, s.index);
      else
        w_->form.type(control, s.text);
    }
    typed_.clear();
  }

  std::unique_ptr<HeadlessForm> w_;
  Settings s_;
  std::vector<CheckResult> checks_;
  int failedStep_ = 0;
  int dirtyFrom_ = 4;
  std::map<std::string, State> saved_;
  std::set<std::string> typed_;
};

// A combination: the option of each variable of the stage.
struct Combination {
  std::vector<int> pick;
  double cost = 0;
};

// The search of one stage.
class StageSearch {
 public:
  StageSearch(Trial& t, const StageSpec& spec) : t_(t), spec_(spec) {
    baseChecks_ = t.checks();
    baseBreaches_ = NoticeRuleBreaches(t.model(), t.sheet());
    baseCost_ = CostOf(t.model(), t.sheet(), spec.step, t.settings());
  }

  // The stage's checks fail in the chain, or its inputs break a rule it can mend.
  bool needed() {
    for (const CheckResult& c : baseChecks_)
      if (c.step == spec_.step && c.computed && !c.ok()) return true;
    return !mendable().empty();
  }
  double baseCost() const { return baseCost_; }

  struct Solution {
    std::vector<InputChange> changes;
    std::vector<std::string> texts;
    double cost = 0;
    std::vector<CheckResult> checks;
  };

  // The cheapest passing combinations, at most `count`, cheapest first.
  std::vector<Solution> solve(std::size_t count) {
    std::vector<Var> dims;
    for (const VarSpec& v : spec_.dims) dims.push_back({&v, DimensionOptions(t_.model(), v, t_.settings())});
    // Every combination of the dimensions, by the cost of the concrete.
    std::vector<Combination> outer{{std::vector<int>(dims.size(), 0)}};
    for (std::size_t i = 0; i < dims.size(); ++i) {
      std::vector<Combination> next;
      for (const Combination& c : outer)
        for (int k = 0; k < static_cast<int>(dims[i].options.size()); ++k) {
          Combination n = c;
          n.pick[i] = k;
          next.push_back(n);
        }
      outer = std::move(next);
    }
    for (Combination& c : outer) {
      t_.remember(changesOf(dims, c.pick));
      t_.type(changesOf(dims, c.pick));
      c.cost = CostOf(t_.model(), t_.sheet(), spec_.step, t_.settings());
    }
    std::stable_sort(outer.begin(), outer.end(),
                     [](const Combination& a, const Combination& b) { return a.cost < b.cost; });
    std::vector<Solution> found;
    for (const Combination& c : outer) {
      if (found.size() >= count && c.cost >= found.back().cost) break;
      if (auto s = inner(dims, c.pick)) {
        // Distinct alternatives only: two searches that step back to the same change are one.
        auto same = [&](const Solution& f) {
          if (f.changes.size() != s->changes.size()) return false;
          for (std::size_t i = 0; i < f.changes.size(); ++i)
            if (f.changes[i].control != s->changes[i].control || f.changes[i].after != s->changes[i].after)
              return false;
          return true;
        };
        if (std::any_of(found.begin(), found.end(), same)) continue;
        found.push_back(std::move(*s));
        std::stable_sort(found.begin(), found.end(),
                         [](const Solution& a, const Solution& b) { return a.cost < b.cost; });
        if (found.size() > count) found.pop_back();
      }
    }
    return found;
  }

  // The rules the stage's variables can mend.
  std::vector<std::string> mendable() {
    if (!mendable_) {
      mendable_.emplace();
      for (const VarSpec& v : spec_.steel) {
        if (v.type != VarType::Bars) continue;
        for (const Option& o : BarOptions(t_.model(), t_.sheet(), v, t_.settings())) {
          t_.remember(o.changes);
          t_.type(o.changes);
          const auto now = NoticeRuleBreaches(t_.model(), t_.sheet());
          for (const std::string& b : baseBreaches_)
            if (std::find(now.begin(), now.end(), b) == now.end() &&
                std::find(mendable_->begin(), mendable_->end(), b) == mendable_->end())
              mendable_->push_back(b);
        }
        t_.type({});
      }
    }
    return *mendable_;
  }

 private:
  std::vector<InputChange> changesOf(const std::vector<Var>& vars, const std::vector<int>& pick) {
    std::vector<InputChange> out;
    for (std::size_t i = 0; i < vars.size(); ++i) Append(out, vars[i].options[pick[i]].changes);
    return out;
  }

  int firstStep(const std::vector<Var>& vars, const std::vector<int>& pick) {
    int first = spec_.step;
    for (std::size_t i = 0; i < vars.size(); ++i)
      if (pick[i] > 0) first = std::min(first, vars[i].spec->firstStep);
    return first;
  }

  // The rules the inputs break that the stage could mend, or that it brought in.
  bool breaksRule() {
    const auto mend = mendable();
    for (const std::string& b : NoticeRuleBreaches(t_.model(), t_.sheet())) {
      if (std::find(mend.begin(), mend.end(), b) != mend.end()) return true;
      if (std::find(baseBreaches_.begin(), baseBreaches_.end(), b) == baseBreaches_.end()) return true;
    }
    return false;
  }

  // Types the combination and presses: the checks, or nothing when it is rejected
  // before pressing (a rule, a bar that does not fit).
  struct Judged {
    bool stagePasses = false;
    std::vector<CheckResult> checks;
  };
  Judged judge(const std::vector<Var>& vars, const std::vector<int>& pick) {
    const auto changes = changesOf(vars, pick);
    t_.remember(changes);
    t_.type(changes);
    Judged j;
    if (breaksRule() || !barsFit(vars)) return j;
    Trial::Outcome o = t_.press(firstStep(vars, pick), spec_.step);
    j.checks = std::move(o.checks);
    j.stagePasses = o.ran;
    for (const CheckResult& c : j.checks) {
      if (!j.stagePasses) break;
      if (c.step == spec_.step && c.computed && !c.ok()) j.stagePasses = false;
      if (c.step < spec_.step) {
        const CheckResult* before = Find(baseChecks_, c.cell);
        if (before && before->ok() && !c.ok()) j.stagePasses = false;
      }
    }
    return j;
  }

  // The beam's bars, as typed, fit the width the combination gives.
  bool barsFit(const std::vector<Var>& vars) {
    for (const Var& v : vars)
      if (v.spec->type == VarType::Bars && !NowFits(t_.model(), t_.sheet(), v.spec->selector, t_.settings()))
        return false;
    return true;
  }

  bool targetsPass(const VarSpec& v, const Judged& j) {
    if (j.checks.empty()) return false;
    for (const CheckResult& c : j.checks)
      if (Contains(v.targets, c.cell) && c.computed && !c.ok()) return false;
    return true;
  }

  // With the dimensions chosen: each steel variable at its smallest option that
  // passes the checks it serves, then the whole checked; then stepped back where
  // the stage still passes.
  std::optional<Solution> inner(const std::vector<Var>& dims, const std::vector<int>& dimPick) {
    // The steel's options depend on the dimensions (the width the bars fit in).
    t_.type(changesOf(dims, dimPick));
    std::vector<Var> vars = dims;
    std::vector<bool> misfits(dims.size(), false);
    for (const VarSpec& v : spec_.steel) {
      bool misfit = false;
      Var var{&v, v.type == VarType::Bars ? BarOptions(t_.model(), t_.sheet(), v, t_.settings(), &misfit)
                                          : SpacedOptions(t_.model(), t_.sheet(), v, t_.settings())};
      vars.push_back(std::move(var));
      misfits.push_back(misfit);
    }
    // The rules: an option is kept when it brings in no breach; a variable whose
    // value now breaks a rule it can mend takes only the options that mend it.
    std::vector<int> pick(vars.size(), 0);
    for (std::size_t i = 0; i < dims.size(); ++i) pick[i] = dimPick[i];
    if (!baseBreaches_.empty())
      for (std::size_t i = dims.size(); i < vars.size(); ++i) {
        std::vector<std::pair<Option, std::size_t>> judged;
        bool culprit = false;
        for (std::size_t k = 1; k < vars[i].options.size(); ++k) {
          std::vector<int> p = pick;
          p[i] = static_cast<int>(k);
          t_.remember(changesOf(vars, p));
          t_.type(changesOf(vars, p));
          const auto now = NoticeRuleBreaches(t_.model(), t_.sheet());
          bool subset = true;
          for (const std::string& b : now)
            if (std::find(baseBreaches_.begin(), baseBreaches_.end(), b) == baseBreaches_.end()) subset = false;
          if (!subset) continue;
          if (now.size() < baseBreaches_.size()) culprit = true;
          judged.push_back({vars[i].options[k], now.size()});
        }
        std::vector<Option> kept{vars[i].options[0]};
        for (auto& [o, n] : judged)
          if (!culprit || n < baseBreaches_.size()) kept.push_back(std::move(o));
        vars[i].options = std::move(kept);
        vars[i].mustChange = culprit;
        if (culprit) pick[i] = 1;
      }
    // Bars that do not fit this width must change to ones that do.
    for (std::size_t i = dims.size(); i < vars.size(); ++i)
      if (misfits[i]) {
        if (vars[i].options.size() < 2) return std::nullopt;
        vars[i].mustChange = true;
        pick[i] = std::max(pick[i], 1);
      }
    Judged j = judge(vars, pick);
    for (int round = 0; round < 2 && !j.stagePasses; ++round) {
      for (std::size_t i = dims.size(); i < vars.size(); ++i) {
        if (!j.checks.empty() && targetsPass(*vars[i].spec, j)) continue;
        // The smallest option that passes its checks.
        int lo = pick[i] + 1, hi = static_cast<int>(vars[i].options.size()) - 1, best = -1;
        if (j.checks.empty()) lo = pick[i];  // rejected before pressing: judge it pressed
        while (lo <= hi) {
          const int mid = (lo + hi) / 2;
          std::vector<int> p = pick;
          p[i] = mid;
          const Judged k = judge(vars, p);
          if (targetsPass(*vars[i].spec, k)) {
            best = mid;
            hi = mid - 1;
          } else {
            lo = mid + 1;
          }
        }
        if (best < 0) return std::nullopt;
        pick[i] = best;
      }
      j = judge(vars, pick);
    }
    if (!j.stagePasses) return std::nullopt;
    // Minimal: no single variable can step back and still pass.
    for (bool stepped = true; stepped;) {
      stepped = false;
      for (std::size_t i = 0; i < vars.size(); ++i) {
        if (pick[i] == (vars[i].mustChange ? 1 : 0)) continue;
        std::vector<int> p = pick;
        --p[i];
        Judged k = judge(vars, p);
        if (k.stagePasses) {
          pick = p;
          j = std::move(k);
          stepped = true;
        }
      }
    }
    Solution s;
    s.changes = changesOf(vars, pick);
    for (std::size_t i = 0; i < vars.size(); ++i)
      if (pick[i] > 0) s.texts.push_back(vars[i].options[pick[i]].text);
    t_.type(s.changes);
    s.cost = CostOf(t_.model(), t_.sheet(), spec_.step, t_.settings());
    s.checks = std::move(j.checks);
    return s;
  }

  Trial& t_;
  const StageSpec& spec_;
  std::vector<CheckResult> baseChecks_;
  std::vector<std::string> baseBreaches_;
  std::optional<std::vector<std::string>> mendable_;
  double baseCost_ = 0;
};

std::string Joined(const std::vector<std::string>& texts, const char* sep) {
  std::string out;
  for (const std::string& t : texts) out += (out.empty() ? "" : sep) + t;
  return out;
}

// The smallest whole kN/㎡ the ground must bear, never below the notice's floor:
// searched upward in growing steps, then halved back.
std::optional<long> RequiredBearing(Trial& t, const StageSpec& spec, const std::string& cell) {
  const auto v = NumberIn(t.model().text(spec.bearing));
  if (!v) return std::nullopt;
  auto passes = [&](long k) {
    const std::vector<InputChange> c{Field(t.model(), spec.bearing, std::to_string(k))};
    t.remember(c);
    t.type(c);
    const Trial::Outcome o = t.press(1, 1);
    const CheckResult* r = Find(o.checks, cell);
    return o.ran && r && r->ok();
  };
  long failing = static_cast<long>(std::floor(static_cast<double>(*v)));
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
  return std::max(passing, NoticeBearingFloor(t.sheet()));
}

Proposal MakeProposal(const StageSearch::Solution& s, double baseCost, Screen sheet, int step,
                      const std::string& cell) {
  Proposal p;
  p.kind = ProposalKind::Steel;
  for (const InputChange& c : s.changes)
    if (c.index < 0 && c.control.rfind("Edit", 0) == 0) {
      // A spacing is steel; a dimension is a length.
      static const std::set<std::string> spacings = {
          strip_names::kFootingBarPitch, strip_names::kStirrupPitch,  mat_names::kTopSpacingLx,
          mat_names::kTopSpacingLy,      mat_names::kBottomSpacingLx, mat_names::kBottomSpacingLy,
          mat_names::kStirrupSpacing};
      if (!spacings.count(c.control)) p.kind = ProposalKind::Length;
    }
  p.changes = s.changes;
  p.text = Joined(s.texts, "、");
  if (const CheckResult* r = Find(s.checks, cell)) {
    p.ratioAfter = FormatRatio(*r);
    p.verdictAfter = r->verdict;
  }
  p.costDelta = s.cost - baseCost;
  p.costText = Yen(p.costDelta) + " " + CostUnit(sheet, step);
  return p;
}

// Adds changes to the chain: a control already in it keeps its place and its first
// "before", and takes the new value.
void AddToChain(std::vector<InputChange>& chain, const std::vector<InputChange>& changes) {
  for (const InputChange& c : changes) {
    auto it = std::find_if(chain.begin(), chain.end(),
                           [&](const InputChange& k) { return k.control == c.control; });
    if (it == chain.end()) {
      chain.push_back(c);
    } else {
      it->after = c.after;
      it->index = c.index;
    }
  }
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
  bool anyFails = false;
  for (const CheckAdvice& c : checks)
    if (c.failsNow() || !c.rule.empty()) anyFails = true;
  if (steps.failedStep != 0) return 3;
  if (!anyFails) return 0;
  if (groundFinding || afterFailedStep != 0) return 3;
  for (const CheckAdvice& c : checks)
    if (!c.rule.empty() && c.proposals.empty()) return 3;  // a rule no candidate mends
  for (const CheckResult& c : after)
    if (!c.ok()) return 3;
  return 1;
}

std::string DesignAdvice::chainText() const { return Joined(chainTexts, "; "); }

DesignAdvice Advise(const Form& sheet, const Settings& settings) {
  DesignAdvice advice;
  advice.sheet = sheet.screen();
  if (advice.sheet == Screen::Start) return advice;
  Trial t(sheet, settings);
  const int failed = t.pressAll();
  advice.steps.failedStep = failed;
  if (failed) advice.steps.failedCaption = t.model().text(StepsOf(advice.sheet)[failed - 1].button);
  const std::vector<CheckResult> original = t.checks();
  for (const CheckResult& now : original) {
    CheckAdvice a;
    a.now = now;
    a.inChain = now;
    advice.checks.push_back(a);
  }
  // The steps that ran through, in order.
  for (const StageSpec& spec : StagesOf(t.model(), advice.sheet)) {
    if (failed && spec.step >= failed) break;
    for (CheckAdvice& a : advice.checks)
      if (a.now.step == spec.step)
        if (const CheckResult* c = Find(t.checks(), a.now.cell)) a.inChain = *c;
    StageSearch search(t, spec);
    if (!search.needed()) continue;
    // The check the stage's proposals stand at: its first failing one, or its
    // first when only a rule asks for the change.
    CheckAdvice* at = nullptr;
    for (CheckAdvice& a : advice.checks)
      if (a.now.step == spec.step && !at && a.failsInChain()) at = &a;
    const std::vector<std::string> rules = search.mendable();
    if (!at)
      for (CheckAdvice& a : advice.checks)
        if (a.now.step == spec.step && !at) at = &a;
    if (!at) continue;
    if (!rules.empty()) at->rule = Joined(rules, "、");
    std::vector<StageSearch::Solution> found = search.solve(3);
    if (!found.empty()) {
      for (const StageSearch::Solution& s : found)
        at->proposals.push_back(MakeProposal(s, search.baseCost(), advice.sheet, spec.step, at->now.cell));
      AddToChain(advice.chain, found.front().changes);
      advice.chainTexts.push_back(at->proposals.front().text);
      t.keep(found.front().changes);
      // The step's other checks, with its proposal in.
      for (CheckAdvice& a : advice.checks)
        if (a.now.step == spec.step && &a != at)
          if (const CheckResult* c = Find(t.checks(), a.now.cell)) {
            a.passesByItsStep = a.failsInChain() && c->ok();
            a.inChain = *c;
          }
      continue;
    }
    t.back();
    if (spec.bearing && at->failsInChain()) {
      // No dimension within the bounds: the ground, as a finding.
      if (const auto need = RequiredBearing(t, spec, at->now.cell)) {
        at->unresolved = std::string("必要な地耐力 ") + spec.bearingLabel + " ≧ " +
                         std::to_string(*need) + " kN/㎡: 地盤改良または基礎形式の見直し";
        at->ground = true;
        advice.groundFinding = true;
      }
      t.back();
    }
    if (at->unresolved.empty()) {
      at->unresolved = "候補の範囲では OK になりません (";
      std::vector<std::string> bounds;
      for (const VarSpec& v : spec.dims)
        bounds.push_back(std::string(v.label) + " " + FormatNumber(settings.*(v.cap)) + " cm");
      at->unresolved += Joined(bounds, "、") + " まで" + (spec.steel.empty() ? "" : "、納まる鉄筋で") + ")";
    }
    // The step's other failing checks say the same.
    if (!at->ground)
      for (CheckAdvice& a : advice.checks)
        if (a.now.step == spec.step && &a != at && a.failsInChain()) a.unresolved = at->unresolved;
  }
  t.pressAll();
  advice.after = t.checks();
  advice.afterFailedStep = t.failedStep();
  return advice;
}

}  // namespace fundolo::assist
