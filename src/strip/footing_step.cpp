// Step ② of the strip sheet: the footing slab as a cantilever from the face of the
// wall, per metre of footing run, against the allowable moment of its bars.
#include "sheet/numbers.h"
#include "strip/rebar.h"
#include "strip/strip_sheet.h"

namespace fundolo {

void StripSheet::Button1Click() {
  Model& m = m_;
  Memory& mem = m.memory;

  m["Panel17"].setText(m.text("Panel9"));
  m["Panel32"].setText(m.text("Panel10"));
  m["Panel21"].setText(m.text("Edit6"));
  m["Panel31"].setText(m.text("Edit7"));
  m["Panel24"].setText(m.text("Edit9"));

  // Outside the guarded body: a missing B or a sheet without step ① gets the error box.
  mem["StripB"] = Store(ParseNumber(m.text("Edit3")) / 100);
  mem["StripSigmaE"] = Store(ParseNumber(m.text("Panel10")));

  RunGuarded(m, [&] {
    const strip_rebar::Bar& bar = strip_rebar::Chosen(strip_rebar::kFooting, m["ComboBox1"]);
    const Ext atRaw = Div(100, ParseNumber(m.text("Edit8"))) * bar.area;
    mem["StripPhi"] = bar.diameter;
    const double phi = mem["StripPhi"];
    m["Panel212"].setText(FormatNumber(phi));

    const double at = Round2(atRaw);
    mem["StripFootingAt"] = at;
    m["Panel16"].setText(FormatNumber(at));
    m["Panel23"].setText(m.text("Panel16"));

    mem["StripRiseWidth"] = Store(ParseNumber(m.text("Edit15")) / 100);
    const double b = mem["StripRiseWidth"];
    m["Panel18"].setText(FormatNumber(b));

    mem["StripD"] = Store(ParseNumber(m.text("Edit6")));
    const double d = mem["StripD"];

    // An omitted cover counts 0; an empty one is a missing input here.
    const std::string& cover = m.text("Edit7");
    mem["StripCover"] = cover == "-" ? 0.0 : Store(ParseNumber(cover));
    const double s = mem["StripCover"];

    const Ext B = mem["StripB"], sigmaE = mem["StripSigmaE"];
    Ext moment;
    if (m["CheckBox5"].checked()) {
      // The wall stands at the edge: the whole projection is the cantilever.
      moment = (B - b) * (B - b) * sigmaE / 2 * 1000;
    } else {
      const Ext arm = (B - b) / 2;
      moment = arm * arm * sigmaE / 2 * 1000;
    }
    const double M = Round0(moment);
    mem["StripFootingM"] = M;
    m["Panel19"].setText(FormatNumber(M));

    const Ext jRaw = CoverGiven(cover)
                         ? (static_cast<Ext>(d) - s - static_cast<Ext>(phi) / 2) * 0.875L
                         : (static_cast<Ext>(d) - 7) * 0.875L;
    const double j = Round3(jRaw);
    mem["StripJ"] = j;
    m["Panel22"].setText(FormatNumber(j));
    m["Panel25"].setText(m.text("Panel22"));

    // ft × at × j is in N·cm; ÷ 100 gives N·m.
    const double Ma = Round0(ParseNumber(m.text("Edit9")) * at * j / 100);
    mem["StripFootingMa"] = Ma;
    m["Panel26"].setText(FormatNumber(Ma));

    Judge(Ma, M, m["Panel27"], m["Panel28"], "atを増す");

    // The beam of step ③ takes the footing width and the wall width over.
    m["Edit11"].setText(m.text("Edit3"));
    m["Edit12"].setText(m.text("Edit15"));
  });
}

}  // namespace fundolo
