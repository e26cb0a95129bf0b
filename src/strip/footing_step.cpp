// Step ② of the strip sheet: the footing slab as a cantilever from the face of the
// wall, per metre of footing run, against the allowable moment of its bars.
#include "sheet/numbers.h"
#include "strip/rebar.h"
#include "strip/strip_names.h"
#include "strip/strip_sheet.h"
#include "strip/strip_steps.h"

namespace fundolo {

using namespace strip_names;

FootingBars ComputeFootingBars(const strip_rebar::Bar& bar, Ext spacing) {
  FootingBars r;
  r.run([&] {
    const Ext atRaw = Div(100, spacing) * bar.area;
    r.phi = bar.diameter;
    r.at = Round2(atRaw);
  });
  return r;
}

FootingArms ComputeFootingArms(const FootingArmInputs& in) {
  FootingArms r;
  r.run([&] {
    const Ext B = in.B, sigmaE = in.sigmaE;
    const double b = in.b;
    Ext moment;
    if (in.eccentric) {
      // The wall stands at the edge: the whole projection is the cantilever.
      moment = (B - b) * (B - b) * sigmaE / 2 * 1000;
    } else {
      const Ext arm = (B - b) / 2;
      moment = arm * arm * sigmaE / 2 * 1000;
    }
    r.M = Round0(moment);
    const Ext jRaw = in.coverGiven
                         ? (static_cast<Ext>(in.d) - in.s - static_cast<Ext>(in.phi) / 2) * 0.875L
                         : (static_cast<Ext>(in.d) - 7) * 0.875L;
    r.j = Round3(jRaw);
  });
  return r;
}

FootingAllowable ComputeFootingAllowable(Ext ft, double at, double j, double M) {
  FootingAllowable r;
  r.run([&] {
    // ft × at × j is in N·cm; ÷ 100 gives N·m.
    const double Ma = Round0(ft * at * j / 100);
    r.Ma = Ma;
    r.holds = !(Ma < M);
  });
  return r;
}

void StripSheet::FootingStep() {
  Model& m = m_;
  Memory& mem = m.memory;

  m[kFootingMomentB].setText(m.text(kContactPressureB));
  m[kFootingMomentSigmaE].setText(m.text(kContactPressure));
  m[kFootingLeverArmD].setText(m.text(kFootingThicknessD));
  m[kFootingLeverArmS].setText(m.text(kCoverS));
  m[kFootingMaFt].setText(m.text(kFootingFt));

  // Outside the guarded body: a missing B or a sheet without step ① gets the error box.
  mem["StripB"] = Store(ParseNumber(m.text(kFootingWidthB)) / 100);
  mem["StripSigmaE"] = Store(ParseNumber(m.text(kContactPressure)));

  RunGuarded(m, [&] {
    const strip_rebar::Bar& bar = strip_rebar::Chosen(strip_rebar::kFooting, m[kFootingBar]);
    const FootingBars bars = ComputeFootingBars(bar, ParseNumber(m.text(kFootingBarPitch)));
    mem["StripPhi"] = bars.need(bars.phi);
    const double phi = mem["StripPhi"];
    m[kFootingLeverArmPhi].setText(FormatNumber(phi));

    mem["StripFootingAt"] = bars.need(bars.at);
    const double at = mem["StripFootingAt"];
    m[kFootingAt].setText(FormatNumber(at));
    m[kFootingMaAt].setText(m.text(kFootingAt));

    FootingArmInputs in;
    in.B = mem["StripB"];
    in.sigmaE = mem["StripSigmaE"];
    in.phi = phi;
    in.eccentric = m[kEccentric].checked();

    mem["StripRiseWidth"] = Store(ParseNumber(m.text(kRiseWidthB)) / 100);
    in.b = mem["StripRiseWidth"];
    m[kFootingMomentRiseB].setText(FormatNumber(in.b));

    mem["StripD"] = Store(ParseNumber(m.text(kFootingThicknessD)));
    in.d = mem["StripD"];

    // An omitted cover counts 0; an empty one is a missing input here.
    const std::string& cover = m.text(kCoverS);
    mem["StripCover"] = cover == "-" ? 0.0 : Store(ParseNumber(cover));
    in.s = mem["StripCover"];
    in.coverGiven = CoverGiven(cover);

    const FootingArms arms = ComputeFootingArms(in);
    mem["StripFootingM"] = arms.need(arms.M);
    m[kFootingMoment].setText(FormatNumber(*arms.M));
    mem["StripJ"] = arms.need(arms.j);
    m[kFootingLeverArm].setText(FormatNumber(*arms.j));
    m[kFootingMaJ].setText(m.text(kFootingLeverArm));

    const FootingAllowable allowable =
        ComputeFootingAllowable(ParseNumber(m.text(kFootingFt)), at, *arms.j, *arms.M);
    mem["StripFootingMa"] = allowable.need(allowable.Ma);
    m[kFootingMa].setText(FormatNumber(*allowable.Ma));
    Judge(allowable.holds, m[kFootingMomentRelation], m[kFootingMomentVerdict], "atを増す");

    // The beam of step ③ takes the footing width and the wall width over.
    m[kBeamLoadWidthB].setText(m.text(kFootingWidthB));
    m[kBeamWidthB].setText(m.text(kRiseWidthB));
  });
}

}  // namespace fundolo
