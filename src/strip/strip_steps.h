#pragma once
// The results of the strip sheet's steps as values. Each Compute function touches
// no control and no remembered value: the step reads its inputs (in the order it
// has always read them, so that a missing input stops it after the same cells),
// computes, and shows the result in its cells and remembered values. The beam of
// step ③ is computed by sheet/beam_check.h.
//
// Each result is a StepStage (sheet/step_stage.h): a value that cannot be computed
// ends the computation, and the step stops after exactly the cells it wrote before.
#include <optional>

#include "sheet/beam_check.h"
#include "sheet/step_stage.h"
#include "sheet/numbers.h"
#include "strip/rebar.h"

namespace fundolo {

// Step ①: the remembered inputs, W in kN, L, B and Df in m, fe in kN/㎡.
struct ContactPressureInputs {
  double W = 0, L = 0, B = 0, fe = 0, Df = 0;
};
struct ContactPressureResult : StepStage {
  std::optional<double> sigmaE;  // σe = W ÷ (L·B), kN/㎡, 2 places
  std::optional<double> feEff;   // fe' = fe − 20·Df, kN/㎡, 2 places
  bool holds = false;            // fe' ≥ σe
};
ContactPressureResult ComputeContactPressure(const ContactPressureInputs& in);

// Step ②, in the stages between which it reads its fields: the bars per metre,
// the moment with the lever arm, and the allowable moment.
struct FootingBars : StepStage {
  std::optional<double> phi;  // the bar diameter, cm
  std::optional<double> at;   // the bar area per metre of footing, c㎡, 2 places
};
// A bar of the footing bar table and the spacing in cm as typed.
FootingBars ComputeFootingBars(const strip_rebar::Bar& bar, Ext spacing);

struct FootingArmInputs {
  double B = 0, sigmaE = 0;  // remembered from step ① (m, kN/㎡)
  double b = 0;              // the wall width, m
  double d = 0, s = 0;       // the footing thickness and the cover, cm (s 0 when omitted)
  double phi = 0;            // cm
  bool coverGiven = true;    // false: j = 7/8 × (d − 7)
  bool eccentric = false;    // the wall at the edge: the whole projection cantilevers
};
struct FootingArms : StepStage {
  std::optional<double> M;  // N·m, whole
  std::optional<double> j;  // cm, 3 places
};
FootingArms ComputeFootingArms(const FootingArmInputs& in);

struct FootingAllowable : StepStage {
  std::optional<double> Ma;  // ft × at × j ÷ 100, N·m, whole
  bool holds = false;        // Ma ≥ M
};
// ft in N/c㎡ as read from its field; at, j and M as the step keeps them.
FootingAllowable ComputeFootingAllowable(Ext ft, double at, double j, double M);

// The torsion check of the eccentric footing.
struct TorsionInputs {
  // The spans in m as kept, 0 where a field is empty.
  double leftSpan = 0, leftClear = 0, rightSpan = 0, rightClear = 0;
  // Kept by steps ① and ③: σe, B and b in m, h in cm, fs in N/c㎡, Qa in N, Ma中 in N·m.
  double sigmaE = 0, B = 0, b = 0, h = 0, fs = 0, Qa = 0, MaMid = 0;
};
struct TorsionSide {
  bool hasSpans = false;     // both the span and the clear span given
  std::optional<double> me;  // Me, kN·m, 2 places, as shown first
  // Me as kept after the ratio: 0 on a side without spans.
  double meKept() const { return hasSpans ? *me : 0.0; }
  std::optional<double> q;      // Q, kN, 2 places
  std::optional<double> ratio;  // (Me/Mae)² + (Q/Qa)², 2 places; 0 without spans
};
struct TorsionResult : StepStage {
  std::optional<double> e;  // the eccentricity (B − b) ÷ 2, m
  TorsionSide left, right;
  std::optional<double> mae;   // kN·m, 2 places
  std::optional<double> qaKn;  // Qa in kN, 2 places
  std::optional<double> me;    // Me左 + Me右 as kept
  std::optional<double> maKn;  // Ma中 in kN·m, 1 place
};
// The values in the order the check keeps them: e, Me of both sides, Mae, Q of both
// sides, Qa, the ratios of both sides, their Me, Ma.
TorsionResult ComputeTorsion(const TorsionInputs& in);

}  // namespace fundolo
