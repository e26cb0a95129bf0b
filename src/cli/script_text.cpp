// Script commands for txtsave and txtopen.
#include "cli/script.h"

namespace fundolo {

void ScriptRunner::addTextCommands() {}

}  // namespace fundolo
