// The torsion check of the eccentric footing, the last part of step ③: the
// footing hangs off one face of the beam, so the beam is twisted over the clear
// spans on either side. Each side is checked for torsion with shear, and both
// torsional moments together against the main bars of the orthogonal beam.
#include "sheet/numbers.h"
#include "strip/strip_controls.h"
#include "strip/strip_names.h"
#include "strip/strip_sheet.h"

namespace fundolo {

using namespace strip_names;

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

}  // namespace

void StripSheet::TorsionCheck() {
  Model& m = m_;
  Memory& mem = m.memory;
  const Side sides[] = {kLeft, kRight};

  for (const Side& s : sides) {
    mem[s.spanMemory] = Span(m.text(s.spanField));
    mem[s.clearMemory] = Span(m.text(s.clearField));
  }
  auto hasSpans = [&](const Side& s) { return mem[s.spanMemory] != 0 && mem[s.clearMemory] != 0; };

  const Ext sigmaE = mem["StripSigmaE"], B = mem["StripBeamB"], b = mem["StripBeamWidth"];
  mem["StripEcc"] = Store((B - b) / 2);
  const Ext e = mem["StripEcc"];

  for (const Side& s : sides) mem[s.meMemory] = Round2(0.5L * sigmaE * B * e * mem[s.clearMemory]);
  // b in m, h in cm, fs in N/cm²: m² · cm · N/cm² is 100 N·m, so the product over
  // 10 is in kN·m, the unit of Me that the ratios divide by it.
  mem["StripMae"] = Round2(b * b * (1.15L / 3) * mem["StripBeamH"] * mem["StripFs"] / 10);
  for (const Side& s : sides) mem[s.qMemory] = Round2(0.5L * sigmaE * B * mem[s.clearMemory]);
  mem["StripQaKn"] = Round2(static_cast<Ext>(mem["StripQa"]) / 1000);
  const double mae = mem["StripMae"], qa = mem["StripQaKn"];

  for (const Side& s : sides) {
    m[s.meCell].setText(FormatNumber(mem[s.meMemory]));
    m[s.maeCell].setText(FormatNumber(mae));
    m[s.qCell].setText(FormatNumber(mem[s.qMemory]));
    m[s.qaCell].setText(FormatNumber(qa));
  }

  for (const Side& s : sides) {
    Ext ratio = 0;
    if (hasSpans(s)) {
      const Ext torsion = Div(mem[s.meMemory], mae);
      const Ext shear = Div(mem[s.qMemory], qa);
      ratio = torsion * torsion + shear * shear;
    } else {
      mem[s.meMemory] = 0;
      for (const char* cell : {s.meCell, s.maeCell, s.qCell, s.qaCell}) m[cell].setText("-");
    }
    mem[s.ratioMemory] = Round2(ratio);
  }

  for (const Side& s : sides)
    m[s.checkLabel].setText(mem[s.ratioMemory] > 1 ? strip_text::kTorsionCheckNg
                                                   : strip_text::kTorsionCheckOk);
  for (const Side& s : sides) {
    if (hasSpans(s)) continue;
    m[s.checkLabel].setText(strip_text::kTorsionCheckNeutral);
    m[s.spanField].setText("");
    m[s.clearField].setText("");
  }

  // A side without spans counts 0 here.
  mem["StripMe"] = Store(static_cast<Ext>(mem["StripMeLeft"]) + mem["StripMeRight"]);
  m[kTorsionSumLeftMe].setText(FormatNumber(mem["StripMeLeft"]));
  m[kTorsionSumRightMe].setText(FormatNumber(mem["StripMeRight"]));
  m[kTorsionSumMe].setText(FormatNumber(mem["StripMe"]));
  if (!hasSpans(kLeft) || !hasSpans(kRight)) {
    m[kTorsionSumLeftMe].setText("-");
    m[kTorsionSumRightMe].setText("-");
  }

  // The allowable mid-span moment of the beam in kN·m.
  mem["StripMaKn"] = Round1(static_cast<Ext>(mem["StripMaMid"]) / 1000);
  m[kTorsionSumMa].setText(FormatNumber(mem["StripMaKn"]));
  m[kTorsionSumLine].setText(mem["StripMe"] > mem["StripMaKn"] ? strip_text::kTorsionSumNg
                                                               : strip_text::kTorsionSumOk);
}

}  // namespace fundolo
