// Step ② of the mat sheet: bending of one slab panel supported on its four edges,
// with moment coefficients by the support condition.
#include "mat/mat_bars.h"
#include "mat/mat_layout.h"
#include "mat/mat_names.h"
#include "mat/mat_sheet.h"
#include "sheet/numbers.h"

namespace fundolo {

namespace n = mat_names;

// The index wraps at four, so 5 gives OnePinned. It must not be negative: % keeps the sign, and
// ShowMatSlab uses the result as an index into kMatMomentBlocks.
MatSupport MatSupportOf(int effectiveIndex) {
  return static_cast<MatSupport>(effectiveIndex % 4);
}

// m1 is the divisor at the ends, m2 at the centre. FourPinned leaves the switch for the last
// return, whose zeros mean "no such moment" and must never be divided by.
MatMomentDivisors MatMomentDivisorsOf(MatSupport support) {
  switch (support) {
    case MatSupport::FourFixed:
      return {12, 18, 24, 36};
    case MatSupport::OnePinned:
      return {9, 18, 14, 36};
    case MatSupport::TwoPinned:
      return {8, 18, 12, 36};
    case MatSupport::FourPinned:
      break;
  }
  // The edges are pinned: no end moments.
  return {0, 8, 0, 27};
}

// Each value goes into r as soon as it is known, so after a number that does not parse the later
// fields stay empty and ShowMatSlab can tell where the computation stopped.
MatSlabResult ComputeMatSlab(const MatSlabInputs& in) {
  MatSlabResult r;
  r.run([&] {
    const bool single = in.single, covers = in.covers;
    const double d = in.d, sd = in.sd, Lx = in.Lx, Ly = in.Ly, sigmaE = in.sigmaE;

    // Bar areas per metre width: 100 / spacing x area of one bar.
    auto perMetre = [](const MatBar& bar, const std::string& spacing) {
      // Bars of 1.27 c㎡ every 20 cm give 100 / 20 × 1.27 = 6.35 c㎡ per metre.
      return Store(Div(100, ParseNumber(spacing)) * bar.area);
    };
    r.auStored = perMetre(in.topX, in.topXSpacing);
    r.phiU = in.topX.diameter;
    r.auPrimeStored = perMetre(in.topY, in.topYSpacing);
    r.phiUPrime = in.topY.diameter;
    // Skipping the bottom layers keeps unreadable text in their greyed-out spacing fields from
    // ending a single-mesh calculation; both bottom diameters stay 0.
    if (!single) {
      r.adStored = perMetre(in.bottomX, in.bottomXSpacing);
      r.phiD = in.bottomX.diameter;
      r.adPrimeStored = perMetre(in.bottomY, in.bottomYSpacing);
      r.phiDPrime = in.bottomY.diameter;
    }
    const double phiU = r.phiU, phiUp = r.phiUPrime;

    // One mesh lies sd above the bottom: the top cover follows from it.
    if (single) {
      // With d = 20, sd = 7 and φu = 1.3 the top cover is 11.7 cm.
      r.su = Store(static_cast<Ext>(d) - sd - phiU);
    } else {
      // Without covers the field holds "-" or other text that need not be a number, so it is not
      // parsed.
      r.su = covers ? Store(ParseNumber(in.su)) : 0.0;
    }
    const double su = *r.su;

    // The moments below use these rounded areas, so they can be recalculated by hand from the
    // figures in the cells.
    r.au = Round2(*r.auStored);
    r.auPrime = Round2(*r.auPrimeStored);
    if (!single) {
      r.ad = Round2(*r.adStored);
      r.adPrime = Round2(*r.adPrimeStored);
    } else {
      // The one mesh carries the end moments too.
      r.ad = r.au;
      r.adPrime = r.auPrime;
    }
    r.ft = Store(ParseNumber(in.ft));

    // The Lx direction takes the share Ly⁴ / (Lx⁴ + Ly⁴) of the pressure, in N/㎡.
    const Ext lx4 = static_cast<Ext>(Lx) * Lx * Lx * Lx;
    const Ext ly4 = static_cast<Ext>(Ly) * Ly * Ly * Ly;
    // For Lx = 4, Ly = 5 and σe = 50 the share is 625 / 881, which gives 35471 N/㎡; a square panel
    // takes half. The factor 1000 turns kN into N.
    const double sigmaEx = Round0(Div(ly4, lx4 + ly4) * sigmaE * 1000);
    r.sigmaEx = sigmaEx;

    // Effective depths in cm; a single mesh has its Lx bars lowest.
    const double phiD = r.phiD, phiDp = r.phiDPrime;
    const Ext dx = d;
    // Two meshes: each Ly layer lies inside its Lx layer, so its depth loses the whole Lx diameter
    // and half its own.
    if (!single) {
      r.du = Store(dx - su - phiU / 2);
      r.dd = Store(dx - sd - phiD / 2);
      r.duPrime = Store(dx - su - phiU - phiUp / 2);
      r.ddPrime = Store(dx - sd - phiD - phiDp / 2);
    } else {
      r.du = Store(dx - su - phiU / 2);
      r.dd = Store(dx - sd - phiU / 2);
      // The sign is plus because su was measured down to the top of the Lx bars and the Ly bars
      // rest on them. With d = 20, sd = 7 and both diameters 1.3, su is 11.7, du 7.65 and du'
      // 8.95.
      r.duPrime = Store(dx - su + phiUp / 2);
      r.ddPrime = Store(dx - sd - phiU - phiUp / 2);
    }
    const double du = *r.du, dd = *r.dd, dup = *r.duPrime, ddp = *r.ddPrime;

    Ext ju, jd, jup, jdp;
    if (covers) {
      ju = 0.875L * du;
      jd = 0.875L * dd;
      jup = 0.875L * dup;
      jdp = 0.875L * ddp;
    } else {
      // The short form ignores the depths above: d = 30 gives 20.125 for all four arms, before
      // rounding.
      ju = jd = jup = jdp = 0.875L * (dx - 7);
    }
    // Three decimals for the top lever arms, two for the bottom ones.
    r.ju = Round3(ju);
    r.jd = Round2(jd);
    r.juPrime = Round3(jup);
    r.jdPrime = Round2(jdp);

    // Moments per metre width: the Lx direction with sigma-ex, the Ly direction with
    // the full pressure, both over the short span.
    r.sigmaE1000 = Checked(static_cast<Ext>(sigmaE) * 1000);
    const MatMomentDivisors divisors = MatMomentDivisorsOf(in.support);
    const Ext lx2 = static_cast<Ext>(Lx) * Lx;
    // A divisor of 0 returns a zero moment instead of dividing. Otherwise 35471 N/㎡ over 4 m with
    // n = 12 gives 47295 N·m.
    auto moment = [&](Ext pressure, int divisor) {
      return divisor == 0 ? 0.0 : Round0(pressure * lx2 / divisor);
    };
    r.m1x = moment(sigmaEx, divisors.m1x);
    r.m2x = moment(sigmaEx, divisors.m2x);
    r.m1y = moment(static_cast<Ext>(sigmaE) * 1000, divisors.m1y);
    r.m2y = moment(static_cast<Ext>(sigmaE) * 1000, divisors.m2y);

    // Allowable moments: the bottom bars at the ends, the top bars in the centre.
    const double ft = *r.ft;
    // c㎡ × N/c㎡ × cm is N·cm, hence the division by 100. For example 6.35 × 19500 × 19.56 / 100
    // gives 24220 N·m.
    r.ma1x = Round0(static_cast<Ext>(*r.ad) * ft * *r.jd / 100);
    r.ma2x = Round0(static_cast<Ext>(*r.au) * ft * *r.ju / 100);
    r.ma1y = Round0(static_cast<Ext>(*r.adPrime) * ft * *r.jdPrime / 100);
    r.ma2y = Round0(static_cast<Ext>(*r.auPrime) * ft * *r.juPrime / 100);
    // Both sides are already whole numbers, and equality counts as holding.
    r.ma1xHolds = !(*r.ma1x < *r.m1x);
    r.ma1yHolds = !(*r.ma1y < *r.m1y);
    r.ma2xHolds = !(*r.ma2x < *r.m2x);
    r.ma2yHolds = !(*r.ma2y < *r.m2y);
  });
  return r;
}

// Spacings, su and ft are passed on as unparsed texts, bottom layers included; ComputeMatSlab
// decides which of them count.
MatSlabInputs ReadMatSlabInputs(const Model& m, bool coversGiven) {
  const Memory& mem = m.memory;
  MatSlabInputs in;
  in.d = mem["MatD"];
  in.sd = mem["MatSd"];
  in.Lx = mem["MatLx"];
  in.Ly = mem["MatLy"];
  in.sigmaE = mem["MatSigmaE"];
  in.covers = coversGiven;
  in.single = m.controls[n::kSingleMesh].checked();
  in.topX = MatPick(kMatSlabBars, m.controls[n::kTopBarLx]);
  in.topXSpacing = m.text(n::kTopSpacingLx);
  in.topY = MatPick(kMatSlabBars, m.controls[n::kTopBarLy]);
  in.topYSpacing = m.text(n::kTopSpacingLy);
  in.bottomX = MatPick(kMatSlabBars, m.controls[n::kBottomBarLx]);
  in.bottomXSpacing = m.text(n::kBottomSpacingLx);
  in.bottomY = MatPick(kMatSlabBars, m.controls[n::kBottomBarLy]);
  in.bottomYSpacing = m.text(n::kBottomSpacingLy);
  in.su = m.text(n::kSlabSu);
  in.ft = m.text(n::kSlabFt);
  // The reset leaves this selector with no item chosen, so the effective index is needed here
  // rather than the raw -1.
  in.support = MatSupportOf(m.controls[n::kSupportCondition].effectiveIndex());
  return in;
}

// need() must come before the matching dereference, as it is what reports a missing value. Moving
// a line changes which cells are written before a failure comes up.
void ShowMatSlab(Model& m, const MatSlabInputs& in, const MatSlabResult& r) {
  Memory& mem = m.memory;
  const bool single = in.single;

  // These are the unrounded areas; the rounded ones replace them further down, once su is known to
  // be there.
  mem["MatAu"] = r.need(r.auStored);
  mem["MatPhiU"] = r.phiU;
  mem["MatAuPrime"] = r.need(r.auPrimeStored);
  mem["MatPhiUPrime"] = r.phiUPrime;
  if (!single) {
    mem["MatAd"] = r.need(r.adStored);
    mem["MatPhiD"] = r.phiD;
    mem["MatAdPrime"] = r.need(r.adPrimeStored);
    mem["MatPhiDPrime"] = r.phiDPrime;
  }
  mem["MatSu"] = r.need(r.su);

  m[n::kSigmaExLx].setText(m.text(n::kSigmaELx));
  m[n::kSigmaExLyOver].setText(m.text(n::kSigmaELy));
  m[n::kSigmaExLy].setText(m.text(n::kSigmaELy));
  m[n::kSigmaExSigmaE].setText(m.text(n::kSigmaE));

  mem["MatAu"] = r.need(r.au);
  m[n::kAu].setText(FormatNumber(*r.au));
  mem["MatAuPrime"] = r.need(r.auPrime);
  m[n::kAuPrime].setText(FormatNumber(*r.auPrime));
  if (!single) {
    mem["MatAd"] = r.need(r.ad);
    m[n::kAd].setText(FormatNumber(*r.ad));
    mem["MatAdPrime"] = r.need(r.adPrime);
    m[n::kAdPrime].setText(FormatNumber(*r.adPrime));
  } else {
    mem["MatAd"] = r.need(r.ad);
    mem["MatAdPrime"] = r.need(r.adPrime);
    // The cells are blanked although the remembered bottom areas take the top values.
    m[n::kAd].setText("");
    m[n::kAdPrime].setText("");
  }

  // These copy cell texts, so they must follow the writes to the area cells above.
  m[n::kMa2xAu].setText(m.text(n::kAu));
  m[n::kMa2yAuPrime].setText(m.text(n::kAuPrime));
  for (const char* p : {n::kMa1xFt, n::kMa2xFt, n::kMa1yFt, n::kMa2yFt})
    m[p].setText(m.text(n::kSlabFt));
  mem["MatFt"] = r.need(r.ft);
  // For a single mesh the bottom area cells are blank by now, so the formula shows the top area,
  // the one used in the computation.
  m[n::kMa1xAd].setText(m.text(single ? n::kAu : n::kAd));
  m[n::kMa1yAdPrime].setText(m.text(single ? n::kAuPrime : n::kAdPrime));

  mem["MatSigmaEx"] = r.need(r.sigmaEx);
  m[n::kSigmaEx].setText(FormatNumber(*r.sigmaEx));

  mem["MatDu"] = r.need(r.du);
  mem["MatDd"] = r.need(r.dd);
  mem["MatDuPrime"] = r.need(r.duPrime);
  mem["MatDdPrime"] = r.need(r.ddPrime);
  // The line takes the form of the lever arms computed here.
  ShowMatSlabLeverForm(m, in.covers);
  // The short form starts from d itself, so without covers this cell shows d instead of du.
  m[n::kSlabDu].setText(FormatNumber(in.covers ? *r.du : in.d));
  m[n::kSlabDd].setText(FormatNumber(*r.dd));
  m[n::kSlabDuPrime].setText(FormatNumber(*r.duPrime));
  m[n::kSlabDdPrime].setText(FormatNumber(*r.ddPrime));

  mem["MatJu"] = r.need(r.ju);
  m[n::kSlabJu].setText(FormatNumber(*r.ju));
  m[n::kMa2xJu].setText(m.text(n::kSlabJu));
  mem["MatJd"] = r.need(r.jd);
  m[n::kSlabJd].setText(FormatNumber(*r.jd));
  m[n::kMa1xJd].setText(m.text(n::kSlabJd));
  mem["MatJuPrime"] = r.need(r.juPrime);
  m[n::kSlabJuPrime].setText(FormatNumber(*r.juPrime));
  m[n::kMa2yJuPrime].setText(m.text(n::kSlabJuPrime));
  mem["MatJdPrime"] = r.need(r.jdPrime);
  m[n::kSlabJdPrime].setText(FormatNumber(*r.jdPrime));
  m[n::kMa1yJdPrime].setText(m.text(n::kSlabJdPrime));

  // The table must keep the order of MatSupport. Only the chosen condition's block is filled, and
  // a null name marks a cell that block does not have.
  const MatMomentBlockCells& b = kMatMomentBlocks[static_cast<int>(in.support)];
  for (const char* p : b.sigmaEx)
    if (p) m[p].setText(m.text(n::kSigmaEx));
  const Ext sigmaE1000 = r.need(r.sigmaE1000);
  for (const char* p : b.sigmaE)
    if (p) m[p].setText(FormatNumber(sigmaE1000));
  for (const char* p : b.lx)
    if (p) m[p].setText(FormatNumber(in.Lx));
  auto moment = [&](const char* cell, const std::optional<double>& M) {
    // Checked and returned even when the block has no cell, so a zero moment still replaces the
    // value remembered from an earlier support condition.
    const double value = r.need(M);
    if (cell) m[cell].setText(FormatNumber(value));
    return value;
  };
  mem["MatM1x"] = moment(b.m1x, r.m1x);
  mem["MatM2x"] = moment(b.m2x, r.m2x);
  mem["MatM1y"] = moment(b.m1y, r.m1y);
  mem["MatM2y"] = moment(b.m2y, r.m2y);

  mem["MatMa1x"] = r.need(r.ma1x);
  m[n::kMa1x].setText(FormatNumber(*r.ma1x));
  mem["MatMa2x"] = r.need(r.ma2x);
  m[n::kMa2x].setText(FormatNumber(*r.ma2x));
  mem["MatMa1y"] = r.need(r.ma1y);
  m[n::kMa1y].setText(FormatNumber(*r.ma1y));
  mem["MatMa2y"] = r.need(r.ma2y);
  m[n::kMa2y].setText(FormatNumber(*r.ma2y));

  // The verdicts mean something only once ma2y exists, which the need() call above has made sure
  // of.
  Judge(r.ma1xHolds, m[n::kMa1xRelation], m[n::kMa1xVerdict], "NG");
  Judge(r.ma1yHolds, m[n::kMa1yRelation], m[n::kMa1yVerdict], "NG");
  Judge(r.ma2xHolds, m[n::kMa2xRelation], m[n::kMa2xVerdict], "NG");
  Judge(r.ma2yHolds, m[n::kMa2yRelation], m[n::kMa2yVerdict], "NG");
}

void MatSheet::SlabStep() {
  Model& m = m_;
  Memory& mem = m.memory;
  // These five values must be remembered before the guarded body, because ReadMatSlabInputs takes
  // them from memory.
  mem["MatD"] = Store(ParseNumber(m.text(n::kSlabD)));
  const bool covers = slabCoversGiven();
  mem["MatSd"] = covers ? Store(ParseNumber(m.text(n::kSlabSd))) : 0.0;
  // The spans and the pressure as step ① shows them.
  mem["MatLx"] = Store(ParseNumber(m.text(n::kSigmaELx)));
  // Step ① must have filled these cells: spans in metres and σe at two places are taken from
  // there, not from the basic data fields.
  mem["MatLy"] = Store(ParseNumber(m.text(n::kSigmaELy)));
  mem["MatSigmaE"] = Store(ParseNumber(m.text(n::kSigmaE)));
  // The computation finishes before the first cell is written; a failure inside it surfaces in
  // ShowMatSlab, which therefore has to run under the guard.
  RunGuarded(m, [&] {
    const MatSlabInputs in = ReadMatSlabInputs(m, covers);
    ShowMatSlab(m, in, ComputeMatSlab(in));
  });
}

}  // namespace fundolo
