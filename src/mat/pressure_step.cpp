// Step ① of the mat sheet: the average contact pressure under the mat against the
// allowable bearing stress less the slab's own weight.
#include "mat/mat_controls.h"
#include "mat/mat_sheet.h"
#include "sheet/concrete.h"
#include "sheet/numbers.h"

namespace fundolo {

void MatSheet::Button6Click() {
  Model& m = m_;
  Memory& mem = m.memory;
  mem["MatW"] = Store(ParseNumber(m.text("Edit20")));
  mem["MatLx"] = Store(ParseNumber(m.text("Edit21")) / 100);
  mem["MatLy"] = Store(ParseNumber(m.text("Edit22")) / 100);
  mem["MatQa"] = Store(ParseNumber(m.text("Edit23")));
  // Df is kept for the files and the report; no formula of the mat uses it.
  mem["MatDf"] = Store(ParseNumber(m.text("Edit26")) / 100);
  const double W = mem["MatW"], Lx = mem["MatLx"], Ly = mem["MatLy"], qa = mem["MatQa"];

  m["Panel75"].setText(m.text("Edit20"));
  m["Panel76"].setText(FormatNumber(Lx));
  m["Panel77"].setText(FormatNumber(Ly));

  const double sigmaE = Round2(Div(W, static_cast<Ext>(Lx) * Ly));
  mem["MatSigmaE"] = sigmaE;
  m["Panel78"].setText(FormatNumber(sigmaE));

  m["Panel79"].setText(m.text("Edit23"));

  // fs for the beam from Fc, shown but not kept.
  const Ext fs = ConcreteShearStress(ParseNumber(m.text("ComboBox14")));
  m["Edit40"].setText(FormatNumber(Checked(fs)));

  mem["MatD"] = Store(ParseNumber(m.text("Edit25")));
  const double d = mem["MatD"];
  m["Panel80"].setText(FormatNumber(Checked(static_cast<Ext>(d) / 100)));

  // The slab's weight at 24 kN/m³ over its thickness in metres.
  const double feEff = Round2(static_cast<Ext>(qa) - 24 * static_cast<Ext>(d) / 100);
  mem["MatFeEff"] = feEff;
  m["Panel81"].setText(FormatNumber(feEff));

  Judge(feEff, sigmaE, m["Panel82"], m["Panel83"], "NG");

  // One missing cover switches both off: the short lever arm 7/8 (d - 7).
  const bool covers = slabCoversGiven();
  ShowSlabLeverForm(covers);
  if (!covers) {
    m["Edit24"].setText("-");
    m["Edit27"].setText("-");
  }

  m["Panel106"].setText(m.text("Panel76"));
  m["Panel105"].setText(m.text("Panel77"));
  m["Panel107"].setText(m.text("Panel77"));

  // With covers step ② writes du here; without, the line shows d as typed.
  if (!slabCoversGiven()) m["Panel110"].setText(m.text("Edit25"));
}

}  // namespace fundolo
