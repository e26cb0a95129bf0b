#pragma once
// The strip sheet "布基礎": its steps and the handlers of its controls.
#include <string>

#include "sheet/model.h"

namespace fundolo {

class StripSheet {
 public:
  explicit StripSheet(Model& m);

  // Step ①: contact pressure against the effective bearing capacity.
  void Button3Click();
  // The "-" beside the cover s.
  void Panel245Click();

  // Step ②: bending of the footing slab (footing_step.cpp).
  void Button1Click();

  // Step ③: the foundation beam, with the torsion check of the eccentric footing,
  // then the report figures (beam_step.cpp, torsion.cpp, figures.cpp).
  void Button5Click();
  // The shear reinforcement option greys or frees its controls.
  void CheckBox1Click();
  // A chosen main bar shows its area at once.
  void ComboBox2Change();
  void ComboBox3Change();
  // The "-" beside the beam covers.
  void Panel247Click();

  // The eccentric-footing switch: flag, window size, layout and sketch.
  void CheckBox5Click();

  // The two "新　規" buttons (resets.cpp).
  void Button2Click();
  void Button4Click();

  // The ordinary or the eccentric layout of the lower bands with its sketch in
  // Image1, chosen by EccentricMode; the window size goes with it.
  void ApplyLayout();
  bool eccentric() const { return m_.eccentricMode != "0"; }

  // Draws the report figures Image3 and Image4 from the fields as they stand, in
  // the layout CheckBox5 chooses. Opening a data file redraws them this way too.
  void DrawFigures();

 private:
  // The torsion part of step ③, inside its guarded body.
  void Torsion();

  Model& m_;
};

// Draws the footing sketch: an inverted T, or an L for the eccentric footing.
void DrawFootingSketch(Drawing& d, bool eccentric);

// Tells a view that the picture of an image has been redrawn.
void Repaint(Model& m, const std::string& image);

}  // namespace fundolo
