// Script commands for new, open, save and saveas.
#include "cli/script.h"

namespace fundolo {

void ScriptRunner::addFileCommands() {}

}  // namespace fundolo
