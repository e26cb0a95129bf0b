#pragma once
// The strip sheet "布基礎": its steps and the handlers of its controls.
#include "sheet/model.h"

namespace fundolo {

class StripSheet {
 public:
  explicit StripSheet(Model& m);

  // Step ①: contact pressure against the effective bearing capacity.
  void Button3Click();
  // The "-" beside the cover s.
  void Panel245Click();

  // The ordinary or the eccentric layout of the lower bands with its sketch in
  // Image1, chosen by EccentricMode; the window size goes with it.
  void ApplyLayout();
  bool eccentric() const { return m_.eccentricMode != "0"; }

 private:
  Model& m_;
};

// Draws the footing sketch: an inverted T, or an L for the eccentric footing.
void DrawFootingSketch(Drawing& d, bool eccentric);

}  // namespace fundolo
