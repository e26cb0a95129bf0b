// The design assist: every proposal, typed into the sheet and its steps pressed,
// makes its check pass; the candidate just before it on its ladder does not.
#include <gtest/gtest.h>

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

// Applying each proposal on the chain before it passes its check and keeps the
// checks before it that passed; the candidate before it fails one of the two.
void HoldProposals(const Form& original, const DesignAdvice& advice) {
  std::vector<InputChange> chain;
  const Applied start = Apply(original, {});
  for (const CheckAdvice& c : advice.checks) {
    SCOPED_TRACE(c.now.name + "\n" + Describe(advice));
    const Applied before = Apply(original, chain);
    const CheckResult* inChain = before.find(c.now.cell);
    ASSERT_NE(inChain, nullptr);
    EXPECT_EQ(inChain->verdict, c.inChain.verdict);
    if (inChain->ok()) {
      EXPECT_TRUE(c.proposals.empty()) << "a passing check needs no proposal";
      continue;
    }
    if (c.proposals.empty()) {
      EXPECT_FALSE(c.unresolved.empty());
    }
    auto earlierHold = [&](const Applied& a) {
      for (const CheckResult& e : before.checks) {
        if (e.cell == c.now.cell) break;
        const CheckResult* now = a.find(e.cell);
        if (e.ok() && (!now || !now->ok())) return false;
      }
      return true;
    };
    for (const Proposal& p : c.proposals) {
      SCOPED_TRACE(p.text);
      const Applied with = Apply(original, Joined(chain, p.changes));
      ASSERT_EQ(with.run.failedStep, 0) << BoxTexts(with.run.boxes);
      const CheckResult* target = with.find(c.now.cell);
      ASSERT_NE(target, nullptr);
      EXPECT_TRUE(target->ok()) << target->verdict;
      EXPECT_EQ(FormatRatio(*target), p.ratioAfter);
      EXPECT_LE(std::stod(p.ratioAfter), 1.0);
      EXPECT_TRUE(earlierHold(with));
      if (!p.previous.empty()) {
        const Applied prev = Apply(original, Joined(chain, p.previous));
        const CheckResult* t = prev.find(c.now.cell);
        EXPECT_TRUE(prev.run.failedStep != 0 || !t || !t->ok() || !earlierHold(prev))
            << "the candidate before passes too";
      }
      // Lengths climb in 5 cm steps from the value in the chain.
      if (p.kind == ProposalKind::Length) {
        ASSERT_EQ(p.changes.size(), 1u);
        const double from = ParseNumber(p.changes[0].before), to = ParseNumber(p.changes[0].after);
        EXPECT_GT(to, from);
        EXPECT_NEAR(std::fmod(to - from, 5.0), 0.0, 1e-9);
        if (!p.previous.empty()) EXPECT_NEAR(ParseNumber(p.previous[0].after), to - 5, 1e-9);
        else EXPECT_NEAR(to - from, 5.0, 1e-9);
      }
      // Spacings: 2.5 cm steps, never below 10 cm unless they already were.
      for (const InputChange& ch : p.changes)
        if (p.kind == ProposalKind::Steel && ch.index < 0) {
          EXPECT_GE(ParseNumber(ch.after), 10.0);
          EXPECT_LT(ParseNumber(ch.after), ParseNumber(ch.before));
        }
    }
    if (!c.proposals.empty()) chain = Joined(chain, c.proposals.front().changes);
  }
  // The chain gives the verdicts the advice reports.
  const Applied end = Apply(original, chain);
  ASSERT_EQ(end.checks.size(), advice.after.size());
  for (std::size_t i = 0; i < end.checks.size(); ++i)
    EXPECT_EQ(end.checks[i].verdict, advice.after[i].verdict) << end.checks[i].name;
  (void)start;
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
    if (advice.steps.failedStep) continue;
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

// Widening B for the contact pressure raises the footing moment of ②, which
// passed before: ② gets its proposal on the widened sheet.
TEST(DesignAssist, AnEarlierProposalChangesALaterCheck) {
  Window w;
  Show(w, true,
       {{"Edit1", "300"}, {"Edit2", "1000"}, {"Edit3", "90"}, {"Edit4", "30"}, {"Edit5", "24"},
        {"Edit6", "15"}, {"Edit15", "15"}, {"ComboBox1", "0"}, {"Edit8", "35"}, {"Edit10", "364"},
        {"Edit13", "60"}, {"ComboBox2", "7"}, {"ComboBox3", "7"}});
  const DesignAdvice a = Advise(w.form);
  EXPECT_EQ(a.chainText(), "B 90→120 cm; 主筋 D10@35→D10@30; h 60→65 cm") << Describe(a);
  EXPECT_EQ(a.status(), 1);
  const CheckAdvice& footing = Of(a, "Panel28");
  EXPECT_TRUE(footing.now.ok()) << "② passes on the sheet as given";
  EXPECT_FALSE(footing.inChain.ok()) << "and fails once B is 120";
  // Both natural fixes, the steel first.
  ASSERT_EQ(footing.proposals.size(), 2u);
  EXPECT_EQ(footing.proposals[0].kind, ProposalKind::Steel);
  EXPECT_EQ(footing.proposals[1].text, "d 15→20 cm");
  EXPECT_EQ(Of(a, "Panel15").proposals.at(0).ratioAfter, "1.00");
  for (const CheckResult& c : a.after) EXPECT_TRUE(c.ok()) << c.name;
  HoldProposals(w.form, a);
}

// σe is above what the ground bears and no dimension of the mat lowers it: the
// proposal is the bearing capacity, in whole kN/㎡; one less does not do.
TEST(DesignAssist, AMatOnlyABetterGroundFixes) {
  Window w;
  const Inputs mat = {{"Edit20", "150"},     {"Edit21", "200"},     {"Edit22", "300"},
                      {"Edit25", "15"},      {"Edit26", "10"},      {"Edit23", "20"},
                      {"ComboBox5", "2"},    {"ComboBox11", "2"},   {"ComboBox7", "2"},
                      {"ComboBox12", "2"},   {"Edit28", "20"},      {"Edit31", "20"},
                      {"Edit30", "20"},      {"Edit42", "20"},      {"Edit33", "200"},
                      {"Edit35", "15"},      {"Edit36", "60"},      {"Edit44", "100"},
                      {"ComboBox8", "5"},    {"ComboBox9", "1"}};
  Show(w, false, mat);
  const DesignAdvice a = Advise(w.form);
  const CheckAdvice& pressure = Of(a, "Panel83");
  EXPECT_EQ(pressure.now.verdict, "NG");
  ASSERT_EQ(pressure.proposals.size(), 1u) << Describe(a);
  const Proposal& p = pressure.proposals[0];
  EXPECT_EQ(p.kind, ProposalKind::Required);
  EXPECT_EQ(p.text, "qa ≧ 29 kN/㎡ が必要");  // σe 25 + 24 × 0.15 = 28.6
  ASSERT_EQ(p.previous.size(), 1u);
  EXPECT_EQ(p.previous[0].after, "28");
  EXPECT_EQ(a.chainText(), "qa ≧ 29 kN/㎡ が必要");
  EXPECT_EQ(a.status(), 1);
  HoldProposals(w.form, a);
}

// A strip footing on ground that bears nothing once the embedment is taken off
// (fe' below zero): no width helps, so the proposal is the bearing capacity.
TEST(DesignAssist, AStripFootingNoWidthFixes) {
  Window w;
  Inputs in = StripExample();
  in.insert(in.end(), {{"Edit4", "5"}, {"Edit5", "40"}});  // fe' = 5 - 8 = -3
  Show(w, true, in);
  const DesignAdvice a = Advise(w.form);
  const CheckAdvice& pressure = Of(a, "Panel15");
  EXPECT_FALSE(pressure.now.ratio) << "no ratio against a capacity below zero";
  ASSERT_EQ(pressure.proposals.size(), 1u) << Describe(a);
  EXPECT_EQ(pressure.proposals[0].kind, ProposalKind::Required);
  EXPECT_EQ(pressure.proposals[0].text, "fe ≧ 20 kN/㎡ が必要");  // σe 11.11 + 20 × 0.4 = 19.11
  HoldProposals(w.form, a);
}

// Too much load for every ladder: said plainly, and the status tells.
TEST(DesignAssist, LaddersThatRunOut) {
  Window w;
  Inputs in = MatExample();
  in.push_back({"Edit20", "6000"});
  Show(w, false, in);
  const DesignAdvice a = Advise(w.form);
  EXPECT_EQ(a.status(), 3);
  const CheckAdvice& slab = Of(a, "Panel98");
  EXPECT_TRUE(slab.proposals.empty());
  EXPECT_EQ(slab.unresolved, "候補の範囲では OK になりません (Lx下端筋 D16@10、d 100 cm まで)");
  EXPECT_FALSE(a.after.at(1).ok());
  HoldProposals(w.form, a);
}

TEST(DesignAssist, PassingSheetsAndSheetsThatDoNotCalculate) {
  Window strip;
  Show(strip, true, StripExample());
  const DesignAdvice ok = Advise(strip.form);
  EXPECT_EQ(ok.status(), 0) << Describe(ok);
  EXPECT_TRUE(ok.chain.empty());
  for (const CheckAdvice& c : ok.checks) EXPECT_TRUE(c.proposals.empty());

  Window missing;
  Inputs in = StripExample();
  in.push_back({"Edit8", ""});  // no spacing: step ② stops
  Show(missing, true, in);
  const DesignAdvice stopped = Advise(missing.form);
  EXPECT_EQ(stopped.steps.failedStep, 2);
  EXPECT_EQ(stopped.steps.failedCaption, "② 計算");
  EXPECT_EQ(stopped.status(), 3);
  EXPECT_TRUE(stopped.chain.empty());

  Window start;
  EXPECT_TRUE(Advise(start.form).checks.empty());
}

// Beam bars climb by area, not by item order: after 1-D16 (1.99) comes 2-D13
// (2.54), and 2-D10 (1.43) comes before 1-D16.
TEST(DesignAssist, BeamBarsClimbByArea) {
  Window w;
  Inputs in = StripExample();
  in.insert(in.end(), {{"Edit1", "80"}, {"Edit3", "60"}, {"ComboBox2", "1"}, {"Edit13", "45"}});
  Show(w, true, in);
  const DesignAdvice a = Advise(w.form);
  const CheckAdvice& top = Of(a, "Panel55");
  ASSERT_FALSE(top.proposals.empty()) << Describe(a);
  const Proposal& p = top.proposals[0];
  ASSERT_EQ(p.changes.size(), 1u);
  EXPECT_EQ(p.changes[0].control, "ComboBox2");
  const std::vector<std::string> byArea = {"1-D10", "1-D13", "2-D10", "1-D16",
                                           "2-D13", "1-D19", "2-D16", "2-D19"};
  const auto at = std::find(byArea.begin(), byArea.end(), p.changes[0].after);
  ASSERT_NE(at, byArea.end());
  if (at != byArea.begin() + 2) {
    ASSERT_EQ(p.previous.size(), 1u);
    EXPECT_EQ(p.previous[0].after, *(at - 1));
  }
  HoldProposals(w.form, a);
}

}  // namespace
}  // namespace fundolo::test
