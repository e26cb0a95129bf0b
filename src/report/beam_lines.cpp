/*
 * Renders the beam check lines with FormulaText and stores them under the caller's keys, so the
 * strip and mat branches differ only in the table and flags they pass.
 */
#include "report/beam_lines.h"

#include "report/formula_text.h"

namespace fundolo::report {

void SetBeamLines(const Model& m, ReportProject& p, const BeamLines& n, bool covers, bool shear) {
  auto line = [&](formula::Line l) { return FormulaText(m, l); };
  auto set = [&](int i, std::string text) { p.SetParam(n.keys[i], std::move(text)); };

  set(0, line(n.midMoment) + line(n.momentToLeverArm) +
             line(covers ? n.topArmWithCovers : n.topArmWithoutCovers));
  set(1, line(n.endMoment) + line(n.momentToLeverArm) +
             line(covers ? n.bottomArmWithCovers : n.bottomArmWithoutCovers));
  set(2, line(n.midAllowableMoment));
  set(3, line(n.endAllowableMoment));
  set(4, line(n.alphaFs));
  // Without stirrups the key still gets a text, a fixed zero share.
  if (shear)
    set(5, line(n.stirrupShare));
  else
    set(5, "0.5ft(pw-0.002)=0");
  set(6, line(n.shear));
  set(7, line(n.allowableShear));
}

}  // namespace fundolo::report
