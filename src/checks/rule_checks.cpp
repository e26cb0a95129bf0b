// The rules beside the calculation as check lines: what `fundolo-cli check`, the
// calculation document and the window's panel list after the sheet's own checks.
#include "checks/sheet_checks.h"
#include "rules/rules.h"

namespace fundolo {

std::vector<CheckResult> RuleChecks(const Model& m, Screen sheet) {
  std::vector<CheckResult> out;
  if (sheet == Screen::Start) return out;
  const rules::RuleSheet s =
      sheet == Screen::Strip ? rules::RuleSheet::Strip : rules::RuleSheet::Mat;
  for (const rules::RuleRow& row : rules::EvaluateRules(m, s)) {
    CheckResult c;
    c.name = row.rule->words;
    c.left = row.measure.value;
    c.relation = row.measure.relation;
    c.right = row.measure.limit;
    c.verdict = rules::VerdictText(row.measure.verdict);
    c.ratio = UtilisationRatio(c.left, c.relation, c.right);
    c.cell = row.rule->inputs.empty() ? "" : row.rule->inputs.front();
    c.rule = true;
    c.clause = row.rule->clause;
    out.push_back(std::move(c));
  }
  return out;
}

}  // namespace fundolo
