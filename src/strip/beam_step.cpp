// Step ③ of the strip sheet: the foundation beam over the largest opening. The top
// bars take the mid-span moment and the bottom bars the end moment (the soil
// pushes upward); shear with the optional stirrups; the torsion check of the
// eccentric footing; then the report figures, drawn even after a missing input.
#include "sheet/beam_check.h"
#include "sheet/numbers.h"
#include "strip/rebar.h"
#include "strip/strip_controls.h"
#include "strip/strip_sheet.h"

namespace fundolo {

namespace {

// The controls the shear reinforcement option frees.
constexpr const char* kShearControls[] = {"ComboBox4", "Edit17", "Panel74", "Panel200", "Panel214"};

}  // namespace

void StripSheet::Button5Click() {
  Model& m = m_;
  Memory& mem = m.memory;

  // Outside the guarded body: without σe of step ① nothing runs, figures included.
  mem["StripSigmaE"] = Store(ParseNumber(m.text("Panel10")));

  RunGuarded(m, [&] {
    const Ext sigmaE = mem["StripSigmaE"];

    mem["StripBeamFt"] = Store(ParseNumber(m.text("Edit18")));
    mem["StripBeamWidth"] = Store(ParseNumber(m.text("Edit12")) / 100);
    const Ext ft = mem["StripBeamFt"];
    const Ext b = mem["StripBeamWidth"];

    if (m["CheckBox1"].checked()) {
      const double aw = strip_rebar::Chosen(strip_rebar::kShear, m["ComboBox4"]).area;
      const BeamStirrups s = ComputeBeamStirrups(aw, ParseNumber(m.text("Edit17")), b, ft);
      mem["StripPw"] = s.need(s.pw);
      m["Panel74"].setText(FormatNumber(mem["StripPw"]));
      Judge(s.pwMeetsMinimum, m["Panel200"], m["Panel214"], "NG");
      mem["StripShearRebarTerm"] = s.need(s.term);
      m["Panel66"].setText(FormatNumber(mem["StripShearRebarTerm"]));
    } else {
      m["Panel66"].setText("0");
      mem["StripShearRebarTerm"] = 0;
    }
    const double tau = mem["StripShearRebarTerm"];

    const strip_rebar::Bar& top = strip_rebar::Chosen(strip_rebar::kBeam, m["ComboBox2"]);
    const strip_rebar::Bar& bottom = strip_rebar::Chosen(strip_rebar::kBeam, m["ComboBox3"]);
    mem["StripAtUpper"] = top.area;
    mem["StripPhiU"] = top.diameter;
    mem["StripAtLower"] = bottom.area;
    mem["StripPhiD"] = bottom.diameter;
    const double atU = mem["StripAtUpper"], phiU = mem["StripPhiU"];
    const double atD = mem["StripAtLower"], phiD = mem["StripPhiD"];
    m["Panel228"].setText(FormatNumber(phiU));
    m["Panel229"].setText(FormatNumber(phiD));
    m["Panel71"].setText(FormatNumber(atU));
    m["Panel72"].setText(FormatNumber(atD));

    mem["StripSpan"] = Store(ParseNumber(m.text("Edit10")) / 100);
    mem["StripBeamB"] = Store(ParseNumber(m.text("Edit11")) / 100);
    mem["StripBeamH"] = Store(ParseNumber(m.text("Edit13")));
    const Ext l = mem["StripSpan"], B = mem["StripBeamB"], h = mem["StripBeamH"];

    const bool covers = CoverGiven(m.text("Edit14")) && CoverGiven(m.text("Edit16"));
    if (covers) {
      mem["StripSu"] = Store(ParseNumber(m.text("Edit14")));
      mem["StripSd"] = Store(ParseNumber(m.text("Edit16")));
      m["Label16"].setText(strip_text::kLabel16Long);
      m["Label78"].setText(strip_text::kLabel78Long);
    } else {
      mem["StripSu"] = 0;
      mem["StripSd"] = 0;
      m["Label16"].setText(strip_text::kLabel16Short);
      m["Label78"].setText(strip_text::kLabel78Short);
    }
    for (const char* cell : {"Panel46", "Panel49", "Panel228", "Panel229"})
      m[cell].setVisible(covers);
    m["Panel47"].setLeft(covers ? 483 : 418);
    m["Panel48"].setLeft(covers ? 483 : 418);

    mem["StripFs"] = Store(ParseNumber(m.text("Edit19")));
    const double fs = mem["StripFs"];

    const std::string pressure = FormatNumber(Store(sigmaE * 1000));
    m["Panel33"].setText(pressure);
    m["Panel40"].setText(pressure);
    m["Panel44"].setText(pressure);
    m["Panel34"].setText(FormatNumber(B));
    m["Panel39"].setText(m.text("Panel34"));
    m["Panel43"].setText(m.text("Panel34"));
    m["Panel35"].setText(FormatNumber(l));
    m["Panel38"].setText(m.text("Panel35"));
    m["Panel42"].setText(m.text("Panel35"));
    m["Panel45"].setText(m.text("Edit13"));
    m["Panel50"].setText(m.text("Edit13"));
    m["Panel46"].setText(m.text("Edit14"));
    m["Panel49"].setText(m.text("Edit16"));
    m["Panel52"].setText(m.text("Edit18"));
    m["Panel61"].setText(m.text("Edit18"));
    m["Panel51"].setText(m.text("Panel71"));
    m["Panel62"].setText(m.text("Panel72"));
    m["Panel63"].setText(m.text("Edit12"));

    const BeamDesignMoments moments =
        ComputeBeamDesignMoments(l, sigmaE, B, BeamMomentGrouping::LoadTimesSpanSquared);
    mem["StripMMid"] = moments.need(moments.mid);
    m["Panel36"].setText(FormatNumber(mem["StripMMid"]));
    mem["StripMEnd"] = moments.need(moments.end);
    m["Panel37"].setText(FormatNumber(mem["StripMEnd"]));

    const BeamLeverArms j =
        ComputeBeamLeverArms(h, covers, mem["StripSu"], mem["StripSd"], phiU, phiD);
    mem["StripJu"] = j.need(j.top);
    mem["StripJd"] = j.need(j.bottom);
    m["Panel47"].setText(FormatNumber(mem["StripJu"]));
    m["Panel48"].setText(FormatNumber(mem["StripJd"]));

    const BeamAllowableMoments allowable = ComputeBeamAllowableMoments(
        atU, atD, ft, mem["StripJu"], mem["StripJd"], mem["StripMMid"], mem["StripMEnd"]);
    mem["StripMaMid"] = allowable.need(allowable.mid);
    m["Panel54"].setText(FormatNumber(mem["StripMaMid"]));
    mem["StripMaEnd"] = allowable.need(allowable.end);
    m["Panel59"].setText(FormatNumber(mem["StripMaEnd"]));

    m["Panel53"].setText(m.text("Panel47"));
    m["Panel60"].setText(m.text("Panel48"));
    m["Panel64"].setText(m.text("Panel47"));

    Judge(allowable.midHolds, m["Panel56"], m["Panel55"], "atを増す");
    Judge(allowable.endHolds, m["Panel58"], m["Panel57"], "atを増す");

    // The width in cm as typed, not the stored width in m times 100.
    const BeamShear shear = ComputeBeamShear(sigmaE, B, l, mem["StripMEnd"], fs,
                                             ParseNumber(m.text("Edit12")), mem["StripJu"], tau);
    mem["StripQ"] = shear.need(shear.q);
    m["Panel41"].setText(FormatNumber(mem["StripQ"]));
    mem["StripAlpha"] = shear.need(shear.alpha);
    mem["StripAlphaFs"] = shear.need(shear.alphaFs);
    m["Panel65"].setText(FormatNumber(mem["StripAlphaFs"]));
    mem["StripQa"] = shear.need(shear.qa);
    m["Panel67"].setText(FormatNumber(mem["StripQa"]));
    Judge(shear.qaHolds, m["Panel68"], m["Panel69"], "atを増す");

    if (m["CheckBox5"].checked()) Torsion();
  });

  DrawFigures();
}

void StripSheet::CheckBox1Click() {
  const bool on = m_["CheckBox1"].checked();
  for (const char* name : kShearControls) {
    m_[name].setBackground(on ? kWhite : kSilver);
    m_[name].setEnabled(on);
  }
}

void StripSheet::ComboBox2Change() {
  const Control& c = m_["ComboBox2"];
  if (c.index() >= 0) m_["Panel71"].setText(strip_rebar::Chosen(strip_rebar::kBeam, c).areaText);
}

void StripSheet::ComboBox3Change() {
  const Control& c = m_["ComboBox3"];
  if (c.index() >= 0) m_["Panel72"].setText(strip_rebar::Chosen(strip_rebar::kBeam, c).areaText);
}

void StripSheet::Panel247Click() {
  m_["Edit14"].setText("-");
  m_["Edit16"].setText("-");
}

}  // namespace fundolo
