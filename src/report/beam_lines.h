#pragma once
// The beam checks that both reports print alike, from the moments to the allowable
// shear: the strip footing's beam and the mat's beam only read other cells. The
// lines are the sheet's own formula lines (strip_formulas, mat_formulas).
#include "report/project.h"
#include "sheet/formula_line.h"
#include "sheet/model.h"

namespace fundolo::report {

struct BeamLines {
  // The report lines: M中央, M端部, Ma中央, Ma端部, αfs, 0.5ft(pw-0.002), Q, Qa.
  const char* keys[8];
  // M中央 with the top lever arm, M端部 with the bottom one, each lever arm with
  // both covers or with the 7 cm the sheet takes without them; what stands
  // between a moment and its lever arm.
  formula::Line midMoment, topArmWithCovers, topArmWithoutCovers;
  formula::Line endMoment, bottomArmWithCovers, bottomArmWithoutCovers;
  formula::Line momentToLeverArm;
  formula::Line midAllowableMoment, endAllowableMoment;
  formula::Line alphaFs, stirrupShare, shear, allowableShear;
};

// Sets the eight lines in order; covers: both beam covers given, shear: stirrups used.
void SetBeamLines(const Model& m, ReportProject& p, const BeamLines& n, bool covers, bool shear);

}  // namespace fundolo::report
