/*
 * Evaluates a sheet's rule table against the model and writes the rows out as text. EvaluateRules
 * runs the measure function of each rule and drops rows that do not apply; the failure test and
 * both line writers start from its result, so they agree on which rows exist. Outcome formats the
 * measured part for both layouts. Rows are computed anew on each call, and each points back to its
 * Rule for the words and clause.
 */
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
    // Begins as ToConfirm with no relation or limit. If the measure function throws, the
    // assignment never happens, so the row is still shown and asks to be confirmed.
    Measure measure;
    try {
      measure = rule.measure(m);
    } catch (const std::exception&) {
      // A value too large to compute with (an overflow in the footing's shear).
      measure.value = "-";
      measure.note = "計算できない入力";
    }
    // The row keeps a pointer into the table, not a copy of the rule, so the table must outlive
    // the rows.
    if (measure.applies) rows.push_back({&rule, std::move(measure)});
  }
  return rows;
}

// Rows that ask to be confirmed do not count as failures here.
bool AnyRuleFails(const Model& m, RuleSheet sheet) {
  for (const RuleRow& r : EvaluateRules(m, sheet))
    if (r.fails()) return true;
  return false;
}

namespace {

// Value, limit, verdict and, for a row to confirm, why.
std::string Outcome(const Measure& x) {
  // With a relation the line reads "30 ≧ 24 → 適合"; without one the limit moves into brackets, as
  // in "未入力（基準: 24） → 確認（数値の入力がない）".
  std::string line = x.value;
  if (!x.relation.empty())
    line += " " + x.relation + " " + x.limit;
  else if (!x.limit.empty())
    line += "（基準: " + x.limit + "）";
  line += std::string(" → ") + VerdictText(x.verdict);
  if (x.verdict == Verdict::ToConfirm && !x.note.empty()) line += "（" + x.note + "）";
  return line;
}

}  // namespace

std::string RuleLine(const RuleRow& row) {
  return "  " + std::string(row.rule->words) + ": " + Outcome(row.measure) + "  [" +
         row.rule->clause + "]";
}

namespace {

// The width of a text in columns of the page: two for every character outside ASCII.
std::size_t Columns(const std::string& s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // Counts UTF-8 lead bytes and skips continuation bytes (0x80 to 0xBF), so "適合", six bytes
    // long, takes 4 columns.
    if (c < 0x80)
      n += 1;
    else if (c >= 0xC0)
      n += 2;
  }
  return n;
}

// What fits on a line of the report's page at its size.
constexpr std::size_t kPageColumns = 100;

}  // namespace

std::vector<std::string> RuleReportLines(const Model& m, RuleSheet sheet) {
  std::vector<std::string> lines = {kRulesHeading, HouseLine(m.house)};
  for (const RuleRow& row : EvaluateRules(m, sheet)) {
    lines.push_back("  " + std::string(row.rule->words));
    const std::string outcome = "      " + Outcome(row.measure);
    const std::string clause = "[" + std::string(row.rule->clause) + "]";
    // The 2 is the gap between outcome and clause, and the outcome's width includes its indent: 70
    // + 2 + 28 = 100 still shares a line, 101 splits.
    if (Columns(outcome) + 2 + Columns(clause) <= kPageColumns) {
      lines.push_back(outcome + "  " + clause);
    } else {
      lines.push_back(outcome);
      lines.push_back("      " + clause);
    }
  }
  return lines;
}

std::string HouseLine(const HouseSettings& h) {
  std::string line = std::string("  階数: ") + StoreysText(h.storeys) + "  凍結深度: ";
  line += h.frostDepthCm ? FormatNumber(*h.frostDepthCm) + "cm" : "指定なし";
  return line;
}

std::vector<std::string> RuleSectionLines(const Model& m, RuleSheet sheet) {
  // The empty first line sets the section off from the lines before it; RuleReportLines has none.
  std::vector<std::string> lines = {"", kRulesHeading, HouseLine(m.house)};
  for (const RuleRow& row : EvaluateRules(m, sheet)) lines.push_back(RuleLine(row));
  return lines;
}

}  // namespace fundolo::rules
