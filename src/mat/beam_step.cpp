// Step ③ of the mat sheet: the foundation beam under the mat over the largest
// opening, loaded by the contact pressure over its tributary width B'.
#include "mat/mat_bars.h"
#include "mat/mat_controls.h"
#include "mat/mat_sheet.h"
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
    const Ext x = ParseNumber(m.text("Edit39"));
    const double pw = Round5(Div(aw, x * mem["MatPwB"] * 100));
    mem["MatPw"] = pw;
    m["Panel73"].setText(FormatNumber(pw));
    if (static_cast<Ext>(pw) < 0.002L) {
      m["Panel215"].setText("＜");
      m["Panel216"].setFontColor(kRed);
      m["Panel216"].setText("NG");
    } else {
      m["Panel215"].setText("≧");
      m["Panel216"].setFontColor(kBlue);
      m["Panel216"].setText("OK");
    }
    mem["MatWftTerm"] = Round2(0.5L * ft * (static_cast<Ext>(pw) - 0.002L));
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

  Ext ju, jd;
  if (covers) {
    ju = 0.875L * (static_cast<Ext>(h) - su - top.diameter / 2);
    jd = 0.875L * (static_cast<Ext>(h) - sd - bottom.diameter / 2);
  } else {
    ju = jd = 0.875L * (static_cast<Ext>(h) - 7);
  }
  mem["MatBeamJu"] = Round3(ju);
  mem["MatBeamJd"] = Round3(jd);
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

  // N/㎡ x m x m² = Nm.
  const Ext l2 = static_cast<Ext>(l) * l;
  mem["MatMMid"] = Round0(l2 * (1.0L / 8) * sigmaE * 1000 * bPrime);
  m["Panel135"].setText(FormatNumber(mem["MatMMid"]));
  mem["MatMEnd"] = Round0(l2 * (1.0L / 12) * sigmaE * 1000 * bPrime);
  m["Panel136"].setText(FormatNumber(mem["MatMEnd"]));

  const double ju3 = mem["MatBeamJu"], jd3 = mem["MatBeamJd"];
  mem["MatMaMid"] = Round0(static_cast<Ext>(top.area) * ft * ju3 / 100);
  m["Panel153"].setText(FormatNumber(mem["MatMaMid"]));
  mem["MatMaEnd"] = Round0(static_cast<Ext>(bottom.area) * ft * jd3 / 100);
  m["Panel158"].setText(FormatNumber(mem["MatMaEnd"]));

  Judge(mem["MatMaMid"], mem["MatMMid"], m["Panel155"], m["Panel154"], "atを増す");
  Judge(mem["MatMaEnd"], mem["MatMEnd"], m["Panel157"], m["Panel156"], "atを増す");

  m["Panel143"].setText(sigmaE1000);
  m["Panel141"].setText(FormatNumber(l));

  mem["MatShearQ"] = Round0((1.0L / 2) * sigmaE * 1000 * bPrime * l);
  const double Q = mem["MatShearQ"];
  m["Panel140"].setText(FormatNumber(Q));

  // The shear-span factor from the rounded end moment and shear, kept within 1...2.
  double alpha = Store(Div(4, Div(static_cast<Ext>(mem["MatMEnd"]) * 100, Q) + 1));
  if (alpha >= 2) alpha = 2;
  if (alpha <= 1) alpha = 1;
  mem["MatAlpha"] = alpha;
  mem["MatAlphaFs"] = Round2(static_cast<Ext>(alpha) * fs);
  m["Panel164"].setText(FormatNumber(mem["MatAlphaFs"]));

  m["Panel162"].setText(FormatNumber(Checked(static_cast<Ext>(b) * 100)));
  m["Panel163"].setText(m.text("Panel146"));

  mem["MatShearQa"] =
      Round0(static_cast<Ext>(b) * 100 * ju3 * (static_cast<Ext>(mem["MatAlphaFs"]) + w));
  m["Panel166"].setText(FormatNumber(mem["MatShearQa"]));
  Judge(mem["MatShearQa"], Q, m["Panel167"], m["Panel168"], "atを増す");
}

}  // namespace fundolo
