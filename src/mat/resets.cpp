// The two "新　規" buttons: the slab band (with the basic data of step ①) and the
// beam band start over from the design state of their controls (mat_controls.cpp),
// with the few exceptions listed here.
#include <cstring>

#include "mat/mat_controls.h"
#include "mat/mat_layout.h"
#include "mat/mat_names.h"
#include "mat/mat_resets.h"
#include "mat/mat_sheet.h"

namespace fundolo {

namespace {

namespace n = mat_names;
using K = ControlKind;

constexpr const char* kVerdict = "判　定";
// What the beam reset leaves in the stirrup selector: none of its items (they read
// "1-D10" ...), and it counts as the first.
constexpr const char* kStirrupResetText = "D10";

const char* DesignText(const Control& c) { return c.spec().text ? c.spec().text : ""; }

// Every control of one kind in a band, in the order of the table.
template <class F>
void EachIn(Model& m, const char* band, ControlKind kind, F&& f) {
  for (Control* c : m.controls.all())
    if (c->kind() == kind && std::strcmp(c->spec().parent, band) == 0) f(*c);
}

// The design text, or `text` for the control named `except`.
auto ToDesignTextExcept(const char* except, const char* text) {
  return [except, text](Control& c) {
    c.setText(except && c.name() == except ? text : DesignText(c));
  };
}

// "No item, then the text": dropping a chosen item empties the text first.
auto UnselectExcept(const char* except, const char* text) {
  return [except, text](Control& c) {
    c.setIndex(-1);
    c.setText(except && c.name() == except ? text : DesignText(c));
  };
}

// A cell at its design text; a verdict cell in black too.
void CellToDesign(Control& c) {
  c.setText(DesignText(c));
  if (std::strcmp(DesignText(c), kVerdict) == 0) c.setFontColor(kBlack);
}

}  // namespace

void ResetMatSlabBand(Model& m) {
  m.setChecked(n::kSingleMesh, false);
  EachIn(m, n::kBasicDataBand, K::Edit, ToDesignTextExcept(nullptr, nullptr));
  // Set in code, so the moment block shown stays as it is.
  EachIn(m, n::kSlabBand, K::Selector,
         UnselectExcept(n::kSupportCondition, mat_text::kFourFixedEdges));
  EachIn(m, n::kSlabBand, K::Edit, ToDesignTextExcept(nullptr, nullptr));
  EachIn(m, n::kSlabBand, K::Cell, CellToDesign);
  for (const MatMomentBlockCells& block : kMatMomentBlocks)
    EachIn(m, block.band, K::Cell, CellToDesign);
}

void ResetMatBeamBand(Model& m) {
  m.setChecked(n::kStirrupHooks, false);
  EachIn(m, n::kBeamDataBand, K::Edit, [&](Control& c) {
    if (c.name() == n::kBPrime) return;  // B' stays
    ToDesignTextExcept(nullptr, nullptr)(c);
  });
  EachIn(m, n::kBeamDataBand, K::Selector, UnselectExcept(n::kStirrup, kStirrupResetText));
  // The stirrup fields greyed out again whatever the check box was.
  for (const char* name : {n::kStirrup, n::kStirrupSpacing, n::kPw, n::kPwRelation, n::kPwVerdict}) {
    Control& c = m[name];
    c.setBackground(c.spec().background);
    c.setEnabled((c.spec().flags & kDisabled) == 0);
  }
  EachIn(m, n::kBeamDataBand, K::Cell, CellToDesign);
  EachIn(m, n::kBeamBand, K::Cell, CellToDesign);
}

void MatSheet::ResetSlab() {
  // The lever-arm line in its design form.
  ShowSlabLeverForm(true);
  ResetMatSlabBand(m_);
}

void MatSheet::ResetBeam() {
  ShowSlabLeverForm(true);
  ShowBeamLeverForm(true);
  ResetMatBeamBand(m_);
}

}  // namespace fundolo
