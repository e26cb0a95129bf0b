#pragma once
// The results of steps ① and ② of the mat sheet as values: each computed by a
// function that touches no control, from the inputs as the step reads them, then
// shown by the sheet in its cells and remembered values (pressure_step.cpp,
// slab_step.cpp). Step ③ is the beam check of sheet/beam_check.h.
//
// As with the beam check, each result is a StepStage: a number that does not parse
// ends the computation there as well.
#include <optional>
#include <string>

#include "mat/mat_bars.h"
#include "sheet/numbers.h"
#include "sheet/step_stage.h"

namespace fundolo {

// Step ①: the texts of the basic data.
struct MatContactPressureInputs {
  std::string W, Lx, Ly, qa, Df, Fc, d;  // kN, cm, cm, kN/㎡, cm, N/m㎡, cm
};

// Step ①: σe = W / (Lx · Ly) against fe' = qa − 24 · d.
struct MatContactPressureResult : StepStage {
  std::optional<double> W, Lx, Ly, qa, Df;  // as stored: kN, m, m, kN/㎡, m
  std::optional<double> sigmaE;             // kN/㎡, 2 places
  std::optional<Ext> fs;                    // the beam's fs from Fc, shown, not kept
  std::optional<double> d;                  // cm, as stored
  std::optional<Ext> dMetres;               // d / 100 as the line shows it
  std::optional<double> feEff;              // kN/㎡, 2 places
  bool holds = false;                       // fe' ≧ σe; meaningful once feEff is there
};
MatContactPressureResult ComputeMatContactPressure(const MatContactPressureInputs& in);

// The support conditions of the slab panel, in the order of their selector.
enum class MatSupport { FourFixed, OnePinned, TwoPinned, FourPinned };
// The support condition a selector index stands for (no item is the first).
MatSupport MatSupportOf(int effectiveIndex);

// The divisors n of the moments σ × Lx² / n of a support condition; 0 where the
// condition has no such moment (the pinned edges carry no end moments).
struct MatMomentDivisors {
  int m1x, m2x, m1y, m2y;
};
MatMomentDivisors MatMomentDivisorsOf(MatSupport support);

// Step ②: what the slab step reads, the stored values of step ① included.
struct MatSlabInputs {
  double d = 0, sd = 0;                // cm, as stored (sd is 0 without covers)
  double Lx = 0, Ly = 0, sigmaE = 0;   // m, m, kN/㎡ as step ① shows them
  bool covers = true, single = false;  // both covers given; single mesh
  // The bars of the four layers (top Lx, top Ly, bottom Lx, bottom Ly) and the
  // texts of their spacings; the bottom layers are not read for a single mesh.
  MatBar topX{}, topY{}, bottomX{}, bottomY{};
  std::string topXSpacing, topYSpacing, bottomXSpacing, bottomYSpacing;
  std::string su, ft;  // texts; su is read only with covers and two meshes
  MatSupport support = MatSupport::FourFixed;
};

// Step ②: the bars per metre, the share σex of the Lx direction, the effective
// depths and lever arms, the moments of the support condition and the allowable
// moments with their verdicts.
struct MatSlabResult : StepStage {
  // 100 / spacing × the area of one bar, as stored before rounding (c㎡ per m).
  std::optional<double> auStored, auPrimeStored, adStored, adPrimeStored;
  // cm; the bottom ones only for two meshes.
  double phiU = 0, phiUPrime = 0, phiD = 0, phiDPrime = 0;
  std::optional<double> su;  // cm: typed, d − sd − φu for a single mesh, 0 without covers
  // Rounded to 2 places; a single mesh takes the top values for the bottom.
  std::optional<double> au, auPrime, ad, adPrime;
  std::optional<double> ft;       // N/c㎡
  std::optional<double> sigmaEx;  // N/㎡, whole
  std::optional<double> du, dd, duPrime, ddPrime;  // cm
  // ju, ju' to 3 places, jd, jd' to 2; all 7/8 (d − 7) without covers.
  std::optional<double> ju, jd, juPrime, jdPrime;
  std::optional<Ext> sigmaE1000;  // σe × 1000 (N/㎡), the pressure of the Ly direction
  // N·m per metre, whole; 0 for a moment the support condition does not have.
  std::optional<double> m1x, m2x, m1y, m2y;
  // Ma1 = ad × ft × jd / 100 (ends), Ma2 = au × ft × ju / 100 (centre), N·m.
  std::optional<double> ma1x, ma2x, ma1y, ma2y;
  // Ma ≧ M; meaningful once ma2y is there.
  bool ma1xHolds = false, ma2xHolds = false, ma1yHolds = false, ma2yHolds = false;
};
MatSlabResult ComputeMatSlab(const MatSlabInputs& in);

}  // namespace fundolo
