#pragma once
// Every judgement of a sheet as the sheet shows it, with its utilisation ratio:
// what `fundolo-cli check` lists, the design assist works on and the calculation
// document sums up.
#include <optional>
#include <string>
#include <vector>

#include "form/form.h"
#include "sheet/model.h"

namespace fundolo {

// One judgement of a sheet as the sheet shows it after the steps.
struct CheckResult {
  int step = 0;          // the step that makes it: 1, 2, 3
  std::string name;      // as the sheet names it: "接地圧σe", "Ma中", "Lx方向：Ma2"
  std::string left;      // the value left of the relation
  std::string relation;  // "≧", "＜", "≦", "＞"
  std::string right;     // the value right of it
  std::string verdict;  // "OK", "NG", "Bを広げる", "atを増す"; "未計算" when its step failed
  bool computed = true;
  // Demand ÷ capacity of the values shown (検定比); infinity for a demand against a
  // zero capacity; none when the check was not computed, its capacity is negative
  // or both sides are zero.
  std::optional<double> ratio;
  // The control whose text gives the verdict (the verdict cell, or the caption
  // that says it): which check of the sheet this is.
  std::string cell;
  // The values the verdict compared, in full, where they are finer than those
  // shown (the torsion sum Me); the ratio is made from them. Empty otherwise.
  std::string exactLeft, exactRight;
  // A row of the rules beside the calculation (the notice's rules and the checks
  // the sheet leaves out): its verdict reads 適合, 不適合 or 確認, and its clause.
  bool rule = false;
  std::string clause;
  bool ok() const { return computed && (verdict == "OK" || verdict == "適合"); }
  // A rule the inputs do not settle: neither passing nor failing.
  bool toConfirm() const { return rule && verdict == "確認"; }
};

// The verdict of a check whose step did not run to its end.
inline constexpr const char* kNotComputed = "未計算";

// The checks of the sheet shown, in the order of the sheet: those of steps from
// failedStep on (0: none failed) are listed as not computed.
std::vector<CheckResult> SheetChecks(const Model& m, Screen sheet, int failedStep);

// The rows of the rules beside the calculation of the sheet shown, as checks.
std::vector<CheckResult> RuleChecks(const Model& m, Screen sheet);

// The controls that show the verdicts of a sheet (verdict cells, and the captions
// of the torsion lines that say theirs), in the order of the sheet.
std::vector<std::string> VerdictControls(Screen sheet);

// The ratio of two shown values: which side is the demand follows from the
// relation ("≦" and "＞" put the demand on the left, "≧" and "＜" on the right).
std::optional<double> UtilisationRatio(const std::string& left, const std::string& relation,
                                       const std::string& right);

// The ratio to two decimals, rounded up so that "1.00" never hides a demand
// above the capacity: above "1.00" exactly when the demand exceeds it, and at
// least "1.01" for a failing verdict. Computed from the decimal texts exactly (in
// extended precision, written out in full, where they are too far apart for
// exact integers); kInfiniteRatio for a positive demand against a zero capacity
// (UtilisationRatio: infinity); "-" without a ratio.
inline constexpr const char* kInfiniteRatio = "∞";
std::string FormatRatio(const CheckResult& c);
std::string FormatRatio(const std::string& left, const std::string& relation,
                        const std::string& right);

}  // namespace fundolo
