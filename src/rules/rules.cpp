#include "rules/rules.h"

#include <stdexcept>

#include "rules/rule_tables.h"
#include "sheet/numbers.h"

namespace fundolo::rules {

const char* VerdictText(Verdict v) {
  switch (v) {
    case Verdict::Conforms:
      return "適合";
    case Verdict::Fails:
      return "不適合";
    case Verdict::ToConfirm:
      break;
  }
  return "確認";
}

const std::vector<Rule>& RuleTable(RuleSheet sheet) {
  return sheet == RuleSheet::Strip ? StripRuleTable() : MatRuleTable();
}

std::vector<RuleRow> EvaluateRules(const Model& m, RuleSheet sheet) {
  std::vector<RuleRow> rows;
  for (const Rule& rule : RuleTable(sheet)) {
    Measure measure;
    try {
      measure = rule.measure(m);
    } catch (const std::exception&) {
      // A value too large to compute with (an overflow in the footing's shear).
      measure.value = "-";
      measure.note = "計算できない入力";
    }
    if (measure.applies) rows.push_back({&rule, std::move(measure)});
  }
  return rows;
}

bool AnyRuleFails(const Model& m, RuleSheet sheet) {
  for (const RuleRow& r : EvaluateRules(m, sheet))
    if (r.fails()) return true;
  return false;
}

std::string RuleLine(const RuleRow& row) {
  const Measure& x = row.measure;
  std::string line = "  " + std::string(row.rule->words) + ": " + x.value;
  if (!x.relation.empty())
    line += " " + x.relation + " " + x.limit;
  else if (!x.limit.empty())
    line += "（基準: " + x.limit + "）";
  line += std::string(" → ") + VerdictText(x.verdict);
  if (x.verdict == Verdict::ToConfirm && !x.note.empty()) line += "（" + x.note + "）";
  return line + "  [" + row.rule->clause + "]";
}

std::string HouseLine(const HouseSettings& h) {
  std::string line = std::string("  階数: ") + StoreysText(h.storeys) + "  凍結深度: ";
  line += h.frostDepthCm ? FormatNumber(*h.frostDepthCm) + "cm" : "指定なし";
  return line;
}

std::vector<std::string> RuleSectionLines(const Model& m, RuleSheet sheet) {
  std::vector<std::string> lines = {"", kRulesHeading, HouseLine(m.house)};
  for (const RuleRow& row : EvaluateRules(m, sheet)) lines.push_back(RuleLine(row));
  return lines;
}

}  // namespace fundolo::rules
