#pragma once
// The mat sheet "べた基礎": its steps and the handlers of its controls.
#include "mat/mat_steps.h"
#include "sheet/model.h"

namespace fundolo {

class MatSheet {
 public:
  explicit MatSheet(Model& m);

  // Step ① "① 計算": contact pressure against the effective bearing capacity;
  // prepares the spans and the lever-arm line of step ②.
  void ContactPressureStep();
  // The "-" beside the slab covers: both covers omitted.
  void OmitSlabCovers();

  // Step ② "② 計算": bending of one slab panel under its support condition.
  void SlabStep();
  // The support condition chosen: shows its moment block.
  void ShowSupportConditionBlock();
  // Single mesh switched: greys out the bottom bars and the top cover, or back.
  void SwitchSingleMesh();

  // Step ③ "③ 計算": the foundation beam, then the two section sketches.
  void BeamStep();
  // Slabs on both sides switched: B' to be typed, or half the short span.
  void SwitchSlabsBothSides();
  // Stirrups with hooks switched: the stirrup fields take part in the shear check.
  void SwitchStirrupHooks();
  // A main bar chosen: its area at beside it.
  void ShowTopBarArea();
  void ShowBottomBarArea();
  // The "-" beside the beam covers: both covers omitted.
  void OmitBeamCovers();

  // The "新　規" buttons of steps ② and ③.
  void ResetSlab();
  void ResetBeam();

  // The slab lever-arm line with covers (ju, jd, ju', jd') or in its short form
  // j = 7/8 (d - 7); texts are not touched.
  void ShowSlabLeverForm(bool coversGiven);
  // The same for the beam lines of M中 with ju and of jd.
  void ShowBeamLeverForm(bool coversGiven);
  bool slabCoversGiven() const;
  bool beamCoversGiven() const;

  // Draws the mat section and the beam section (the window's images) from the field
  // texts as they stand; step ③, opening a file and the text view use it.
  void DrawSectionSketches();

 private:
  // The guarded body of step ③.
  void BeamChecks();

  Model& m_;
};

// Steps ① and ② read from the sheet, and their results shown in the cells and
// remembered values in the order the steps have always written them; a failure
// comes up at the first value that could not be computed (mat_steps.h).
MatContactPressureInputs ReadMatContactPressureInputs(const Model& m);
void ShowMatContactPressure(Model& m, const MatContactPressureResult& r);
// With d, sd, Lx, Ly and σe remembered already.
MatSlabInputs ReadMatSlabInputs(const Model& m, bool coversGiven);
void ShowMatSlab(Model& m, const MatSlabInputs& in, const MatSlabResult& r);

// The lever-arm lines in one of their forms (mat_layout.h); texts are not touched.
void ShowMatSlabLeverForm(Model& m, bool coversGiven);
void ShowMatBeamLeverForm(Model& m, bool coversGiven);

// The two section sketches, 150 x 125 pixels.
void DrawMatSectionSketch(Drawing& d, const std::string& b, const std::string& Df,
                          const std::string& d_);
void DrawMatBeamSketch(Drawing& d, const std::string& b, const std::string& h);

}  // namespace fundolo
