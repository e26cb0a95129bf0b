// The torsion check of the eccentric footing, the last part of step ③: the
// footing hangs off one face of the beam, so the beam is twisted over the clear
// spans on either side. Each side is checked for torsion with shear, and both
// torsional moments together against the main bars of the orthogonal beam.
#include "sheet/numbers.h"
#include "strip/strip_controls.h"
#include "strip/strip_names.h"
#include "strip/strip_sheet.h"
#include "strip/strip_steps.h"

namespace fundolo {

using namespace strip_names;

TorsionResult ComputeTorsion(const TorsionInputs& in) {
  TorsionResult r;
  r.left.hasSpans = in.leftSpan != 0 && in.leftClear != 0;
  r.right.hasSpans = in.rightSpan != 0 && in.rightClear != 0;
  r.run([&] {
    const Ext sigmaE = in.sigmaE, B = in.B, b = in.b;
    r.e = Store((B - b) / 2);
    const Ext e = *r.e;
    r.left.me = Round2(0.5L * sigmaE * B * e * in.leftClear);
    r.right.me = Round2(0.5L * sigmaE * B * e * in.rightClear);
    // b in m, h in cm, fs in N/cm²: m² · cm · N/cm² is 100 N·m, so the product over
    // 10 is in kN·m, the unit of Me that the ratios divide by it.
    const double mae = Round2(b * b * (1.15L / 3) * in.h * in.fs / 10);
    r.mae = mae;
    r.left.q = Round2(0.5L * sigmaE * B * in.leftClear);
    r.right.q = Round2(0.5L * sigmaE * B * in.rightClear);
    const double qa = Round2(static_cast<Ext>(in.Qa) / 1000);
    r.qaKn = qa;

    for (TorsionSide* s : {&r.left, &r.right}) {
      Ext ratio = 0;
      if (s->hasSpans) {
        const Ext torsion = Div(*s->me, mae);
        const Ext shear = Div(*s->q, qa);
        ratio = torsion * torsion + shear * shear;
      }
      s->ratio = Round2(ratio);
    }

    // A side without spans counts 0 here.
    r.me = Store(static_cast<Ext>(r.left.meKept()) + r.right.meKept());
    // The allowable mid-span moment of the beam in kN·m.
    r.maKn = Round1(static_cast<Ext>(in.MaMid) / 1000);
  });
  return r;
}

namespace {

// One side of the beam: its span fields, remembered values and cells.
struct Side {
  const char* spanField;
  const char* clearField;
  const char* spanMemory;
  const char* clearMemory;
  const char* meMemory;
  const char* qMemory;
  const char* ratioMemory;
  const char* meCell;
  const char* maeCell;
  const char* qCell;
  const char* qaCell;
  const char* checkLabel;
};

constexpr Side kLeft{
    kLeftSpan,    kLeftClearSpan,     "StripLeftSpan", "StripLeftClear", "StripMeLeft",
    "StripQLeft", "StripTorsionLeft", kLeftMe,         kLeftMae,         kLeftQ,
    kLeftQa,      kLeftTorsionLine};
constexpr Side kRight{
    kRightSpan,    kRightClearSpan,     "StripRightSpan", "StripRightClear", "StripMeRight",
    "StripQRight", "StripTorsionRight", kRightMe,         kRightMae,         kRightQ,
    kRightQa,      kRightTorsionLine};

// An empty span field means "no span on this side" and is not read.
double Span(const std::string& text) { return text.empty() ? 0.0 : Store(ParseNumber(text) / 100); }

// The spans are read and kept side by side, the rest is kept by steps ① and ③.
TorsionInputs ReadTorsionInputs(Model& m) {
  Memory& mem = m.memory;
  for (const Side& s : {kLeft, kRight}) {
    mem[s.spanMemory] = Span(m.text(s.spanField));
    mem[s.clearMemory] = Span(m.text(s.clearField));
  }
  TorsionInputs in;
  in.leftSpan = mem[kLeft.spanMemory];
  in.leftClear = mem[kLeft.clearMemory];
  in.rightSpan = mem[kRight.spanMemory];
  in.rightClear = mem[kRight.clearMemory];
  in.sigmaE = mem["StripSigmaE"];
  in.B = mem["StripBeamB"];
  in.b = mem["StripBeamWidth"];
  in.h = mem["StripBeamH"];
  in.fs = mem["StripFs"];
  in.Qa = mem["StripQa"];
  in.MaMid = mem["StripMaMid"];
  return in;
}

void ShowTorsion(Model& m, const TorsionResult& r) {
  Memory& mem = m.memory;
  const std::pair<const Side&, const TorsionSide&> sides[] = {{kLeft, r.left}, {kRight, r.right}};

  mem["StripEcc"] = r.need(r.e);
  for (const auto& [s, v] : sides) mem[s.meMemory] = r.need(v.me);
  mem["StripMae"] = r.need(r.mae);
  for (const auto& [s, v] : sides) mem[s.qMemory] = r.need(v.q);
  mem["StripQaKn"] = r.need(r.qaKn);

  for (const auto& [s, v] : sides) {
    m[s.meCell].setText(FormatNumber(mem[s.meMemory]));
    m[s.maeCell].setText(FormatNumber(*r.mae));
    m[s.qCell].setText(FormatNumber(*v.q));
    m[s.qaCell].setText(FormatNumber(*r.qaKn));
  }

  for (const auto& [s, v] : sides) {
    if (!v.hasSpans) {
      mem[s.meMemory] = 0;
      for (const char* cell : {s.meCell, s.maeCell, s.qCell, s.qaCell}) m[cell].setText("-");
    }
    mem[s.ratioMemory] = r.need(v.ratio);
  }

  for (const auto& [s, v] : sides)
    m[s.checkLabel].setText(*v.ratio > 1 ? strip_text::kTorsionCheckNg
                                         : strip_text::kTorsionCheckOk);
  for (const auto& [s, v] : sides) {
    if (v.hasSpans) continue;
    m[s.checkLabel].setText(strip_text::kTorsionCheckNeutral);
    m[s.spanField].setText("");
    m[s.clearField].setText("");
  }

  mem["StripMe"] = r.need(r.me);
  m[kTorsionSumLeftMe].setText(FormatNumber(mem["StripMeLeft"]));
  m[kTorsionSumRightMe].setText(FormatNumber(mem["StripMeRight"]));
  m[kTorsionSumMe].setText(FormatNumber(*r.me));
  if (!r.left.hasSpans || !r.right.hasSpans) {
    m[kTorsionSumLeftMe].setText("-");
    m[kTorsionSumRightMe].setText("-");
  }

  mem["StripMaKn"] = r.need(r.maKn);
  m[kTorsionSumMa].setText(FormatNumber(*r.maKn));
  m[kTorsionSumLine].setText(*r.me > *r.maKn ? strip_text::kTorsionSumNg
                                             : strip_text::kTorsionSumOk);
}

}  // namespace

void StripSheet::TorsionCheck() { ShowTorsion(m_, ComputeTorsion(ReadTorsionInputs(m_))); }

}  // namespace fundolo
