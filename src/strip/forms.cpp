/*
 * Applies one long-or-short choice to all the lever-arm lines passed in, driven by their CoverForm
 * entries.
 */
#include "strip/strip_forms.h"

namespace fundolo {

void ShowCoverForms(Model& m, std::initializer_list<const CoverForm*> forms, bool longForm) {
  for (const CoverForm* f : forms) m[f->label].setText(longForm ? f->longCaption : f->shortCaption);
  // The bound 2 must match the length of CoverForm::coverCells.
  for (int k = 0; k < 2; ++k)
    for (const CoverForm* f : forms) m[f->coverCells[k]].setVisible(longForm);
  for (const CoverForm* f : forms)
    m[f->result].setLeft(longForm ? f->resultLeftLong : f->resultLeftShort);
}

}  // namespace fundolo
