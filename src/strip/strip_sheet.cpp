#include "strip/strip_sheet.h"

#include "sheet/concrete.h"
#include "sheet/numbers.h"
#include "strip/strip_controls.h"

namespace fundolo {

namespace {

const std::vector<std::string> kStripMemory = {
    "StripW", "StripL", "StripB", "StripFe", "StripDf", "StripSigmaE", "StripFeEff",
    "StripRiseWidth",
    // footing
    "StripPhi", "StripFootingAt", "StripD", "StripCover", "StripFootingM", "StripJ",
    "StripFootingMa",
    // beam
    "StripBeamFt", "StripBeamWidth", "StripPw", "StripShearRebarTerm", "StripAtUpper",
    "StripAtLower", "StripPhiU", "StripPhiD", "StripSpan", "StripBeamB", "StripBeamH", "StripSu",
    "StripSd", "StripFs", "StripMMid", "StripMEnd", "StripJu", "StripJd", "StripMaMid",
    "StripMaEnd", "StripQ", "StripAlpha", "StripAlphaFs", "StripQa",
    // torsion
    "StripLeftSpan", "StripLeftClear", "StripRightSpan", "StripRightClear", "StripEcc",
    "StripMeLeft", "StripMeRight", "StripMae", "StripQLeft", "StripQRight", "StripQaKn",
    "StripTorsionLeft", "StripTorsionRight", "StripMe", "StripMaKn"};

constexpr Color kSketchFill = Rgb(174, 253, 220);
constexpr Color kSketchPen = Rgb(4, 162, 95);

}  // namespace

void DrawFootingSketch(Drawing& d, bool eccentric) {
  d.width = 120;
  d.height = 90;
  d.clear();
  d.rect(0, 0, 120, 90, kSketchPen, kSketchFill);
  if (eccentric) {
    d.polygon({{35, 10}, {50, 10}, {50, 65}, {85, 65}, {85, 80}, {35, 80}, {35, 10}}, kSketchPen,
              kWhite);
  } else {
    d.polygon(
        {{53, 10}, {67, 10}, {67, 65}, {85, 65}, {85, 80}, {35, 80}, {35, 65}, {53, 65}, {53, 10}},
        kSketchPen, kWhite);
  }
  d.polyline({{10, 50}, {110, 50}}, kSketchPen);
}

StripSheet::StripSheet(Model& m) : m_(m) {
  m_.controls.addProgramTable(kStripControls, kStripControlCount);
  m_.memory.declareProgramList(kStripMemory);
  m_.onClick["Button3"] = [this] { Button3Click(); };
  m_.onClick["Panel245"] = [this] { Panel245Click(); };
  m_.onClick["Button1"] = [this] { Button1Click(); };
  m_.onClick["Button5"] = [this] { Button5Click(); };
  m_.onClick["CheckBox1"] = [this] { CheckBox1Click(); };
  m_.onClick["CheckBox5"] = [this] { CheckBox5Click(); };
  m_.onClick["Panel247"] = [this] { Panel247Click(); };
  m_.onClick["Button2"] = [this] { Button2Click(); };
  m_.onClick["Button4"] = [this] { Button4Click(); };
  m_.onChange["ComboBox2"] = [this] { ComboBox2Change(); };
  m_.onChange["ComboBox3"] = [this] { ComboBox3Change(); };
}

void Repaint(Model& m, const std::string& image) {
  // A picture is no property of its control, so its control is announced as changed.
  if (Control* c = m.controls.find(image); c && m.controls.onChanged) m.controls.onChanged(*c);
}

void StripSheet::ApplyLayout() {
  const StripLayout& l = eccentric() ? kStripEccentric : kStripOrdinary;
  m_.setWindowSize(eccentric() ? WindowScreen::StripEccentric : WindowScreen::StripOrdinary);
  m_["Label8"].setText(l.label8);
  m_["Label9"].setLeft(l.label9Left);
  m_["Panel5"].setHeight(l.panel5Height);
  m_["Button5"].setTop(l.button5Top);
  m_["Button4"].setTop(l.button4Top);
  m_["Button14"].setTop(l.button14Top);
  m_["Button14"].setLeft(l.button14Left);
  DrawFootingSketch(m_.drawings["Image1"], eccentric());
  Repaint(m_, "Image1");
}

void StripSheet::CheckBox5Click() {
  m_.eccentricMode = m_["CheckBox5"].checked() ? "1" : "0";
  ApplyLayout();
  // The resized window leaves the text view out of sight, so its button says closed.
  Control& toggle = m_["Button14"];
  if (const Control* memo = m_.controls.find("Memo1");
      memo && memo->visible() && toggle.text() == "←txt")
    toggle.setText("txt→");
}

void StripSheet::Button3Click() {
  Model& m = m_;
  Memory& mem = m.memory;
  // Every input of the first line is read before any cell is written.
  mem["StripW"] = Store(ParseNumber(m.text("Edit1")));
  mem["StripL"] = Store(ParseNumber(m.text("Edit2")) / 100);
  mem["StripB"] = Store(ParseNumber(m.text("Edit3")) / 100);
  mem["StripFe"] = Store(ParseNumber(m.text("Edit4")));
  mem["StripDf"] = Store(ParseNumber(m.text("Edit5")) / 100);
  const double W = mem["StripW"], L = mem["StripL"], B = mem["StripB"];
  const double fe = mem["StripFe"], Df = mem["StripDf"];

  m["Panel7"].setText(m.text("Edit1"));
  m["Panel8"].setText(FormatNumber(L));
  m["Panel9"].setText(FormatNumber(B));

  const double sigmaE = Round2(Div(W, static_cast<Ext>(L) * B));
  mem["StripSigmaE"] = sigmaE;
  m["Panel10"].setText(FormatNumber(sigmaE));

  m["Panel11"].setText(m.text("Edit4"));
  m["Panel12"].setText(FormatNumber(Df));

  // fs for the beam from Fc, shown but not kept.
  const Ext fs = ConcreteShearStress(ParseNumber(m.text("ComboBox13")));
  m["Edit19"].setText(FormatNumber(Checked(fs)));

  const double feEff = Round2(static_cast<Ext>(fe) - 20 * static_cast<Ext>(Df));
  mem["StripFeEff"] = feEff;
  m["Panel13"].setText(FormatNumber(feEff));

  Judge(feEff, sigmaE, m["Panel14"], m["Panel15"], "Bを広げる");

  // The lever-arm line of step ② follows the cover.
  if (CoverGiven(m.text("Edit7"))) {
    m["Label11"].setText(strip_text::kLabel11Long);
    m["Panel31"].setVisible(true);
    m["Panel212"].setVisible(true);
    m["Panel22"].setLeft(218);
  } else {
    m["Label11"].setText(strip_text::kLabel11Short);
    m["Panel31"].setVisible(false);
    m["Panel212"].setVisible(false);
    m["Panel22"].setLeft(134);
    m["Edit7"].setText("-");
  }

  m["Panel17"].setText(m.text("Panel9"));
  m["Panel21"].setText(m.text("Edit6"));
  m["Panel31"].setText(m.text("Edit7"));

  mem["StripRiseWidth"] = Store(ParseNumber(m.text("Edit15")) / 100);
  m["Panel18"].setText(FormatNumber(mem["StripRiseWidth"]));
}

void StripSheet::Panel245Click() { m_["Edit7"].setText("-"); }

}  // namespace fundolo
