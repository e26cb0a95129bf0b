#include "mat/mat_sheet.h"

#include "mat/mat_controls.h"

namespace fundolo {

MatSheet::MatSheet(Model& m) : m_(m) { m_.controls.add(kMatControls, kMatControlCount); }

}  // namespace fundolo
