#pragma once
// The rules beside the calculation: the prescriptive rules of the 2000 notice on
// foundations (建設省告示第1347号) and the checks the sheets leave out (the
// footing's shear, Lx ≦ Ly, the covers of the Order Art. 79). One table per sheet,
// one row per rule: its words, its clause, the inputs it reads and how it takes
// its value and its limit from them. Every row is computed from the sheet's own
// inputs and the house settings whenever it is asked for; nothing of it is kept
// in a data file.
#include <string>
#include <vector>

#include "sheet/model.h"

namespace fundolo::rules {

enum class RuleSheet { Strip, Mat };

enum class Verdict {
  Conforms,   // 適合
  Fails,      // 不適合
  ToConfirm,  // 確認: the inputs do not settle it, the engineer does
};
const char* VerdictText(Verdict v);

// What a row measures: the value shown on the left, the relation ("≧", "＜",
// "≦", "＞"; empty when there is nothing to compare) and the limit on the right.
struct Measure {
  std::string value, relation, limit;
  Verdict verdict = Verdict::ToConfirm;
  std::string note;     // why the row asks to be confirmed
  bool applies = true;  // false: the row is left out (no frost depth is set)
};

struct Rule {
  const char* id;      // a stable key: "strip.df"
  const char* words;   // the rule as the user reads it, with its unit
  const char* clause;  // the standard and clause it comes from
  // The inputs the row reads; the first is where the user goes to change it.
  std::vector<const char*> inputs;
  Measure (*measure)(const Model& m);
};

// One row as computed for a sheet.
struct RuleRow {
  const Rule* rule;
  Measure measure;
  bool fails() const { return measure.verdict == Verdict::Fails; }
};

// The table of a sheet, in the order the rows are shown.
const std::vector<Rule>& RuleTable(RuleSheet sheet);

// Every row of a sheet's table computed from its inputs and m.house.
std::vector<RuleRow> EvaluateRules(const Model& m, RuleSheet sheet);

// True when any row of the sheet is 不適合.
bool AnyRuleFails(const Model& m, RuleSheet sheet);

// The heading of the rules wherever they are shown.
inline constexpr const char* kRulesHeading = "仕様規定・追加の検定";

// The lines of the section the listing and the report write after the sheet's
// own lines: the heading, the house settings and one line per row.
std::vector<std::string> RuleSectionLines(const Model& m, RuleSheet sheet);
// The same for the report's page of its own, where a row takes two lines: its
// words, then its value, limit, verdict and clause.
std::vector<std::string> RuleReportLines(const Model& m, RuleSheet sheet);
// The line of one row: "  根入れ深さ Df（24cm以上）: 30 ≧ 24 → 適合 [告示…]".
std::string RuleLine(const RuleRow& row);
// The house settings as the section prints them: "階数: 2階建て  凍結深度: 指定なし".
std::string HouseLine(const HouseSettings& h);

}  // namespace fundolo::rules
