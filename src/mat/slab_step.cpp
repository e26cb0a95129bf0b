// Step ② of the mat sheet: bending of one slab panel supported on its four edges,
// with moment coefficients by the support condition.
#include "mat/mat_bars.h"
#include "mat/mat_controls.h"
#include "mat/mat_sheet.h"
#include "sheet/numbers.h"

namespace fundolo {

namespace {

// The cells of one moment block and the divisors of its four moments; a block
// without end moments has no cells for them (nullptr) and takes them as 0.
struct MomentBlock {
  std::vector<const char*> sigmaEx, sigmaE, lx;
  const char *m1x, *m2x, *m1y, *m2y;
  int d1x, d2x, d1y, d2y;
};

// clang-format off
const MomentBlock kBlocks[] = {
    // "４辺固定"
    {{"Panel88", "Panel90"}, {"Panel93", "Panel96"}, {"Panel89", "Panel92", "Panel94", "Panel97"},
     "Panel101", "Panel99", "Panel95", "Panel116", 12, 18, 24, 36},
    // "１辺ピン端（外周部）"
    {{"Panel174", "Panel176"}, {"Panel178", "Panel181"},
     {"Panel175", "Panel177", "Panel179", "Panel182"}, "Panel186", "Panel184", "Panel180",
     "Panel187", 9, 18, 14, 36},
    // "２隣辺ピン端（外周部）"
    {{"Panel185", "Panel189"}, {"Panel191", "Panel194"},
     {"Panel188", "Panel190", "Panel192", "Panel195"}, "Panel197", "Panel196", "Panel193",
     "Panel198", 8, 18, 12, 36},
    // "４辺ピン端（外周部）": the edges are pinned, no end moments.
    {{"Panel202"}, {"Panel207"}, {"Panel203", "Panel208"}, nullptr, "Panel209", nullptr, "Panel211",
     0, 8, 0, 27},
};
// clang-format on

}  // namespace

void MatSheet::Button7Click() {
  Model& m = m_;
  Memory& mem = m.memory;
  mem["MatD"] = Store(ParseNumber(m.text("Edit25")));
  const bool covers = slabCoversGiven();
  mem["MatSd"] = covers ? Store(ParseNumber(m.text("Edit27"))) : 0.0;
  // The spans and the pressure as step ① shows them.
  mem["MatLx"] = Store(ParseNumber(m.text("Panel76")));
  mem["MatLy"] = Store(ParseNumber(m.text("Panel77")));
  mem["MatSigmaE"] = Store(ParseNumber(m.text("Panel78")));
  RunGuarded(m, [&] { SlabChecks(covers); });
}

void MatSheet::SlabChecks(bool covers) {
  Model& m = m_;
  Memory& mem = m.memory;
  const bool single = m["CheckBox3"].checked();
  const double d = mem["MatD"], sd = mem["MatSd"];
  const double Lx = mem["MatLx"], Ly = mem["MatLy"], sigmaE = mem["MatSigmaE"];

  // Bar areas per metre width: 100 / spacing x area of one bar.
  auto perMetre = [&](const char* selector, const char* spacing, const char* area,
                      const char* phi) {
    const MatBar& bar = MatPick(kMatSlabBars, m[selector]);
    mem[area] = Store(Div(100, ParseNumber(m.text(spacing))) * bar.area);
    mem[phi] = bar.diameter;
  };
  perMetre("ComboBox5", "Edit28", "MatAu", "MatPhiU");
  perMetre("ComboBox11", "Edit31", "MatAuPrime", "MatPhiUPrime");
  if (!single) {
    perMetre("ComboBox7", "Edit30", "MatAd", "MatPhiD");
    perMetre("ComboBox12", "Edit42", "MatAdPrime", "MatPhiDPrime");
  }
  const double phiU = mem["MatPhiU"], phiUp = mem["MatPhiUPrime"];

  // One mesh lies sd above the bottom: the top cover follows from it.
  if (single) {
    mem["MatSu"] = Store(static_cast<Ext>(d) - sd - phiU);
  } else {
    mem["MatSu"] = covers ? Store(ParseNumber(m.text("Edit24"))) : 0.0;
  }
  const double su = mem["MatSu"];

  m["Panel106"].setText(m.text("Panel76"));
  m["Panel105"].setText(m.text("Panel77"));
  m["Panel107"].setText(m.text("Panel77"));
  m["Panel108"].setText(m.text("Panel78"));

  mem["MatAu"] = Round2(mem["MatAu"]);
  m["Panel87"].setText(FormatNumber(mem["MatAu"]));
  mem["MatAuPrime"] = Round2(mem["MatAuPrime"]);
  m["Panel213"].setText(FormatNumber(mem["MatAuPrime"]));
  if (!single) {
    mem["MatAd"] = Round2(mem["MatAd"]);
    m["Panel104"].setText(FormatNumber(mem["MatAd"]));
    mem["MatAdPrime"] = Round2(mem["MatAdPrime"]);
    m["Panel217"].setText(FormatNumber(mem["MatAdPrime"]));
  } else {
    // The one mesh carries the end moments too.
    mem["MatAd"] = mem["MatAu"];
    mem["MatAdPrime"] = mem["MatAuPrime"];
    m["Panel104"].setText("");
    m["Panel217"].setText("");
  }

  m["Panel128"].setText(m.text("Panel87"));
  m["Panel222"].setText(m.text("Panel213"));
  for (const char* p : {"Panel118", "Panel127", "Panel219", "Panel223"})
    m[p].setText(m.text("Edit29"));
  mem["MatFt"] = Store(ParseNumber(m.text("Edit29")));
  m["Panel117"].setText(m.text(single ? "Panel87" : "Panel104"));
  m["Panel218"].setText(m.text(single ? "Panel213" : "Panel217"));

  // The Lx direction takes the share Ly⁴ / (Lx⁴ + Ly⁴) of the pressure, in N/㎡.
  const Ext lx4 = static_cast<Ext>(Lx) * Lx * Lx * Lx;
  const Ext ly4 = static_cast<Ext>(Ly) * Ly * Ly * Ly;
  const double sigmaEx = Round0(Div(ly4, lx4 + ly4) * sigmaE * 1000);
  mem["MatSigmaEx"] = sigmaEx;
  m["Panel109"].setText(FormatNumber(sigmaEx));

  // Effective depths in cm; a single mesh has its Lx bars lowest.
  const double phiD = mem["MatPhiD"], phiDp = mem["MatPhiDPrime"];
  const Ext dx = d;
  if (!single) {
    mem["MatDu"] = Store(dx - su - phiU / 2);
    mem["MatDd"] = Store(dx - sd - phiD / 2);
    mem["MatDuPrime"] = Store(dx - su - phiU - phiUp / 2);
    mem["MatDdPrime"] = Store(dx - sd - phiD - phiDp / 2);
  } else {
    mem["MatDu"] = Store(dx - su - phiU / 2);
    mem["MatDd"] = Store(dx - sd - phiU / 2);
    mem["MatDuPrime"] = Store(dx - su + phiUp / 2);
    mem["MatDdPrime"] = Store(dx - sd - phiU - phiUp / 2);
  }
  const double du = mem["MatDu"], dd = mem["MatDd"], dup = mem["MatDuPrime"],
               ddp = mem["MatDdPrime"];
  // The line takes the form of the lever arms computed here.
  ShowSlabLeverForm(covers);
  m["Panel110"].setText(FormatNumber(covers ? du : d));
  m["Panel113"].setText(FormatNumber(dd));
  m["Panel111"].setText(FormatNumber(dup));
  m["Panel114"].setText(FormatNumber(ddp));

  Ext ju, jd, jup, jdp;
  if (covers) {
    ju = 0.875L * du;
    jd = 0.875L * dd;
    jup = 0.875L * dup;
    jdp = 0.875L * ddp;
  } else {
    ju = jd = jup = jdp = 0.875L * (dx - 7);
  }
  // Three decimals for the top lever arms, two for the bottom ones.
  mem["MatJu"] = Round3(ju);
  m["Panel112"].setText(FormatNumber(mem["MatJu"]));
  m["Panel126"].setText(m.text("Panel112"));
  mem["MatJd"] = Round2(jd);
  m["Panel115"].setText(FormatNumber(mem["MatJd"]));
  m["Panel119"].setText(m.text("Panel115"));
  mem["MatJuPrime"] = Round3(jup);
  m["Panel226"].setText(FormatNumber(mem["MatJuPrime"]));
  m["Panel224"].setText(m.text("Panel226"));
  mem["MatJdPrime"] = Round2(jdp);
  m["Panel227"].setText(FormatNumber(mem["MatJdPrime"]));
  m["Panel220"].setText(m.text("Panel227"));

  // Moments per metre width: the Lx direction with sigma-ex, the Ly direction with
  // the full pressure, both over the short span.
  const MomentBlock& b = kBlocks[m["ComboBox6"].effectiveIndex() % 4];
  for (const char* p : b.sigmaEx) m[p].setText(m.text("Panel109"));
  const Ext sigmaE1000 = Checked(static_cast<Ext>(sigmaE) * 1000);
  for (const char* p : b.sigmaE) m[p].setText(FormatNumber(sigmaE1000));
  for (const char* p : b.lx) m[p].setText(FormatNumber(Lx));
  const Ext lx2 = static_cast<Ext>(Lx) * Lx;
  auto moment = [&](const char* cell, Ext pressure, int divisor) {
    if (!cell) return 0.0;
    const double M = Round0(pressure * lx2 / divisor);
    m[cell].setText(FormatNumber(M));
    return M;
  };
  mem["MatM1x"] = moment(b.m1x, sigmaEx, b.d1x);
  mem["MatM2x"] = moment(b.m2x, sigmaEx, b.d2x);
  mem["MatM1y"] = moment(b.m1y, static_cast<Ext>(sigmaE) * 1000, b.d1y);
  mem["MatM2y"] = moment(b.m2y, static_cast<Ext>(sigmaE) * 1000, b.d2y);

  // Allowable moments: the bottom bars at the ends, the top bars in the centre.
  const double ft = mem["MatFt"];
  mem["MatMa1x"] = Round0(static_cast<Ext>(mem["MatAd"]) * ft * mem["MatJd"] / 100);
  m["Panel120"].setText(FormatNumber(mem["MatMa1x"]));
  mem["MatMa2x"] = Round0(static_cast<Ext>(mem["MatAu"]) * ft * mem["MatJu"] / 100);
  m["Panel125"].setText(FormatNumber(mem["MatMa2x"]));
  mem["MatMa1y"] = Round0(static_cast<Ext>(mem["MatAdPrime"]) * ft * mem["MatJdPrime"] / 100);
  m["Panel221"].setText(FormatNumber(mem["MatMa1y"]));
  mem["MatMa2y"] = Round0(static_cast<Ext>(mem["MatAuPrime"]) * ft * mem["MatJuPrime"] / 100);
  m["Panel225"].setText(FormatNumber(mem["MatMa2y"]));

  Judge(mem["MatMa1x"], mem["MatM1x"], m["Panel100"], m["Panel98"], "NG");
  Judge(mem["MatMa1y"], mem["MatM1y"], m["Panel121"], m["Panel122"], "NG");
  Judge(mem["MatMa2x"], mem["MatM2x"], m["Panel124"], m["Panel123"], "NG");
  Judge(mem["MatMa2y"], mem["MatM2y"], m["Panel129"], m["Panel130"], "NG");
}

}  // namespace fundolo
