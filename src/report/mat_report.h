#pragma once
// The mat branch of the print command: selects "reportb" and sets b1 to b35 from
// the mat sheet as it stands.
#include "report/project.h"
#include "sheet/model.h"

namespace fundolo::report {

void MatBranch(const Model& m, ReportProject& p);

}  // namespace fundolo::report
