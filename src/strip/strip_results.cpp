// The strip sheet's judgements as shown. The names come from the formula-line
// captions that show them, the torsion verdicts from their captions (data files
// carry those captions), the least pw is the constant its line prints, the rest
// comes from the result cells.
#include "strip/strip_results.h"

#include "sheet/numbers.h"
#include "strip/strip_names.h"

namespace fundolo {

namespace {

using namespace strip_names;
using namespace shown_text;

// The caption of the torsion sum row, a constant of the sheet ("~e1").
constexpr const char* kTorsionSumName = "直交基礎梁主筋";

// A judgement whose caption says its relation, its limit and its verdict.
ShownJudgement Torsion(const Model& m, std::string name, std::string left, const char* verdictLine,
                       const char* rightCell) {
  ShownJudgement j;
  j.step = 3;
  j.verdictControl = verdictLine;
  j.applies = m.controls[kEccentric].checked();
  j.name = std::move(name);
  j.left = std::move(left);
  const auto v = VerdictIn(m.text(verdictLine));
  j.shown = v.has_value();
  if (v) {
    j.relation = v->relation;
    j.right = v->right.empty() && rightCell ? m.text(rightCell) : v->right;
    j.verdict = v->verdict;
  }
  return j;
}

}  // namespace

std::vector<ShownJudgement> ShownStripResults(const Model& m) {
  std::vector<ShownJudgement> out;
  out.push_back(CellJudgement(m, 1, kContactPressureLine, kEffectiveBearing,
                              m.text(kContactPressure), kContactPressureRelation,
                              kContactPressureVerdict));
  out.push_back(CellJudgement(m, 2, kFootingAllowableLine, kFootingMa, m.text(kFootingMoment),
                              kFootingMomentRelation, kFootingMomentVerdict));
  {
    // pw against the least ratio the stirrup line prints before its arrow.
    ShownJudgement pw = CellJudgement(m, 3, kStirrupLine, kStirrupPw, kLeastStirrupRatio,
                                      kStirrupPwRelation, kStirrupPwVerdict);
    pw.applies = m.controls[kShearRebar].checked();
    out.push_back(std::move(pw));
  }
  out.push_back(CellJudgement(m, 3, kMidAllowableLine, kMaMid, m.text(kMidMoment),
                              kMidMomentRelation, kMidMomentVerdict));
  out.push_back(CellJudgement(m, 3, kEndAllowableLine, kMaEnd, m.text(kEndMoment),
                              kEndMomentRelation, kEndMomentVerdict));
  out.push_back(CellJudgement(m, 3, kShearCapacityLine, kBeamShearCapacity, m.text(kBeamShear),
                              kShearRelation, kShearVerdict));
  out.push_back(Torsion(m, NameIn(m.text(kLeftSpanLine)),
                        FormatNumber(m.memory["StripTorsionLeft"]), kLeftTorsionLine, nullptr));
  out.push_back(Torsion(m, NameIn(m.text(kRightSpanLine)),
                        FormatNumber(m.memory["StripTorsionRight"]), kRightTorsionLine, nullptr));
  {
    // The sum row compares the remembered Me and Ma' themselves, and Me is a sum
    // that its cell shows to 15 digits only: 0.1 + 0.2 reads "0.3" but is above
    // an Ma' of 0.3. The exact values tell every two doubles apart.
    ShownJudgement sum =
        Torsion(m, kTorsionSumName, m.text(kTorsionSumMe), kTorsionSumLine, kTorsionSumMa);
    sum.exactLeft = Exact17(m.memory["StripMe"]);
    sum.exactRight = Exact17(m.memory["StripMaKn"]);
    out.push_back(std::move(sum));
  }
  return out;
}

std::vector<const char*> StripVerdictControls() {
  return {kContactPressureVerdict, kFootingMomentVerdict, kStirrupPwVerdict,
          kMidMomentVerdict,       kEndMomentVerdict,     kShearVerdict,
          kLeftTorsionLine,        kRightTorsionLine,     kTorsionSumLine};
}

}  // namespace fundolo
