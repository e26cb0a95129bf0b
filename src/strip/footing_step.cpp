// Step ② of the strip sheet: the footing slab as a cantilever from the face of the
// wall, per metre of footing run, against the allowable moment of its bars.
#include "sheet/numbers.h"
#include "strip/rebar.h"
#include "strip/strip_names.h"
#include "strip/strip_sheet.h"

namespace fundolo {

using namespace strip_names;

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
    const Ext atRaw = Div(100, ParseNumber(m.text(kFootingBarPitch))) * bar.area;
    mem["StripPhi"] = bar.diameter;
    const double phi = mem["StripPhi"];
    m[kFootingLeverArmPhi].setText(FormatNumber(phi));

    const double at = Round2(atRaw);
    mem["StripFootingAt"] = at;
    m[kFootingAt].setText(FormatNumber(at));
    m[kFootingMaAt].setText(m.text(kFootingAt));

    mem["StripRiseWidth"] = Store(ParseNumber(m.text(kRiseWidthB)) / 100);
    const double b = mem["StripRiseWidth"];
    m[kFootingMomentRiseB].setText(FormatNumber(b));

    mem["StripD"] = Store(ParseNumber(m.text(kFootingThicknessD)));
    const double d = mem["StripD"];

    // An omitted cover counts 0; an empty one is a missing input here.
    const std::string& cover = m.text(kCoverS);
    mem["StripCover"] = cover == "-" ? 0.0 : Store(ParseNumber(cover));
    const double s = mem["StripCover"];

    const Ext B = mem["StripB"], sigmaE = mem["StripSigmaE"];
    Ext moment;
    if (m[kEccentric].checked()) {
      // The wall stands at the edge: the whole projection is the cantilever.
      moment = (B - b) * (B - b) * sigmaE / 2 * 1000;
    } else {
      const Ext arm = (B - b) / 2;
      moment = arm * arm * sigmaE / 2 * 1000;
    }
    const double M = Round0(moment);
    mem["StripFootingM"] = M;
    m[kFootingMoment].setText(FormatNumber(M));

    const Ext jRaw = CoverGiven(cover)
                         ? (static_cast<Ext>(d) - s - static_cast<Ext>(phi) / 2) * 0.875L
                         : (static_cast<Ext>(d) - 7) * 0.875L;
    const double j = Round3(jRaw);
    mem["StripJ"] = j;
    m[kFootingLeverArm].setText(FormatNumber(j));
    m[kFootingMaJ].setText(m.text(kFootingLeverArm));

    // ft × at × j is in N·cm; ÷ 100 gives N·m.
    const double Ma = Round0(ParseNumber(m.text(kFootingFt)) * at * j / 100);
    mem["StripFootingMa"] = Ma;
    m[kFootingMa].setText(FormatNumber(Ma));

    Judge(Ma, M, m[kFootingMomentRelation], m[kFootingMomentVerdict], "atを増す");

    // The beam of step ③ takes the footing width and the wall width over.
    m[kBeamLoadWidthB].setText(m.text(kFootingWidthB));
    m[kBeamWidthB].setText(m.text(kRiseWidthB));
  });
}

}  // namespace fundolo
