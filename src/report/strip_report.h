#pragma once
// The strip branch of the print command: selects the strip report and sets its
// parameter lines from the strip sheet as it stands. Nothing is computed: each
// line repeats a formula of the sheet with the texts of its fields and cells.
#include "report/project.h"
#include "sheet/model.h"

namespace fundolo::report {

// "reportn" for the ordinary footing, "report_hn" for the eccentric one.
const char* StripReportName(const Model& m);

// Selects the report, then sets n1 to n28 and, for the eccentric footing, the
// torsion page n29 to n41, in the order the report has always set them.
void StripBranch(const Model& m, ReportProject& p);

}  // namespace fundolo::report
