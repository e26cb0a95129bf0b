#pragma once
// Design assist: for each failing step of a sheet, the cheapest change of the
// sheet's own inputs that a designer would build and that makes every check of the
// step pass. Every candidate is typed into a headless copy of the sheet and the
// sheet's own steps are pressed; nothing is computed here, so a proposal and the
// sheet can never disagree.
//
// Candidates are constructible only: the bars the selectors offer, as many as fit
// the beam's width in one layer with its covers, stirrups and the clear spacing of
// the AIJ standard for reinforced concrete (鉄筋のあき: 25 mm, 1.5 × the bar's
// diameter, 1.25 × the coarsest aggregate, the largest of the three); spacings from
// the lists designers draw; dimensions in 5 cm steps up to practical bounds. The
// variables of a step are searched together and ranked by the cost of concrete and
// steel; the steps are taken in order, each on the sheet with the earlier proposals
// applied, which makes a chain. The ground is no variable: where no dimension helps,
// the bearing capacity the sheet needs is a finding, never part of the chain.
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
  Steel,     // more steel only: closer spacings or larger bars
  Length,    // a larger dimension (B, d, b, h), with or without more steel
  Required,  // no dimension helps: what the ground must bear (a finding, never applied)
};

// The bounds, the aggregate, the side cover and the prices the assist works with:
// one table of settings (kSettingRows), each with its default.
struct Settings {
  double maxBeamDepth = 100;    // 梁せい h, cm
  double maxThickness = 30;     // フーチング厚・スラブ厚 d, cm
  double maxFootingWidth = 150; // フーチング幅 B, cm
  double maxBeamWidth = 30;     // 梁幅 b, cm
  double aggregate = 20;        // 粗骨材の最大寸法, mm
  double sideCover = 4;         // 梁側面のかぶり厚 (あばら筋の外側まで), cm
  double concretePrice = 20000; // コンクリート, 円/m³
  double steelPrice = 120;      // 鉄筋, 円/kg
};

struct SettingRow {
  const char* key;    // the settings key: "assist/maxBeamDepth"
  const char* label;  // as the dialog and the guide name it
  const char* unit;
  double Settings::*value;
};
inline constexpr SettingRow kSettingRows[] = {
    {"assist/maxBeamDepth", "梁せい h の上限", "cm", &Settings::maxBeamDepth},
    {"assist/maxThickness", "フーチング厚・スラブ厚 d の上限", "cm", &Settings::maxThickness},
    {"assist/maxFootingWidth", "フーチング幅 B の上限", "cm", &Settings::maxFootingWidth},
    {"assist/maxBeamWidth", "梁幅 b の上限", "cm", &Settings::maxBeamWidth},
    {"assist/aggregate", "粗骨材の最大寸法", "mm", &Settings::aggregate},
    {"assist/sideCover", "梁側面のかぶり厚 (あばら筋まで)", "cm", &Settings::sideCover},
    {"assist/concretePrice", "コンクリート単価", "円/m³", &Settings::concretePrice},
    {"assist/steelPrice", "鉄筋単価", "円/kg", &Settings::steelPrice},
};

// The clear spacing of parallel bars (cm) by the AIJ standard for reinforced
// concrete: at least 25 mm, 1.5 × the bar's diameter and 1.25 × the coarsest
// aggregate.
double ClearSpacing(double barDiameter, const Settings& s);
// Whether n bars of the diameter (cm) fit in one layer of a beam of width b (cm):
// two side covers to the stirrups, two stirrup legs, n bars and n − 1 clear spacings.
bool BarsFit(double width, int count, double barDiameter, double stirrupDiameter,
             const Settings& s);
// The bar count and diameter (cm) of a selector item: "2-D16" → 2, 1.6; "D10,D13" → 1, 1.3.
struct BarItem {
  int count = 1;
  double diameter = 0;
};
BarItem ParseBarItem(const std::string& item);

// The cost of the concrete and steel of a sheet per metre of footing or beam (strip;
// mat step ③) or per square metre of slab (mat steps ① ②), in 円, from the inputs.
double CostOf(const Model& m, Screen sheet, int step, const Settings& s);
const char* CostUnit(Screen sheet, int step);  // "円/m", "円/㎡"

// The rows beside the calculation a candidate must keep (the rules of notice No.
// 1347, 平成12年建設省告示第1347号, and the added checks of src/rules). This is the
// one place the assist asks them: a candidate that breaks a row the sheet keeps
// today is never proposed, and a sheet that breaks one gets the change that mends
// it. The rows broken, by their words and clause (empty: none).
std::vector<std::string> NoticeRuleBreaches(const Model& m, Screen sheet);
// The bearing capacity the notice asks of the foundation type (kN/㎡), the floor
// of a ground finding.
long NoticeBearingFloor(Screen sheet);

// One way of making one check pass.
struct Proposal {
  ProposalKind kind = ProposalKind::Length;
  std::vector<InputChange> changes;
  std::string text;            // "B 45→60 cm", "主筋 D13@20→D13@15", "qa ≧ 35 kN/㎡ が必要"
  std::string ratioAfter;      // the check's ratio with it applied ("0.97")
  // The cost of the step with it applied against the sheet as it is (円 per unit),
  // and that difference as text: "+1,250 円/m".
  double costDelta = 0;
  std::string costText;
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
  // A ground finding says here what the sheet needs ("必要な地耐力 qa ≧ 40 kN/㎡:
  // 地盤改良または基礎形式の見直し"); ground is then true.
  std::string unresolved;
  bool ground = false;
  // The rule of the notice the sheet breaks now that the first proposal mends
  // (the check itself may pass); empty when none.
  std::string rule;
  // Its step's proposal, made at another check of the step, makes it pass.
  bool passesByItsStep = false;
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
  bool groundFinding = false;  // a check needs a better ground than the sheet's
  // 0: every check passes already; 1: proposals make every check pass; 3: a
  // check cannot be fixed within the bounds, a ground finding stands, or the steps
  // do not run through (then the proposals are those of the steps before).
  int status() const;
  // "B 45→60 cm; 主筋 D13@20→D13@15" ("" without changes).
  std::string chainText() const;
};

// The advice for the sheet a window shows. The window is not changed.
DesignAdvice Advise(const Form& sheet, const Settings& settings = {});

// Types the changes into a window as a user would (fields typed, items chosen).
void TypeChanges(Form& w, const std::vector<InputChange>& changes);

// "OK"/"NG" of each check and its ratio, for a line of text.
std::string KindName(ProposalKind k);

}  // namespace fundolo::assist
