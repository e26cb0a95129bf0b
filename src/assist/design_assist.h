#pragma once
// Design assist: for each failing check of a sheet, the smallest change of the
// sheet's own inputs that makes it pass. Every candidate is typed into a headless
// copy of the sheet and the sheet's own steps are pressed; nothing is computed
// here, so a proposal and the sheet can never disagree.
//
// Candidates follow the ladders designers draw: lengths and thicknesses upward in
// 5 cm steps, bar spacings downward in 2.5 cm steps (not below 10 cm), bar sizes
// and beam bar selectors by area, the next larger first; where no dimension helps,
// the bearing capacity the ground must have, in whole kN/㎡. The checks are taken
// in the order of the sheet, each on the sheet with the earlier proposals applied,
// which makes a chain.
#include <optional>
#include <string>
#include <vector>

#include "checks/headless.h"
#include "checks/sheet_checks.h"
#include "form/form.h"

namespace fundolo::assist {

// One input of a proposal: a field typed or a selector item chosen.
struct InputChange {
  std::string control;  // "Edit3", "ComboBox2"
  std::string before;   // the text or item it shows now
  std::string after;    // the text typed, or the item chosen
  int index = -1;       // selectors: the item chosen; -1 for a field
};

enum class ProposalKind {
  Steel,     // more steel: a closer spacing or a larger bar
  Length,    // a larger dimension: B, d, b, h
  Required,  // no dimension helps: what the ground must bear
};

// One way of making one check pass.
struct Proposal {
  ProposalKind kind = ProposalKind::Length;
  std::vector<InputChange> changes;
  std::string text;            // "B 45→60 cm", "主筋 D13@20→D13@15", "qa ≧ 35 kN/㎡ が必要"
  std::string ratioAfter;      // the check's ratio with it applied ("0.97")
  std::string verdictAfter;    // the check's verdict with it applied ("OK")
  // The candidate just before it on its ladder, which the sheet did not accept;
  // empty when it is the first (the inputs as they are fail).
  std::vector<InputChange> previous;
};

// A check of the sheet and what would make it pass.
struct CheckAdvice {
  CheckResult now;       // on the sheet as given, after its steps
  CheckResult inChain;   // on the sheet with the earlier proposals applied
  std::vector<Proposal> proposals;  // the first is the one the chain takes
  // Why there is none although the check fails in the chain: "候補の範囲では OK に
  // なりません (Lx下端筋 D16@10、d 100 cm まで)", how far each ladder went.
  std::string unresolved;
  bool failsNow() const { return now.computed && !now.ok(); }
  bool failsInChain() const { return inChain.computed && !inChain.ok(); }
};

struct DesignAdvice {
  Screen sheet = Screen::Start;
  StepsRun steps;  // the steps of the sheet as given
  std::vector<CheckAdvice> checks;
  std::vector<InputChange> chain;     // every change of the chain, in order
  std::vector<std::string> chainTexts;  // the proposals the chain takes, in order
  std::vector<CheckResult> after;     // every check with the chain applied
  int afterFailedStep = 0;
  // 0: every check passes already; 1: proposals make every check pass; 3: a
  // check cannot be fixed within the ladders (or the steps do not run through).
  int status() const;
  // "B 45→60 cm; 主筋 D13@20→D13@15" ("" without changes).
  std::string chainText() const;
};

// The advice for the sheet a window shows. The window is not changed.
DesignAdvice Advise(const Form& sheet);

// Types the changes into a window as a user would (fields typed, items chosen).
void TypeChanges(Form& w, const std::vector<InputChange>& changes);

// "OK"/"NG" of each check and its ratio, for a line of text.
std::string KindName(ProposalKind k);

}  // namespace fundolo::assist
