// Script commands for txtsave and txtopen: PATH answers the command's file dialog,
// and a command without a PATH cancels it. The dialog prints its line, as every
// file dialog of a script does.
#include "cli/script.h"

namespace fundolo {

void ScriptRunner::addTextCommands() {
  auto withAnswer = [this](const char* action, const std::string& path) {
    dialogAnswer = path;
    form().runAction(action);
    dialogAnswer.clear();
    return true;
  };
  commands["txtsave"] = [withAnswer](const std::string& path, int) {
    return withAnswer("TxAction", path);
  };
  commands["txtopen"] = [withAnswer](const std::string& path, int) {
    return withAnswer("THAction", path);
  };
}

}  // namespace fundolo
