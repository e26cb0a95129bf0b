// Step ③ of the mat sheet: the foundation beam under the mat over the largest
// opening, loaded by the contact pressure over its tributary width B'.
#include "mat/mat_bars.h"
#include "mat/mat_names.h"
#include "mat/mat_sheet.h"
#include "sheet/beam_check.h"
#include "sheet/numbers.h"

namespace fundolo {

namespace n = mat_names;

// Runs step ③. The two values from step ① are parsed outside RunGuarded, so a failure there leaves
// before the checks and the sketches.
void MatSheet::BeamStep() {
  Model& m = m_;
  Memory& mem = m.memory;
  // Without the cells of step ① nothing is drawn either.
  mem["MatLx"] = Store(ParseNumber(m.text(n::kSigmaELx)));
  mem["MatSigmaE"] = Store(ParseNumber(m.text(n::kSigmaE)));
  RunGuarded(m, [&] { BeamChecks(); });
  // The sketches take their dimensions from the cell texts, not from the memory values the checks
  // store.
  DrawSectionSketches();
}

// Works through the beam from input to verdicts, storing each result in memory and then showing
// it. Later stages read what earlier ones stored, so the order matters. When a parse fails midway,
// this method undoes nothing: cells already written keep their new texts and the later ones are
// not reached.
void MatSheet::BeamChecks() {
  Model& m = m_;
  Memory& mem = m.memory;
  const double sigmaE = mem["MatSigmaE"];

  // Span and width are entered in cm and kept in m, so 400 becomes 4; the height stays in cm
  // because the lever arms are worked out in cm.
  mem["MatBeamL"] = Store(ParseNumber(m.text(n::kBeamL)) / 100);
  mem["MatBeamB"] = Store(ParseNumber(m.text(n::kBeamB)) / 100);
  mem["MatBeamH"] = Store(ParseNumber(m.text(n::kBeamH)));
  const double l = mem["MatBeamL"], b = mem["MatBeamB"], h = mem["MatBeamH"];

  const bool covers = beamCoversGiven();
  if (covers) {
    mem["MatBeamSu"] = Store(ParseNumber(m.text(n::kBeamSu)));
    mem["MatBeamSd"] = Store(ParseNumber(m.text(n::kBeamSd)));
  } else {
    // The zeros replace covers from an earlier run; the flag, not the zeros, selects the short
    // lever-arm form.
    mem["MatBeamSu"] = 0;
    mem["MatBeamSd"] = 0;
  }
  ShowBeamLeverForm(covers);
  const double su = mem["MatBeamSu"], sd = mem["MatBeamSd"];

  mem["MatFs"] = Store(ParseNumber(m.text(n::kFs)));
  mem["MatBeamFt"] = Store(ParseNumber(m.text(n::kBeamFt)));
  const double fs = mem["MatFs"], ft = mem["MatBeamFt"];

  // Stirrups count only with hooks; the term is negative below the minimum ratio.
  if (m[n::kStirrupHooks].checked()) {
    const double aw = MatPick(kMatStirrupAreas, m[n::kStirrup]);
    mem["MatPwB"] = Store(ParseNumber(m.text(n::kBeamB)) / 100);
    const BeamStirrups s =
        ComputeBeamStirrups(aw, ParseNumber(m.text(n::kStirrupSpacing)), mem["MatPwB"], ft);
    mem["MatPw"] = s.need(s.pw);
    m[n::kPw].setText(FormatNumber(mem["MatPw"]));
    Judge(s.pwMeetsMinimum, m[n::kPwRelation], m[n::kPwVerdict], "NG");
    mem["MatWftTerm"] = s.need(s.term);
    m[n::kStirrupTerm].setText(FormatNumber(mem["MatWftTerm"]));
  } else {
    // Without hooks the shear capacity rests on αfs alone.
    m[n::kStirrupTerm].setText("0");
    mem["MatWftTerm"] = 0;
  }
  const double w = mem["MatWftTerm"];

  // The selector's item index picks area and diameter together: item 5, counted from 0, gives 2.54
  // cm² and 1.3 cm.
  const MatBar& top = MatPick(kMatBeamBars, m[n::kTopMainBars]);
  const MatBar& bottom = MatPick(kMatBeamBars, m[n::kBottomMainBars]);
  mem["MatAtTop"] = top.area;
  mem["MatAtBottom"] = bottom.area;
  mem["MatBeamPhiU"] = top.diameter;
  mem["MatBeamPhiD"] = bottom.diameter;
  m[n::kBeamJuPhiU].setText(FormatNumber(top.diameter));
  m[n::kBeamJdPhiD].setText(FormatNumber(bottom.diameter));
  m[n::kAtTop].setText(FormatNumber(top.area));
  m[n::kAtBottom].setText(FormatNumber(bottom.area));

  // Contact pressure pushes the beam upward, so the top bars are in tension at mid-span and the
  // bottom bars at the ends. That is why the top area goes to the mid-span check and the bottom
  // area to the end check.
  m[n::kMaMidAt].setText(m.text(n::kAtTop));
  m[n::kMaEndAt].setText(m.text(n::kAtBottom));
  m[n::kMaMidFt].setText(m.text(n::kBeamFt));
  m[n::kMaEndFt].setText(m.text(n::kBeamFt));
  m[n::kBeamJuH].setText(m.text(n::kBeamH));
  m[n::kBeamJdH].setText(m.text(n::kBeamH));
  m[n::kBeamJuSu].setText(m.text(n::kBeamSu));
  m[n::kBeamJdSd].setText(m.text(n::kBeamSd));

  // By the sheet's formula lines, a height of 60 with cover 5 and diameter 1.3 gives 7/8 × (60 - 5
  // - 0.65) = 47.55625 cm; without covers it is 7/8 × (60 - 7) = 46.375 cm.
  const BeamLeverArms j = ComputeBeamLeverArms(h, covers, su, sd, top.diameter, bottom.diameter);
  mem["MatBeamJu"] = j.need(j.top);
  mem["MatBeamJd"] = j.need(j.bottom);
  m[n::kBeamJu].setText(FormatNumber(mem["MatBeamJu"]));
  m[n::kMaMidJ].setText(m.text(n::kBeamJu));
  m[n::kBeamJd].setText(FormatNumber(mem["MatBeamJd"]));
  m[n::kMaEndJ].setText(m.text(n::kBeamJd));

  // The formula lines work in N, so 50 kN/㎡ appears as 50000; the calculations below still receive
  // the value in kN/㎡.
  const std::string sigmaE1000 = FormatNumber(Checked(static_cast<Ext>(sigmaE) * 1000));
  m[n::kMMidSigmaE].setText(sigmaE1000);
  m[n::kMEndSigmaE].setText(sigmaE1000);
  m[n::kShearSigmaE].setText(sigmaE1000);

  // An empty B' (both-side slabs just checked) ends the step here.
  mem["MatBPrime"] = Store(ParseNumber(m.text(n::kBPrime)) / 100);
  const double bPrime = mem["MatBPrime"];
  // B' is shown in m, 180 cm as 1.8, and the other two cells copy this text so that all three
  // agree.
  m[n::kMMidBPrime].setText(FormatNumber(bPrime));
  m[n::kMEndBPrime].setText(m.text(n::kMMidBPrime));
  m[n::kShearBPrime].setText(m.text(n::kMMidBPrime));

  m[n::kMMidL].setText(FormatNumber(l));
  m[n::kMEndL].setText(FormatNumber(l));

  // With 50 kN/㎡, B' 1.8 m and span 4 m, the formula lines give 50000 × 1.8 × 16 / 8 = 180000 Nm
  // at mid-span and, with 1/12, 120000 Nm at the ends.
  const BeamDesignMoments moments =
      ComputeBeamDesignMoments(l, sigmaE, bPrime, BeamMomentGrouping::SpanSquaredFirst);
  mem["MatMMid"] = moments.need(moments.mid);
  m[n::kMMid].setText(FormatNumber(mem["MatMMid"]));
  mem["MatMEnd"] = moments.need(moments.end);
  m[n::kMEnd].setText(FormatNumber(mem["MatMEnd"]));

  // Takes the lever arms and moments as stored in memory, not the formatted texts. The formula is
  // at × ft × j / 100, where the division turns N·cm into Nm: 5.74 × 19500 × 40 / 100 = 44772.
  const BeamAllowableMoments allowable =
      ComputeBeamAllowableMoments(top.area, bottom.area, ft, mem["MatBeamJu"], mem["MatBeamJd"],
                                  mem["MatMMid"], mem["MatMEnd"]);
  mem["MatMaMid"] = allowable.need(allowable.mid);
  m[n::kMaMid].setText(FormatNumber(mem["MatMaMid"]));
  mem["MatMaEnd"] = allowable.need(allowable.end);
  m[n::kMaEnd].setText(FormatNumber(mem["MatMaEnd"]));

  Judge(allowable.midHolds, m[n::kMaMidRelation], m[n::kMaMidVerdict], "atを増す");
  Judge(allowable.endHolds, m[n::kMaEndRelation], m[n::kMaEndVerdict], "atを増す");

  m[n::kShearSigmaE].setText(sigmaE1000);
  m[n::kShearL].setText(FormatNumber(l));

  // The width in cm from the stored width in m, as kShearQaB shows it.
  const Ext widthCm = static_cast<Ext>(b) * 100;
  // Needs the end moment, the top lever arm and the stirrup term, so it comes after all three. For
  // the load above, Q is 1/2 × 50000 × 1.8 × 4 = 180000 N.
  const BeamShear shear =
      ComputeBeamShear(sigmaE, bPrime, l, mem["MatMEnd"], fs, widthCm, mem["MatBeamJu"], w);
  mem["MatShearQ"] = shear.need(shear.q);
  m[n::kShearQ].setText(FormatNumber(mem["MatShearQ"]));
  // α itself gets no cell here; it stays in memory, from which the written-out αfs formula takes
  // it.
  mem["MatAlpha"] = shear.need(shear.alpha);
  mem["MatAlphaFs"] = shear.need(shear.alphaFs);
  m[n::kAlphaFs].setText(FormatNumber(mem["MatAlphaFs"]));

  m[n::kShearQaB].setText(FormatNumber(Checked(widthCm)));
  m[n::kShearQaJ].setText(m.text(n::kBeamJu));

  // Qa is width × lever arm × (αfs + stirrup term), with both lengths in cm: 30 × 40 × (70 + 20) =
  // 108000 N.
  mem["MatShearQa"] = shear.need(shear.qa);
  m[n::kShearQa].setText(FormatNumber(mem["MatShearQa"]));
  Judge(shear.qaHolds, m[n::kShearQaRelation], m[n::kShearQaVerdict], "atを増す");
}

}  // namespace fundolo
