// The design assist: every proposal, typed into the sheet and its steps pressed,
// makes its check pass; the candidate just before it on its ladder does not.
#include <gtest/gtest.h>

#include <algorithm>

#include "assist/design_assist.h"
#include "assist/sheets.h"
#include "sheet/numbers.h"

namespace fundolo::test {
namespace {

using assist::Advise;
using assist::CheckAdvice;
using assist::DesignAdvice;
using assist::InputChange;
using assist::Proposal;
using assist::ProposalKind;
using assist::TypeChanges;

std::string Describe(const DesignAdvice& a) {
  std::string out = "status " + std::to_string(a.status()) + " chain: " + a.chainText() + "\n";
  for (const CheckAdvice& c : a.checks) {
    out += "  " + c.now.name + " " + c.now.left + c.now.relation + c.now.right + " " +
           c.now.verdict + " " + FormatRatio(c.now) + " | in chain " + c.inChain.verdict;
    for (const Proposal& p : c.proposals) out += " [" + p.text + " → " + p.ratioAfter + "]";
    if (!c.unresolved.empty()) out += " (" + c.unresolved + ")";
    out += "\n";
  }
  return out;
}

// Every control's text, selection and check state, and the remembered values.
std::string Snapshot(const Form& f) {
  std::string out;
  for (const Control* c : f.model.controls.all())
    out += c->name() + "=" + c->text() + "|" + std::to_string(c->fontColor()) +
           std::to_string(c->visible()) + std::to_string(c->checked()) + "|" +
           std::to_string(c->index()) + "\n";
  for (const auto& [name, value] : f.model.memory.all()) out += name + ":" + FormatNumber(value) + "\n";
  return out;
}

// A copy of the window with the changes typed and every step pressed.
struct Applied {
  std::unique_ptr<HeadlessForm> w;
  StepsRun run;
  std::vector<CheckResult> checks;
  const CheckResult* find(const std::string& cell) const {
    for (const CheckResult& c : checks)
      if (c.cell == cell) return &c;
    return nullptr;
  }
};
Applied Apply(const Form& original, const std::vector<InputChange>& changes) {
  Applied a{CopyOf(original), {}, {}};
  TypeChanges(a.w->form, changes);
  a.run = RunSteps(*a.w);
  a.checks = SheetChecks(a.w->form.model, a.w->form.screen(), a.run.failedStep);
  return a;
}

std::vector<InputChange> Joined(std::vector<InputChange> a, const std::vector<InputChange>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// What an independent reader checks of each proposal: applied on the chain before
// it, every check of its step passes and the checks before that passed still do;
// the beam bars fit the width by the clear spacing; dimensions are 5 cm values
// within the bounds; spacings come from the lists; no main bar of the rise is
// below D13; and no single dimension can step back 5 cm and still pass.
void HoldProposals(const Form& original, const DesignAdvice& advice) {
  const assist::Settings s;
  std::vector<InputChange> chain;
  const bool strip = advice.sheet == Screen::Strip;
  for (const CheckAdvice& c : advice.checks) {
    SCOPED_TRACE(c.now.name + "\n" + Describe(advice));
    if (c.proposals.empty()) {
      // A failing step says why at its first failing check.
      if (c.failsInChain()) {
        bool said = false;
        for (const CheckAdvice& o : advice.checks)
          if (o.now.step == c.now.step && (!o.unresolved.empty() || !o.proposals.empty())) said = true;
        EXPECT_TRUE(said);
      }
      continue;
    }
    const Applied before = Apply(original, chain);
    auto stageHolds = [&](const Applied& a) {
      if (a.run.failedStep != 0 && a.run.failedStep <= c.now.step) return false;
      for (const CheckResult& e : a.checks) {
        if (e.step == c.now.step && !e.ok()) return false;
        const CheckResult* was = before.find(e.cell);
        if (e.step < c.now.step && was && was->ok() && !e.ok()) return false;
      }
      return true;
    };
    double lastCost = -1e300;
    for (const Proposal& p : c.proposals) {
      SCOPED_TRACE(p.text);
      const Applied with = Apply(original, Joined(chain, p.changes));
      EXPECT_TRUE(stageHolds(with));
      EXPECT_GE(p.costDelta, lastCost) << "cheapest first";
      lastCost = p.costDelta;
      const Model& m = with.w->form.model;
      for (const InputChange& ch : p.changes) {
        const bool spacing = ch.control == "Edit8" || ch.control == "Edit17" || ch.control == "Edit28" ||
                             ch.control == "Edit31" || ch.control == "Edit30" || ch.control == "Edit42" ||
                             ch.control == "Edit39";
        if (ch.index >= 0) continue;
        const double v = ParseNumber(ch.after);
        if (spacing) {
          const std::vector<double> list = ch.control == "Edit17" || ch.control == "Edit39"
                                               ? std::vector<double>{10, 15, 20, 25, 30}
                                               : std::vector<double>{10, 12.5, 15, 20, 25, 30};
          EXPECT_NE(std::find(list.begin(), list.end(), v), list.end()) << ch.control << " " << ch.after;
          continue;
        }
        EXPECT_NEAR(std::fmod(v, 5.0), 0.0, 1e-9) << ch.control;
        EXPECT_GT(v, ParseNumber(ch.before));
        const double cap = ch.control == "Edit13" || ch.control == "Edit36" ? s.maxBeamDepth
                           : ch.control == "Edit3"                          ? s.maxFootingWidth
                           : ch.control == "Edit15" || ch.control == "Edit35" ? s.maxBeamWidth
                                                                               : s.maxThickness;
        EXPECT_LE(v, cap) << ch.control;
        // Minimal: 5 cm less of this dimension fails (a width less may not take the bars).
        const bool width = ch.control == "Edit15" || ch.control == "Edit35";
        if (!width && v - 5 >= ParseNumber(ch.before)) {
          std::vector<InputChange> less = p.changes;
          for (InputChange& l : less)
            if (l.control == ch.control) l.after = FormatNumber(v - 5);
          EXPECT_FALSE(stageHolds(Apply(original, Joined(chain, less)))) << ch.control << " could step back";
        }
      }
      // The beam's bars as built: they fit, and the rise's main bars are D13 or more.
      const std::string width = m.text(strip ? "Edit15" : "Edit35");
      const assist::BarItem stirrup = assist::ParseBarItem(m.controls[strip ? "ComboBox4" : "ComboBox10"].text());
      for (const char* sel : strip ? std::vector<const char*>{"ComboBox2", "ComboBox3"}
                                   : std::vector<const char*>{"ComboBox8", "ComboBox9"}) {
        if (c.now.step != 3) continue;
        const assist::BarItem bar = assist::ParseBarItem(m.controls[sel].text());
        const double need = 2 * 4 + 2 * stirrup.diameter + bar.count * bar.diameter +
                            (bar.count - 1) * std::max({2.5, 1.5 * bar.diameter, 2.5});
        EXPECT_LE(need, ParseNumber(width) + 1e-9) << sel << " " << m.controls[sel].text();
        bool changed = false;
        for (const InputChange& ch : p.changes) changed |= ch.control == sel;
        if (changed) {
          EXPECT_GE(bar.diameter, 1.3) << sel;
        }
      }
    }
    chain = Joined(chain, c.proposals.front().changes);
  }
  // The chain gives the verdicts the advice reports.
  const Applied end = Apply(original, chain);
  ASSERT_EQ(end.checks.size(), advice.after.size());
  for (std::size_t i = 0; i < end.checks.size(); ++i)
    EXPECT_EQ(end.checks[i].verdict, advice.after[i].verdict) << end.checks[i].name;
  // Each control once in the chain.
  for (std::size_t i = 0; i < advice.chain.size(); ++i)
    for (std::size_t k = i + 1; k < advice.chain.size(); ++k)
      EXPECT_NE(advice.chain[i].control, advice.chain[k].control);
}

void HoldGenerated(bool strip, unsigned seed, int sheets) {
  std::mt19937 rng(seed);
  int withProposals = 0, unresolved = 0;
  for (int n = 0; n < sheets; ++n) {
    Window w;
    Show(w, strip, strip ? RandomStrip(rng) : RandomMat(rng));
    const std::string before = Snapshot(w.form);
    const DesignAdvice advice = Advise(w.form);
    EXPECT_EQ(Snapshot(w.form), before) << "advice leaves the sheet alone";
    SCOPED_TRACE("sheet " + std::to_string(n));
    HoldProposals(w.form, advice);
    if (advice.status() == 1) ++withProposals;
    if (advice.status() == 3) ++unresolved;
    if (::testing::Test::HasFatalFailure()) return;
  }
  EXPECT_GT(withProposals, sheets / 10);
  EXPECT_GT(unresolved, 0);
}

TEST(DesignAssist, GeneratedStripSheets) { HoldGenerated(true, 1818, 60); }
TEST(DesignAssist, GeneratedMatSheets) { HoldGenerated(false, 8181, 45); }


const CheckAdvice& Of(const DesignAdvice& a, const std::string& cell) {
  for (const CheckAdvice& c : a.checks)
    if (c.now.cell == cell) return c;
  throw std::runtime_error("no check " + cell);
}

// Beams on both sides of the fit: 2 × 4 cm cover + 2 stirrup legs + the bars + the
// clear spacings (max of 2.5 cm, 1.5 φ, 1.25 × the aggregate).
TEST(DesignAssist, BarsFitTheBeamByTheClearSpacing) {
  struct Case {
    double width;
    const char* item;
    double stirrup, aggregate;
    bool fits;
  };
  const Case cases[] = {
      {12, "1-D19", 1.0, 20, true},    // 8 + 2 + 1.9 = 11.9
      {11.8, "1-D19", 1.0, 20, false},
      {12, "2-D10", 1.0, 20, false},   // 8 + 2 + 2 + 2.5 = 14.5
      {15, "2-D13", 1.0, 20, false},   // 15.1
      {15.1, "2-D13", 1.0, 20, true},
      {15.1, "2-D13", 1.3, 20, false}, // D13 stirrups: 15.7
      {18, "2-D19", 1.0, 20, true},    // 1.5 × 1.9 = 2.85: 16.65
      {16.6, "2-D19", 1.0, 20, false},
      {19.8, "3-D16", 1.0, 20, true},  // 8 + 2 + 4.8 + 2 × 2.5
      {19.7, "3-D16", 1.0, 20, false},
      {15.725, "2-D13", 1.0, 25, true}, // 1.25 × 25 mm = 3.125 cm
      {15.7, "2-D13", 1.0, 25, false},
  };
  for (const Case& c : cases) {
    assist::Settings s;
    s.aggregate = c.aggregate;
    const assist::BarItem bar = assist::ParseBarItem(c.item);
    EXPECT_EQ(assist::BarsFit(c.width, bar.count, bar.diameter, c.stirrup, s), c.fits)
        << c.width << " " << c.item << " stirrup " << c.stirrup << " aggregate " << c.aggregate;
  }
  const assist::BarItem alternating = assist::ParseBarItem("D10,D13");
  EXPECT_EQ(alternating.count, 1);
  EXPECT_DOUBLE_EQ(alternating.diameter, 1.3);
  EXPECT_DOUBLE_EQ(assist::ClearSpacing(1.9, {}), 1.5 * 1.9);
  EXPECT_DOUBLE_EQ(assist::ClearSpacing(1.3, {}), 2.5);
}

// The cost by hand: concrete m³ × 20,000 + steel cm³ × 7.85 g/cm³ × 120 円/kg.
TEST(DesignAssist, CostOfConcreteAndSteelByHand) {
  Window mat;
  Show(mat, false, MatExample());  // d 15, four sets of D13@20
  // 0.15 m³/㎡ → 3000; 4 × 1.27 cm² × 5 bars × 100 cm = 2540 cm³ → 19.939 kg → 2392.68
  EXPECT_NEAR(assist::CostOf(mat.form.model, Screen::Mat, 2, {}), 3000 + 2540 * 7.85e-3 * 120, 1e-6);
  Window strip;
  Show(strip, true, StripExample());  // B 45, d 15, b 15, h 60, D13@20, 1-D13 top and bottom
  // (45 × 15 + 15 × 45) cm² × 100 cm = 0.135 m³ → 2700;
  // 1.27 × 5 × 45 + (1.27 + 1.27) × 100 = 539.75 cm³ → 508.4445
  EXPECT_NEAR(assist::CostOf(strip.form.model, Screen::Strip, 3, {}), 2700 + 539.75 * 7.85e-3 * 120, 1e-6);
  assist::Settings dear;
  dear.steelPrice = 240;
  EXPECT_NEAR(assist::CostOf(strip.form.model, Screen::Strip, 3, dear), 2700 + 539.75 * 7.85e-3 * 240, 1e-6);
}

// A beam far too weak at h 45: depth alone would need more than 100 cm; the
// cheapest is combined, the alternatives follow by cost with their difference.
TEST(DesignAssist, TheCheapestChangeIsCombined) {
  const Inputs in = {{"Edit1", "120"}, {"Edit2", "1000"}, {"Edit3", "90"},  {"Edit4", "50"},
                     {"Edit5", "24"},  {"Edit6", "20"},   {"Edit15", "18"}, {"ComboBox1", "1"},
                     {"Edit8", "15"},  {"Edit10", "455"}, {"Edit13", "45"}, {"ComboBox2", "1"},
                     {"ComboBox3", "1"}};
  Window w;
  Show(w, true, in);
  const DesignAdvice a = Advise(w.form);
  const Applied deep = Apply(w.form, {{"Edit13", "45", "100", -1}});
  EXPECT_FALSE(deep.find("Panel55")->ok()) << "h 100 alone does not do";
  const CheckAdvice& mid = Of(a, "Panel55");
  ASSERT_EQ(mid.proposals.size(), 3u) << Describe(a);
  EXPECT_EQ(mid.proposals[0].text, "h 45→50 cm、上端筋 1-D13→2-D16、下端筋 1-D13→1-D19");
  EXPECT_EQ(mid.proposals[0].costText, "+586 円/m");
  EXPECT_LT(mid.proposals[0].costDelta, mid.proposals[1].costDelta);
  EXPECT_EQ(a.chainText(), mid.proposals[0].text);
  EXPECT_EQ(a.status(), 1);
  HoldProposals(w.form, a);
}

// Two D13 do not fit a 12 cm rise (15.1 cm needed): the beam's proposal changes
// the bars to ones that fit (or widens it); h goes to 60, which also mends the
// rise's height above ground (h − Df 21 < 30 cm), a rule the sheet breaks today.
TEST(DesignAssist, BarsThatDoNotFitNowAreChanged) {
  Window w;
  Show(w, true,
       {{"Edit1", "100"}, {"Edit2", "1000"}, {"Edit3", "60"}, {"Edit4", "50"}, {"Edit5", "24"},
        {"Edit6", "15"}, {"Edit15", "12"}, {"ComboBox1", "1"}, {"Edit8", "20"}, {"Edit10", "455"},
        {"Edit13", "45"}, {"ComboBox2", "4"}, {"ComboBox3", "4"}});
  const DesignAdvice a = Advise(w.form);
  ASSERT_FALSE(Of(a, "Panel55").proposals.empty()) << Describe(a);
  EXPECT_EQ(a.chainText(), "h 45→60 cm、上端筋 2-D13→1-D19、下端筋 2-D13→1-D16");
  EXPECT_EQ(a.status(), 1);
  HoldProposals(w.form, a);
}

// The rules of the notice as a floor: a rise with D10 main bars that passes its
// checks gets D13 as its first proposal; no proposal brings D10 in.
TEST(DesignAssist, TheNoticeRulesAreAFloor) {
  Window w;
  Inputs in = StripExample();
  in.insert(in.end(), {{"ComboBox2", "0"}, {"ComboBox3", "3"}});  // 1-D10, 2-D10
  Show(w, true, in);
  // The rules rows by their words and clause; the top cover of 3 cm (a row of its
  // own, no bar changes it) fails too.
  const std::string top = "立上りの上端の主筋（D13以上） (平成12年建設省告示第1347号 第1第4項)";
  const std::string bottom = "立上りの下部の主筋（D13以上） (平成12年建設省告示第1347号 第1第4項)";
  const auto before = assist::NoticeRuleBreaches(w.form.model, Screen::Strip);
  auto breaks = [](const std::vector<std::string>& rows, const std::string& rule) {
    return std::find(rows.begin(), rows.end(), rule) != rows.end();
  };
  ASSERT_TRUE(breaks(before, top) && breaks(before, bottom)) << testing::PrintToString(before);
  const DesignAdvice a = Advise(w.form);
  const CheckAdvice& mid = Of(a, "Panel55");
  EXPECT_EQ(mid.rule, top + "、" + bottom);
  ASSERT_FALSE(mid.proposals.empty()) << Describe(a);
  EXPECT_EQ(mid.proposals[0].text, "上端筋 1-D10→1-D13、下端筋 2-D10→1-D16") << Describe(a);
  EXPECT_EQ(a.status(), 1);
  const Applied after = Apply(w.form, a.chain);
  const auto now = assist::NoticeRuleBreaches(after.w->form.model, Screen::Strip);
  EXPECT_FALSE(breaks(now, top) || breaks(now, bottom)) << testing::PrintToString(now);
  EXPECT_EQ(now.size(), before.size() - 2) << "no row broken that was kept";
}

// The ground is no design variable: a finding with the notice's floor, never in
// the chain, and the checks after the chain still show the pressure failing.
TEST(DesignAssist, TheGroundIsAFinding) {
  const Inputs mat = {{"Edit20", "150"},  {"Edit21", "200"},   {"Edit22", "300"},  {"Edit25", "15"},
                      {"Edit26", "10"},   {"Edit23", "20"},    {"ComboBox5", "2"}, {"ComboBox11", "2"},
                      {"ComboBox7", "2"}, {"ComboBox12", "2"}, {"Edit28", "20"},   {"Edit31", "20"},
                      {"Edit30", "20"},   {"Edit42", "20"},    {"Edit33", "200"},  {"Edit35", "15"},
                      {"Edit36", "60"},   {"Edit44", "100"},   {"ComboBox8", "5"}, {"ComboBox9", "1"}};
  Window w;
  Show(w, false, mat);
  const DesignAdvice a = Advise(w.form);
  const CheckAdvice& pressure = Of(a, "Panel83");
  EXPECT_TRUE(pressure.proposals.empty());
  EXPECT_TRUE(pressure.ground);
  // σe 25 + 24 × 0.15 = 28.6
  EXPECT_EQ(pressure.unresolved, "必要な地耐力 qa ≧ 29 kN/㎡: 地盤改良または基礎形式の見直し");
  EXPECT_TRUE(a.chain.empty());
  EXPECT_EQ(a.status(), 3);
  EXPECT_FALSE(a.after.at(0).ok());

  // A light mat on weak ground needs 11 by the pressure, and 20 by the notice.
  Window weak;
  Inputs light = mat;
  light.insert(light.end(), {{"Edit20", "45"}, {"Edit23", "5"}});  // σe 7.5 + 3.6 = 11.1
  Show(weak, false, light);
  const DesignAdvice b = Advise(weak.form);
  EXPECT_EQ(Of(b, "Panel83").unresolved, "必要な地耐力 qa ≧ 20 kN/㎡: 地盤改良または基礎形式の見直し")
      << Describe(b);

  // A strip footing whose embedment eats the ground: no width helps.
  Window strip;
  Inputs in = StripExample();
  in.insert(in.end(), {{"Edit4", "5"}, {"Edit5", "40"}});  // fe' = 5 - 8 = -3
  Show(strip, true, in);
  const DesignAdvice c = Advise(strip.form);
  EXPECT_EQ(Of(c, "Panel15").unresolved, "必要な地耐力 fe ≧ 30 kN/㎡: 地盤改良または基礎形式の見直し")
      << Describe(c);
  EXPECT_EQ(c.status(), 3);
}

// A slab-only mat (step ③ empty) gets proposals for its slab; a strip footing
// without its beam, for its footing.
TEST(DesignAssist, SheetsWithoutABeamGetTheirEarlierSteps) {
  auto holds = [](bool strip, const Inputs& in) {
    Window w;
    Show(w, strip, in);
    const DesignAdvice a = Advise(w.form);
    EXPECT_EQ(a.steps.failedStep, 3);
    EXPECT_FALSE(a.chain.empty()) << Describe(a);
    EXPECT_EQ(a.status(), 3);
    for (const CheckResult& c : a.after)
      if (c.step == 2) {
        EXPECT_TRUE(c.ok()) << c.name;
      }
    HoldProposals(w.form, a);
  };
  Inputs footing = StripExample();
  footing.insert(footing.end(), {{"Edit1", "150"}, {"Edit13", ""}});  // σe 33.3 > fe' 25.2
  holds(true, footing);
  Inputs slab = MatExample();
  slab.erase(std::remove_if(slab.begin(), slab.end(),
                            [](const auto& p) { return p.first == "Edit33" || p.first == "Edit36" ||
                                                       p.first == "Edit35" || p.first == "Edit44"; }),
             slab.end());
  slab.push_back({"Edit20", "1600"});
  holds(false, slab);
}

TEST(DesignAssist, PassingSheetsAndSheetsThatDoNotCalculate) {
  Window strip;
  Show(strip, true, StripExample());
  const DesignAdvice ok = Advise(strip.form);
  EXPECT_EQ(ok.status(), 0) << Describe(ok);
  EXPECT_TRUE(ok.chain.empty());
  for (const CheckAdvice& c : ok.checks) EXPECT_TRUE(c.proposals.empty());

  Window start;
  EXPECT_TRUE(Advise(start.form).checks.empty());
}

}  // namespace
}  // namespace fundolo::test
