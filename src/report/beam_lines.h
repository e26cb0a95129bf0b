#pragma once
// The beam checks that both reports print alike, from the moments to the allowable
// shear: the strip footing's beam and the mat's beam only read other cells.
#include "report/project.h"
#include "sheet/model.h"

namespace fundolo::report {

struct BeamLines {
  // The report lines: M中央, M端部, Ma中央, Ma端部, αfs, 0.5ft(pw-0.002), Q, Qa.
  const char* keys[8];
  // M中央 and its lever arm: σe, B, l, M, then h, su, φu, ju.
  const char* mMid[8];
  // M端部 and its lever arm: σe, B, l, M, then h, sd, φd, jd.
  const char* mEnd[8];
  // Ma中央 and Ma端部: at, ft, j, Ma, relation, verdict.
  const char* maMid[6];
  const char* maEnd[6];
  // αfs: the remembered α and the field fs; ft and pw for 0.5ft(pw-0.002).
  const char* alpha;
  const char* fs;
  const char* ft;
  const char* pw;
  // Q: σe, B, l, Q.
  const char* q[4];
  // Qa: b, j, αfs, 0.5ft(pw-0.002), Qa, relation, verdict.
  const char* qa[7];
};

// Sets the eight lines in order; covers: both beam covers given, shear: stirrups used.
void SetBeamLines(const Model& m, ReportProject& p, const BeamLines& n, bool covers, bool shear);

}  // namespace fundolo::report
