// Step ① of the mat sheet: the average contact pressure under the mat against the
// allowable bearing stress less the slab's own weight.
#include "mat/mat_names.h"
#include "mat/mat_sheet.h"
#include "sheet/concrete.h"
#include "sheet/numbers.h"

namespace fundolo {

namespace n = mat_names;

MatContactPressureResult ComputeMatContactPressure(const MatContactPressureInputs& in) {
  MatContactPressureResult r;
  r.run([&] {
    r.W = Store(ParseNumber(in.W));
    r.Lx = Store(ParseNumber(in.Lx) / 100);
    r.Ly = Store(ParseNumber(in.Ly) / 100);
    r.qa = Store(ParseNumber(in.qa));
    // Df is kept for the files and the report; no formula of the mat uses it.
    r.Df = Store(ParseNumber(in.Df) / 100);
    const double W = *r.W, Lx = *r.Lx, Ly = *r.Ly, qa = *r.qa;
    const double sigmaE = Round2(Div(W, static_cast<Ext>(Lx) * Ly));
    r.sigmaE = sigmaE;
    // fs for the beam from Fc.
    r.fs = Checked(ConcreteShearStress(ParseNumber(in.Fc)));
    r.d = Store(ParseNumber(in.d));
    const double d = *r.d;
    r.dMetres = Checked(static_cast<Ext>(d) / 100);
    // The slab's weight at 24 kN/m³ over its thickness in metres.
    const double feEff = Round2(static_cast<Ext>(qa) - 24 * static_cast<Ext>(d) / 100);
    r.feEff = feEff;
    r.holds = !(feEff < sigmaE);
  });
  return r;
}

MatContactPressureInputs ReadMatContactPressureInputs(const Model& m) {
  return {m.text(n::kLoadW), m.text(n::kLx), m.text(n::kLy), m.text(n::kQa),
          m.text(n::kDf),    m.text(n::kFc), m.text(n::kSlabD)};
}

void ShowMatContactPressure(Model& m, const MatContactPressureResult& r) {
  Memory& mem = m.memory;
  mem["MatW"] = r.need(r.W);
  mem["MatLx"] = r.need(r.Lx);
  mem["MatLy"] = r.need(r.Ly);
  mem["MatQa"] = r.need(r.qa);
  mem["MatDf"] = r.need(r.Df);

  m[n::kSigmaEW].setText(m.text(n::kLoadW));
  m[n::kSigmaELx].setText(FormatNumber(*r.Lx));
  m[n::kSigmaELy].setText(FormatNumber(*r.Ly));

  mem["MatSigmaE"] = r.need(r.sigmaE);
  m[n::kSigmaE].setText(FormatNumber(*r.sigmaE));

  m[n::kFeEffQa].setText(m.text(n::kQa));

  // Shown for the beam, not kept.
  m[n::kFs].setText(FormatNumber(r.need(r.fs)));

  mem["MatD"] = r.need(r.d);
  m[n::kFeEffD].setText(FormatNumber(r.need(r.dMetres)));

  mem["MatFeEff"] = r.need(r.feEff);
  m[n::kFeEff].setText(FormatNumber(*r.feEff));

  Judge(r.holds, m[n::kContactPressureRelation], m[n::kContactPressureVerdict], "NG");
}

void MatSheet::ContactPressureStep() {
  Model& m = m_;
  ShowMatContactPressure(m, ComputeMatContactPressure(ReadMatContactPressureInputs(m)));

  // One missing cover switches both off: the short lever arm 7/8 (d - 7).
  const bool covers = slabCoversGiven();
  ShowSlabLeverForm(covers);
  if (!covers) {
    m[n::kSlabSu].setText("-");
    m[n::kSlabSd].setText("-");
  }

  m[n::kSigmaExLx].setText(m.text(n::kSigmaELx));
  m[n::kSigmaExLyOver].setText(m.text(n::kSigmaELy));
  m[n::kSigmaExLy].setText(m.text(n::kSigmaELy));

  // With covers step ② writes du here; without, the line shows d as typed.
  if (!slabCoversGiven()) m[n::kSlabDu].setText(m.text(n::kSlabD));
}

}  // namespace fundolo
