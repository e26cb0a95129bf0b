#pragma once
// The state of a control and of a drawing as the script protocol prints them.
#include <nlohmann/json.hpp>

#include "sheet/control.h"
#include "sheet/drawing.h"
#include "sheet/model.h"

namespace fundolo {

nlohmann::json StateJson(const Control& c);
nlohmann::json DrawingJson(const Drawing& d);
// True for a control that lies on one of the two sheets.
bool OnSheet(const Model& m, const Control& c);

}  // namespace fundolo
