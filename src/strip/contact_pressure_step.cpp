// Step ① of the strip sheet: the contact pressure σe = W ÷ (L·B) against the
// effective bearing capacity fe' = fe − 20·Df; it also gives fs of the beam from
// Fc and sets the lever-arm line of step ② to the cover.
#include "sheet/concrete.h"
#include "sheet/numbers.h"
#include "strip/strip_forms.h"
#include "strip/strip_names.h"
#include "strip/strip_sheet.h"
#include "strip/strip_steps.h"

namespace fundolo {

using namespace strip_names;

ContactPressureResult ComputeContactPressure(const ContactPressureInputs& in) {
  ContactPressureResult r;
  r.run([&] {
    const double sigmaE = Round2(Div(in.W, static_cast<Ext>(in.L) * in.B));
    r.sigmaE = sigmaE;
    const double feEff = Round2(static_cast<Ext>(in.fe) - 20 * static_cast<Ext>(in.Df));
    r.feEff = feEff;
    r.holds = !(feEff < sigmaE);
  });
  return r;
}

namespace {

// Every input of the first line is read and kept before any cell is written.
ContactPressureInputs ReadContactPressureInputs(Model& m) {
  Memory& mem = m.memory;
  mem["StripW"] = Store(ParseNumber(m.text(kLoadW)));
  mem["StripL"] = Store(ParseNumber(m.text(kLengthL)) / 100);
  mem["StripB"] = Store(ParseNumber(m.text(kFootingWidthB)) / 100);
  mem["StripFe"] = Store(ParseNumber(m.text(kBearingFe)));
  mem["StripDf"] = Store(ParseNumber(m.text(kDepthDf)) / 100);
  return {mem["StripW"], mem["StripL"], mem["StripB"], mem["StripFe"], mem["StripDf"]};
}

void ShowContactPressure(Model& m, const ContactPressureInputs& in,
                         const ContactPressureResult& r) {
  m[kContactPressureW].setText(m.text(kLoadW));
  m[kContactPressureL].setText(FormatNumber(in.L));
  m[kContactPressureB].setText(FormatNumber(in.B));
  m.memory["StripSigmaE"] = r.need(r.sigmaE);
  m[kContactPressure].setText(FormatNumber(*r.sigmaE));
  m[kEffectiveBearingFe].setText(m.text(kBearingFe));
  m[kEffectiveBearingDf].setText(FormatNumber(in.Df));
}

void ShowEffectiveBearing(Model& m, const ContactPressureResult& r) {
  m.memory["StripFeEff"] = r.need(r.feEff);
  m[kEffectiveBearing].setText(FormatNumber(*r.feEff));
  Judge(r.holds, m[kContactPressureRelation], m[kContactPressureVerdict], "Bを広げる");
}

}  // namespace

void StripSheet::ContactPressureStep() {
  Model& m = m_;
  Memory& mem = m.memory;
  const ContactPressureInputs in = ReadContactPressureInputs(m);
  const ContactPressureResult r = ComputeContactPressure(in);
  ShowContactPressure(m, in, r);

  // fs for the beam from Fc, shown but not kept.
  const Ext fs = ConcreteShearStress(ParseNumber(m.text(kConcreteFc)));
  m[kBeamFs].setText(FormatNumber(Checked(fs)));

  ShowEffectiveBearing(m, r);

  // The lever-arm line of step ② follows the cover.
  const bool cover = CoverGiven(m.text(kCoverS));
  ShowCoverForms(m, {&kFootingLeverArmForm}, cover);
  if (!cover) m[kCoverS].setText("-");

  m[kFootingMomentB].setText(m.text(kContactPressureB));
  m[kFootingLeverArmD].setText(m.text(kFootingThicknessD));
  m[kFootingLeverArmS].setText(m.text(kCoverS));

  mem["StripRiseWidth"] = Store(ParseNumber(m.text(kRiseWidthB)) / 100);
  m[kFootingMomentRiseB].setText(FormatNumber(mem["StripRiseWidth"]));
}

void StripSheet::OmitFootingCover() { m_[kCoverS].setText("-"); }

}  // namespace fundolo
