#pragma once
// The strip sheet "布基礎": its steps and the handlers of its controls.
#include <string>

#include "sheet/model.h"

namespace fundolo {

class StripSheet {
 public:
  explicit StripSheet(Model& m);

  // Step ①: contact pressure against the effective bearing capacity
  // (contact_pressure_step.cpp).
  void ContactPressureStep();
  // The "-" beside the cover s: the cover omitted.
  void OmitFootingCover();

  // Step ②: bending of the footing slab (footing_step.cpp).
  void FootingStep();

  // Step ③: the foundation beam, with the torsion check of the eccentric footing,
  // then the report figures (beam_step.cpp, torsion.cpp, figures.cpp).
  void BeamStep();
  // The shear reinforcement option greys or frees its controls.
  void SwitchShearRebar();
  // A chosen main bar shows its area at once.
  void ShowTopBarArea();
  void ShowBottomBarArea();
  // The "-" beside the beam covers: both covers omitted.
  void OmitBeamCovers();

  // The eccentric-footing switch: flag, window size, layout and sketch.
  void SwitchEccentric();

  // The two "新　規" buttons: the footing (steps ① and ②) and the beam (step ③)
  // back to their design state (resets.cpp).
  void ResetFooting();
  void ResetBeam();

  // The ordinary or the eccentric layout of the lower bands with its footing
  // sketch, chosen by EccentricMode; the window size goes with it.
  void ApplyLayout();
  bool eccentric() const { return m_.eccentricMode != "0"; }

  // Draws the report figures of the footing and the beam (the window's two
  // images) from the fields as they stand, in the layout the eccentric switch
  // chooses. Opening a data file redraws them this way too.
  void DrawFigures();

 private:
  // The torsion part of step ③, inside its guarded body (torsion.cpp).
  void TorsionCheck();

  Model& m_;
};

// The command New on the strip sheet: every part of it back to an empty calculation
// (new_strip_sheet.cpp).
void NewStripSheet(Model& m);

// Draws the footing sketch: an inverted T, or an L for the eccentric footing.
void DrawFootingSketch(Drawing& d, bool eccentric);

// Tells a view that the picture of an image has been redrawn.
void Repaint(Model& m, const std::string& image);

}  // namespace fundolo
