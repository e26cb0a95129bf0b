#pragma once
// The mat sheet "べた基礎": its steps and the handlers of its controls.
#include "sheet/model.h"

namespace fundolo {

class MatSheet {
 public:
  explicit MatSheet(Model& m);

 private:
  Model& m_;
};

}  // namespace fundolo
