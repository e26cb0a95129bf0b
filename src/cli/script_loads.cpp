// Script commands for the load dialogs.
#include "cli/script.h"

namespace fundolo {

void ScriptRunner::addLoadCommands() {}

}  // namespace fundolo
