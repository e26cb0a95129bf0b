// The mat sheet's judgements as shown. The names come from the formula-line
// captions that show them, the least pw is the constant its line prints, the
// values come from the result cells.
#include "mat/mat_results.h"

#include "mat/mat_names.h"

namespace fundolo {

namespace {

using namespace mat_names;
using namespace shown_text;

// The moment cells of the four support conditions: M1 and M2 of the Lx
// direction, then of the Ly direction. Pinned on all four sides has no end
// moments: its lines read "端部M1=0 Nm".
const char* const kSlabMoments[4][4] = {
    {kFourFixedM1x, kFourFixedM2x, kFourFixedM1y, kFourFixedM2y},
    {kOnePinnedM1x, kOnePinnedM2x, kOnePinnedM1y, kOnePinnedM2y},
    {kTwoPinnedM1x, kTwoPinnedM2x, kTwoPinnedM1y, kTwoPinnedM2y},
    {nullptr, kFourPinnedM2x, nullptr, kFourPinnedM2y},
};

// Moment k of the block step ② computed in: the support condition, no item as the first.
std::string SlabMoment(const Model& m, int k) {
  const int block = m.controls[kSupportCondition].effectiveIndex() % 4;
  const char* cell = kSlabMoments[block][k];
  return cell ? m.text(cell) : "0";
}

// "Lx方向：" of the first layer heads the name of the second, unless it has its own.
void Grouped(const Model& m, ShownJudgement& j, const char* groupLine) {
  if (j.name.find("：") == std::string::npos) j.name = GroupIn(m.text(groupLine)) + j.name;
}

}  // namespace

std::vector<ShownJudgement> ShownMatResults(const Model& m) {
  std::vector<ShownJudgement> out;
  out.push_back(CellJudgement(m, 1, kSigmaELine, kFeEff, m.text(kSigmaE), kContactPressureRelation,
                              kContactPressureVerdict));
  out.push_back(
      CellJudgement(m, 2, kMa1xLine, kMa1x, SlabMoment(m, 0), kMa1xRelation, kMa1xVerdict));
  out.push_back(
      CellJudgement(m, 2, kMa2xLine, kMa2x, SlabMoment(m, 1), kMa2xRelation, kMa2xVerdict));
  Grouped(m, out.back(), kMa1xLine);
  out.push_back(
      CellJudgement(m, 2, kMa1yLine, kMa1y, SlabMoment(m, 2), kMa1yRelation, kMa1yVerdict));
  out.push_back(
      CellJudgement(m, 2, kMa2yLine, kMa2y, SlabMoment(m, 3), kMa2yRelation, kMa2yVerdict));
  Grouped(m, out.back(), kMa1yLine);
  {
    // pw against the least ratio the stirrup line prints before its arrow.
    ShownJudgement pw =
        CellJudgement(m, 3, kPwLine, kPw, kLeastStirrupRatio, kPwRelation, kPwVerdict);
    pw.applies = m.controls[kStirrupHooks].checked();
    out.push_back(std::move(pw));
  }
  out.push_back(
      CellJudgement(m, 3, kMaMidLine, kMaMid, m.text(kMMid), kMaMidRelation, kMaMidVerdict));
  out.push_back(
      CellJudgement(m, 3, kMaEndLine, kMaEnd, m.text(kMEnd), kMaEndRelation, kMaEndVerdict));
  out.push_back(CellJudgement(m, 3, kShearQaLine, kShearQa, m.text(kShearQ), kShearQaRelation,
                              kShearQaVerdict));
  return out;
}

std::vector<const char*> MatVerdictControls() {
  return {kContactPressureVerdict,
          kMa1xVerdict,
          kMa2xVerdict,
          kMa1yVerdict,
          kMa2yVerdict,
          kPwVerdict,
          kMaMidVerdict,
          kMaEndVerdict,
          kShearQaVerdict};
}

}  // namespace fundolo
