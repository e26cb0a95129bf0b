/*
 * Connects the strip sheet's buttons and fields to their handlers and switches the window between
 * its ordinary and eccentric layouts. The constructor registers the controls and remembered names,
 * then the handlers. The steps pass values to each other through the model's memory, while the
 * eccentric flag in the model decides which layout and sketch appear.
 */
#include "strip/strip_sheet.h"

#include "sheet/form_names.h"
#include "sheet/numbers.h"
#include "strip/strip_controls.h"
#include "strip/strip_names.h"

namespace fundolo {

using namespace strip_names;

namespace {

// ComputeTorsion's inputs and results are kept under these names, so a renamed entry must change
// there too. Units differ between similar names: StripQa is in N and StripQaKn in kN, so 123456
// becomes 123.46.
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

// Clearing first keeps the previous shape from staying under the new one when the switch redraws
// the same Drawing.
void DrawFootingSketch(Drawing& d, bool eccentric) {
  d.width = 120;
  d.height = 90;
  d.clear();
  d.rect(0, 0, 120, 90, kSketchPen, kSketchFill);
  if (eccentric) {
    d.polygon({{35, 10}, {50, 10}, {50, 65}, {85, 65}, {85, 80}, {35, 80}, {35, 10}}, kSketchPen,
              kWhite);
  } else {
    // The stem is centred on the base, which projects 18 on each side (53 − 35 and 85 − 67).
    d.polygon(
        {{53, 10}, {67, 10}, {67, 65}, {85, 65}, {85, 80}, {35, 80}, {35, 65}, {53, 65}, {53, 10}},
        kSketchPen, kWhite);
  }
  // Drawn last, because the white fill of the footing would cover its middle.
  d.polyline({{10, 50}, {110, 50}}, kSketchPen);
}

// The handlers capture this and are stored in the model, so the sheet must outlive every click or
// change the model can still report.
StripSheet::StripSheet(Model& m) : m_(m) {
  m_.controls.addProgramTable(kStripControls, kStripControlCount);
  m_.memory.declareProgramList(kStripMemory);
  m_.onClick[kContactPressureStepButton] = [this] { ContactPressureStep(); };
  m_.onClick[kOmitCoverS] = [this] { OmitFootingCover(); };
  m_.onClick[kFootingStepButton] = [this] { FootingStep(); };
  m_.onClick[kBeamStepButton] = [this] { BeamStep(); };
  m_.onClick[kShearRebar] = [this] { SwitchShearRebar(); };
  m_.onClick[kEccentric] = [this] { SwitchEccentric(); };
  m_.onClick[kOmitBeamCovers] = [this] { OmitBeamCovers(); };
  m_.onClick[kFootingResetButton] = [this] { ResetFooting(); };
  m_.onClick[kBeamResetButton] = [this] { ResetBeam(); };
  m_.onChange[kTopBar] = [this] { ShowTopBarArea(); };
  m_.onChange[kBottomBar] = [this] { ShowBottomBarArea(); };
}

// Does nothing if no control has that name or no listener is set.
void Repaint(Model& m, const std::string& image) {
  // A picture is no property of its control, so its control is announced as changed.
  if (Control* c = m.controls.find(image); c && m.controls.onChanged) m.controls.onChanged(*c);
}

// The layout follows eccentricMode, not the check box, so the flag must be set before the call.
// The sketch is redrawn before its change is announced.
void StripSheet::ApplyLayout() {
  const StripLayout& l = eccentric() ? kStripEccentric : kStripOrdinary;
  m_.setWindowSize(eccentric() ? WindowScreen::StripEccentric : WindowScreen::StripOrdinary);
  m_[kFootingMomentLine].setText(l.footingMomentCaption);
  m_[kFootingMomentSquare].setLeft(l.footingMomentSquareLeft);
  m_[kBeamBand].setHeight(l.beamBandHeight);
  m_[kBeamStepButton].setTop(l.beamStepTop);
  m_[kBeamResetButton].setTop(l.beamResetTop);
  m_[kTextViewButton].setTop(l.textViewTop);
  m_[kTextViewButton].setLeft(l.textViewLeft);
  DrawFootingSketch(m_.drawings[kFootingSketch], eccentric());
  Repaint(m_, kFootingSketch);
}

// The flag is written first because ApplyLayout reads it.
void StripSheet::SwitchEccentric() {
  m_.eccentricMode = m_[kEccentric].checked() ? "1" : "0";
  ApplyLayout();
  // The resized window leaves the text view out of sight, so its button says closed.
  Control& toggle = m_[kTextViewButton];
  if (const Control* memo = m_.controls.find(form_names::kTextView);
      memo && memo->visible() && toggle.text() == "←txt")
    toggle.setText("txt→");
}

}  // namespace fundolo
