// The print command: the report of the sheet shown, with its two figures.
#include "form/form.h"
#include "report/print_job.h"

namespace fundolo {

void Form::installPrintCommand() {
  actions["PrintAction"] = [this] { Print(); };
}

// Reads the sheet and the figures as they stand and changes nothing; the desktop
// produces the report.
void Form::Print() {
  const ReportJob job = report::PreparePrint(model, startDirectory_);
  platform_.runReport(job);
}

}  // namespace fundolo
