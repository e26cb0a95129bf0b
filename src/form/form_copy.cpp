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
  screen_ = other.screen_;
}

}  // namespace fundolo
