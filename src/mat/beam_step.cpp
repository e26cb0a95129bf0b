// Step ③ of the mat sheet: the foundation beam under the mat over the largest
// opening, loaded by the contact pressure over its tributary width B'.
#include "mat/mat_bars.h"
#include "mat/mat_controls.h"
#include "mat/mat_sheet.h"
#include "sheet/beam_check.h"
#include "sheet/numbers.h"

namespace fundolo {

void MatSheet::Button10Click() {
  Model& m = m_;
  Memory& mem = m.memory;
  // Without the cells of step ① nothing is drawn either.
  mem["MatLx"] = Store(ParseNumber(m.text("Panel76")));
  mem["MatSigmaE"] = Store(ParseNumber(m.text("Panel78")));
  RunGuarded(m, [&] { BeamChecks(); });
  DrawSectionSketches();
}

void MatSheet::BeamChecks() {
  Model& m = m_;
  Memory& mem = m.memory;
  const double sigmaE = mem["MatSigmaE"];

  mem["MatBeamL"] = Store(ParseNumber(m.text("Edit33")) / 100);
  mem["MatBeamB"] = Store(ParseNumber(m.text("Edit35")) / 100);
  mem["MatBeamH"] = Store(ParseNumber(m.text("Edit36")));
  const double l = mem["MatBeamL"], b = mem["MatBeamB"], h = mem["MatBeamH"];

  const bool covers = beamCoversGiven();
  if (covers) {
    mem["MatBeamSu"] = Store(ParseNumber(m.text("Edit37")));
    mem["MatBeamSd"] = Store(ParseNumber(m.text("Edit38")));
  } else {
    mem["MatBeamSu"] = 0;
    mem["MatBeamSd"] = 0;
  }
  ShowBeamLeverForm(covers);
  const double su = mem["MatBeamSu"], sd = mem["MatBeamSd"];

  mem["MatFs"] = Store(ParseNumber(m.text("Edit40")));
  mem["MatBeamFt"] = Store(ParseNumber(m.text("Edit32")));
  const double fs = mem["MatFs"], ft = mem["MatBeamFt"];

  // Stirrups count only with hooks; the term is negative below the minimum ratio.
  if (m["CheckBox2"].checked()) {
    const double aw = MatPick(kMatStirrupAreas, m["ComboBox10"]);
    mem["MatPwB"] = Store(ParseNumber(m.text("Edit35")) / 100);
    const BeamStirrups s =
        ComputeBeamStirrups(aw, ParseNumber(m.text("Edit39")), mem["MatPwB"], ft);
    mem["MatPw"] = s.need(s.pw);
    m["Panel73"].setText(FormatNumber(mem["MatPw"]));
    Judge(s.pwMeetsMinimum, m["Panel215"], m["Panel216"], "NG");
    mem["MatWftTerm"] = s.need(s.term);
    m["Panel165"].setText(FormatNumber(mem["MatWftTerm"]));
  } else {
    m["Panel165"].setText("0");
    mem["MatWftTerm"] = 0;
  }
  const double w = mem["MatWftTerm"];

  const MatBar& top = MatPick(kMatBeamBars, m["ComboBox8"]);
  const MatBar& bottom = MatPick(kMatBeamBars, m["ComboBox9"]);
  mem["MatAtTop"] = top.area;
  mem["MatAtBottom"] = bottom.area;
  mem["MatBeamPhiU"] = top.diameter;
  mem["MatBeamPhiD"] = bottom.diameter;
  m["Panel230"].setText(FormatNumber(top.diameter));
  m["Panel231"].setText(FormatNumber(bottom.diameter));
  m["Panel170"].setText(FormatNumber(top.area));
  m["Panel171"].setText(FormatNumber(bottom.area));

  m["Panel150"].setText(m.text("Panel170"));
  m["Panel161"].setText(m.text("Panel171"));
  m["Panel151"].setText(m.text("Edit32"));
  m["Panel160"].setText(m.text("Edit32"));
  m["Panel144"].setText(m.text("Edit36"));
  m["Panel149"].setText(m.text("Edit36"));
  m["Panel145"].setText(m.text("Edit37"));
  m["Panel148"].setText(m.text("Edit38"));

  const BeamLeverArms j = ComputeBeamLeverArms(h, covers, su, sd, top.diameter, bottom.diameter);
  mem["MatBeamJu"] = j.need(j.top);
  mem["MatBeamJd"] = j.need(j.bottom);
  m["Panel146"].setText(FormatNumber(mem["MatBeamJu"]));
  m["Panel152"].setText(m.text("Panel146"));
  m["Panel147"].setText(FormatNumber(mem["MatBeamJd"]));
  m["Panel159"].setText(m.text("Panel147"));

  const std::string sigmaE1000 = FormatNumber(Checked(static_cast<Ext>(sigmaE) * 1000));
  m["Panel132"].setText(sigmaE1000);
  m["Panel139"].setText(sigmaE1000);
  m["Panel143"].setText(sigmaE1000);

  // An empty B' (both-side slabs just checked) ends the step here.
  mem["MatBPrime"] = Store(ParseNumber(m.text("Edit44")) / 100);
  const double bPrime = mem["MatBPrime"];
  m["Panel133"].setText(FormatNumber(bPrime));
  m["Panel138"].setText(m.text("Panel133"));
  m["Panel142"].setText(m.text("Panel133"));

  m["Panel134"].setText(FormatNumber(l));
  m["Panel137"].setText(FormatNumber(l));

  const BeamDesignMoments moments =
      ComputeBeamDesignMoments(l, sigmaE, bPrime, BeamMomentGrouping::SpanSquaredFirst);
  mem["MatMMid"] = moments.need(moments.mid);
  m["Panel135"].setText(FormatNumber(mem["MatMMid"]));
  mem["MatMEnd"] = moments.need(moments.end);
  m["Panel136"].setText(FormatNumber(mem["MatMEnd"]));

  const BeamAllowableMoments allowable =
      ComputeBeamAllowableMoments(top.area, bottom.area, ft, mem["MatBeamJu"], mem["MatBeamJd"],
                                  mem["MatMMid"], mem["MatMEnd"]);
  mem["MatMaMid"] = allowable.need(allowable.mid);
  m["Panel153"].setText(FormatNumber(mem["MatMaMid"]));
  mem["MatMaEnd"] = allowable.need(allowable.end);
  m["Panel158"].setText(FormatNumber(mem["MatMaEnd"]));

  Judge(allowable.midHolds, m["Panel155"], m["Panel154"], "atを増す");
  Judge(allowable.endHolds, m["Panel157"], m["Panel156"], "atを増す");

  m["Panel143"].setText(sigmaE1000);
  m["Panel141"].setText(FormatNumber(l));

  // The width in cm from the stored width in m, as Panel162 shows it.
  const Ext widthCm = static_cast<Ext>(b) * 100;
  const BeamShear shear =
      ComputeBeamShear(sigmaE, bPrime, l, mem["MatMEnd"], fs, widthCm, mem["MatBeamJu"], w);
  mem["MatShearQ"] = shear.need(shear.q);
  m["Panel140"].setText(FormatNumber(mem["MatShearQ"]));
  mem["MatAlpha"] = shear.need(shear.alpha);
  mem["MatAlphaFs"] = shear.need(shear.alphaFs);
  m["Panel164"].setText(FormatNumber(mem["MatAlphaFs"]));

  m["Panel162"].setText(FormatNumber(Checked(widthCm)));
  m["Panel163"].setText(m.text("Panel146"));

  mem["MatShearQa"] = shear.need(shear.qa);
  m["Panel166"].setText(FormatNumber(mem["MatShearQa"]));
  Judge(shear.qaHolds, m["Panel167"], m["Panel168"], "atを増す");
}

}  // namespace fundolo
