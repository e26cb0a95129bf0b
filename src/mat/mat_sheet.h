#pragma once
// The mat sheet "べた基礎": its steps and the handlers of its controls.
#include "sheet/model.h"

namespace fundolo {

class MatSheet {
 public:
  explicit MatSheet(Model& m);

  // Step ①: contact pressure against the effective bearing capacity; prepares
  // the spans and the lever-arm line of step ②.
  void Button6Click();
  // The "-" beside the slab covers.
  void Panel246Click();

  // Step ②: bending of one slab panel under its support condition.
  void Button7Click();
  // Shows the moment block of the chosen support condition.
  void ComboBox6Change();
  // Single mesh: greys out the bottom bars and the top cover.
  void CheckBox3Click();

  // Step ③: the foundation beam, then the two section sketches.
  void Button10Click();
  // Slabs on one side only: B' becomes half the short span.
  void CheckBox4Click();
  // Stirrups with hooks: the stirrup fields take part in the shear check.
  void CheckBox2Click();
  void ComboBox8Change();
  void ComboBox9Change();
  // The "-" beside the beam covers.
  void Panel248Click();

  // The "新　規" buttons of steps ② and ③.
  void Button8Click();
  void Button9Click();

  // The slab lever-arm line with covers (ju, jd, ju', jd') or in its short form
  // j = 7/8 (d - 7); texts are not touched.
  void ShowSlabLeverForm(bool coversGiven);
  // The same for the beam lines Label49 and Label77.
  void ShowBeamLeverForm(bool coversGiven);
  bool slabCoversGiven() const;
  bool beamCoversGiven() const;

  // Draws the mat section (Image3) and the beam section (Image4) from the field
  // texts as they stand; step ③, opening a file and the text view use it.
  void DrawSectionSketches();

 private:
  // The guarded bodies of steps ② and ③.
  void SlabChecks(bool coversGiven);
  void BeamChecks();

  Model& m_;
};

// The two section sketches, 150 x 125 pixels.
void DrawMatSectionSketch(Drawing& d, const std::string& b, const std::string& Df,
                          const std::string& d_);
void DrawMatBeamSketch(Drawing& d, const std::string& b, const std::string& h);

}  // namespace fundolo
