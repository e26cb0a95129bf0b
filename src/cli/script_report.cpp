// Script commands for the report.
#include "cli/script.h"

namespace fundolo {

void ScriptRunner::addReportCommands() {}

}  // namespace fundolo
