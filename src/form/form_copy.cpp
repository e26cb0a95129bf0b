// A window that takes over what another one shows, so that its steps can be
// pressed without touching the original.
#include <stdexcept>

#include "form/form.h"

namespace fundolo {

void Form::adoptSheetOf(const Form& other) {
  const auto& mine = model.controls.all();
  const auto& theirs = other.model.controls.all();
  if (mine.size() != theirs.size())
    throw std::logic_error("adoptSheetOf: windows made from other tables");
  // Controls pair up by position, so both windows must list the same names in the same order, not
  // just the same number of them.
  for (std::size_t i = 0; i < mine.size(); ++i) {
    if (mine[i]->name() != theirs[i]->name())
      throw std::logic_error("adoptSheetOf: control " + mine[i]->name() + " against " +
                             theirs[i]->name());
    mine[i]->assignState(*theirs[i]);
  }
  for (const auto& [name, value] : other.model.memory.all()) model.memory[name] = value;
  model.eccentricMode = other.model.eccentricMode;
  model.version = other.model.version;
  model.clock = other.model.clock;
  model.drawings = other.model.drawings;
  // Set directly without showScreen, since the controls have already taken over the other window's
  // state above.
  screen_ = other.screen_;
}

Form::Snapshot Form::snapshot() const {
  Snapshot s;
  s.controls.reserve(model.controls.all().size());
  // Each control is copied by value in list order, which restore relies on: it matches saved and
  // live controls by index alone.
  for (const Control* c : model.controls.all()) s.controls.push_back(*c);
  s.memory = model.memory.all();
  s.eccentricMode = model.eccentricMode;
  s.drawings = model.drawings;
  s.screen = screen_;
  return s;
}

void Form::restore(const Snapshot& s) {
  const auto& mine = model.controls.all();
  // Checked before anything is assigned, so a snapshot of the wrong size leaves the window as it
  // was.
  if (mine.size() != s.controls.size()) throw std::logic_error("restore: another window's snapshot");
  // The pictures first: the controls' changes then repaint them.
  model.drawings = s.drawings;
  for (const auto& [name, value] : s.memory) model.memory[name] = value;
  model.eccentricMode = s.eccentricMode;
  screen_ = s.screen;
  // The controls come last, so a repaint they cause already finds the restored pictures,
  // remembered values and eccentric mode.
  for (std::size_t i = 0; i < mine.size(); ++i) mine[i]->assignState(s.controls[i]);
}

}  // namespace fundolo
