/*
 * Builds the mat sheet on a Model and handles the clicks and selections that change what it shows.
 * The constructor adds the controls, declares the memory names and ties each button, check box and
 * selector to a handler. The handlers here keep no state of their own: they read texts, checks and
 * selections from the model and write the outcome back to it. The two lever-arm forms are free
 * functions on the Model, so they can be set without a MatSheet, and the member versions just
 * forward to them.
 */
#include "mat/mat_sheet.h"

#include <iterator>

#include "mat/mat_bars.h"
#include "mat/mat_controls.h"
#include "mat/mat_layout.h"
#include "mat/mat_names.h"
#include "sheet/numbers.h"

namespace fundolo {

namespace {

namespace n = mat_names;

const std::vector<std::string> kMatMemory = {
    // step ①
    "MatW", "MatLx", "MatLy", "MatQa", "MatDf", "MatSigmaE", "MatFeEff", "MatD",
    // step ②
    "MatSd", "MatSu", "MatAu", "MatAd", "MatAuPrime", "MatAdPrime", "MatPhiU", "MatPhiUPrime",
    "MatPhiD", "MatPhiDPrime", "MatFt", "MatSigmaEx", "MatDu", "MatDd", "MatDuPrime", "MatDdPrime",
    "MatJu", "MatJd", "MatJuPrime", "MatJdPrime", "MatM1x", "MatM2x", "MatM1y", "MatM2y", "MatMa1x",
    "MatMa2x", "MatMa1y", "MatMa2y",
    // step ③
    "MatBeamL", "MatBeamB", "MatBeamH", "MatBeamSu", "MatBeamSd", "MatFs", "MatBeamFt", "MatPwB",
    "MatPw", "MatWftTerm", "MatAtTop", "MatAtBottom", "MatBeamPhiU", "MatBeamPhiD", "MatBeamJu",
    "MatBeamJd", "MatBPrime", "MatMMid", "MatMEnd", "MatMaMid", "MatMaEnd", "MatShearQ",
    "MatShearQa", "MatAlpha", "MatAlphaFs"};

// What single mesh greys out, and the stirrup fields.
const char* const kSingleMeshFields[] = {n::kSlabSu,       n::kBottomBarLx, n::kBottomBarLy,
                                         n::kBottomSpacingLx, n::kAd,       n::kBottomSpacingLy,
                                         n::kAdPrime};
const char* const kStirrupFields[] = {n::kStirrup, n::kStirrupSpacing, n::kPw, n::kPwRelation,
                                      n::kPwVerdict};

// Colour and enabled state change together, so a silver field is also one that takes no input. The
// texts are left alone, so a greyed field keeps its value.
void SetUsable(Model& m, const char* const* names, size_t count, bool usable) {
  for (size_t i = 0; i < count; ++i) {
    m[names[i]].setBackground(usable ? kWhite : kSilver);
    m[names[i]].setEnabled(usable);
  }
}

}  // namespace

MatSheet::MatSheet(Model& m) : m_(m) {
  // Has to come first: the lines below look controls up by the names this table brings in.
  m_.controls.addProgramTable(kMatControls, kMatControlCount);
  // Slabs on both sides is the usual case: the box starts checked.
  m_[n::kSlabsBothSides].setChecked(true);
  m_.memory.declareProgramList(kMatMemory);
  // The handlers capture this, so the sheet must stay alive and at the same address for as long as
  // the model can call them.
  m_.onClick[n::kContactPressureStepButton] = [this] { ContactPressureStep(); };
  m_.onClick[n::kSlabNoCoversButton] = [this] { OmitSlabCovers(); };
  m_.onClick[n::kSlabStepButton] = [this] { SlabStep(); };
  m_.onClick[n::kSingleMesh] = [this] { SwitchSingleMesh(); };
  m_.onChange[n::kSupportCondition] = [this] { ShowSupportConditionBlock(); };
  m_.onClick[n::kBeamStepButton] = [this] { BeamStep(); };
  m_.onClick[n::kSlabsBothSides] = [this] { SwitchSlabsBothSides(); };
  m_.onClick[n::kStirrupHooks] = [this] { SwitchStirrupHooks(); };
  m_.onChange[n::kTopMainBars] = [this] { ShowTopBarArea(); };
  m_.onChange[n::kBottomMainBars] = [this] { ShowBottomBarArea(); };
  m_.onClick[n::kBeamNoCoversButton] = [this] { OmitBeamCovers(); };
  m_.onClick[n::kSlabResetButton] = [this] { ResetSlab(); };
  m_.onClick[n::kBeamResetButton] = [this] { ResetBeam(); };
}

// One missing cover is enough to make this false. The text of su still counts when single mesh has
// greyed the field out.
bool MatSheet::slabCoversGiven() const {
  return CoverGiven(m_.text(n::kSlabSu)) && CoverGiven(m_.text(n::kSlabSd));
}

bool MatSheet::beamCoversGiven() const {
  return CoverGiven(m_.text(n::kBeamSu)) && CoverGiven(m_.text(n::kBeamSd));
}

// The short form reuses the du and ju cells for d and j, moving them from 54 and 99 to 68 and 134;
// the six other cells are hidden.
void ShowMatSlabLeverForm(Model& m, bool coversGiven) {
  const MatSlabLeverForm& f = coversGiven ? kMatSlabLong : kMatSlabShort;
  m[n::kSlabLeverLine].setText(f.caption);
  for (const char* p : kMatSlabCoverCells) m[p].setVisible(coversGiven);
  m[n::kSlabDu].setLeft(f.duLeft);
  m[n::kSlabJu].setLeft(f.juLeft);
  m[n::kSlabLeverLine].setLeft(f.captionLeft);
}

void ShowMatBeamLeverForm(Model& m, bool coversGiven) {
  const MatBeamLeverForm& f = coversGiven ? kMatBeamLong : kMatBeamShort;
  m[n::kMMidLine].setText(f.midMomentCaption);
  m[n::kBeamJdLine].setText(f.jdCaption);
  for (const char* p : kMatBeamCoverCells) m[p].setVisible(coversGiven);
  m[n::kBeamJu].setLeft(f.jLeft);
  m[n::kBeamJd].setLeft(f.jLeft);
}

void MatSheet::ShowSlabLeverForm(bool coversGiven) { ShowMatSlabLeverForm(m_, coversGiven); }

void MatSheet::ShowBeamLeverForm(bool coversGiven) { ShowMatBeamLeverForm(m_, coversGiven); }

// Writes the texts only; the lever-arm line keeps its present form until ShowSlabLeverForm is
// called.
void MatSheet::OmitSlabCovers() {
  m_[n::kSlabSu].setText("-");
  m_[n::kSlabSd].setText("-");
}

void MatSheet::OmitBeamCovers() {
  m_[n::kBeamSu].setText("-");
  m_[n::kBeamSd].setText("-");
}

// The selector index picks the block, so kMatMomentBlocks must keep the selector's order. With no
// item chosen the first block shows.
void MatSheet::ShowSupportConditionBlock() {
  const int shown = m_[n::kSupportCondition].effectiveIndex();
  for (int i = 0; i < 4; ++i) m_[kMatMomentBlocks[i].band].setVisible(i == shown);
}

// Checked means not usable here, the reverse of the stirrup hooks below.
void MatSheet::SwitchSingleMesh() {
  SetUsable(m_, kSingleMeshFields, std::size(kSingleMeshFields), !m_[n::kSingleMesh].checked());
}

void MatSheet::SwitchStirrupHooks() {
  SetUsable(m_, kStirrupFields, std::size(kStirrupFields), m_[n::kStirrupHooks].checked());
}

// With Lx = 400 unchecking gives B' = 200. An empty Lx leaves B' as it is.
void MatSheet::SwitchSlabsBothSides() {
  if (m_[n::kSlabsBothSides].checked()) {
    // Slabs on both sides: B' has to be typed.
    m_[n::kBPrime].setText("");
  } else if (!m_.text(n::kLx).empty()) {
    // One side only: half the short span.
    m_[n::kBPrime].setText(FormatNumber(Checked(ParseNumber(m_.text(n::kLx)) / 2)));
  }
}

void MatSheet::ShowTopBarArea() {
  const Control& c = m_[n::kTopMainBars];
  // Uses index(), not effectiveIndex(): with no item chosen the old area stays instead of the
  // first bar's being shown.
  if (c.index() >= 0) m_[n::kAtTop].setText(FormatNumber(MatPick(kMatBeamBars, c).area));
}

void MatSheet::ShowBottomBarArea() {
  const Control& c = m_[n::kBottomMainBars];
  if (c.index() >= 0) m_[n::kAtBottom].setText(FormatNumber(MatPick(kMatBeamBars, c).area));
}

}  // namespace fundolo
