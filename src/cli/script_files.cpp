// Script commands for new, open, save and saveas. PATH answers the file dialog
// the command opens; "save" without PATH cancels a dialog that opens. Each dialog
// prints one JSON line, as a message box does.
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/json_text.h"
#include "cli/script.h"
#include "form/file_state.h"

namespace fundolo {

namespace {

nlohmann::json DialogJson(const char* kind, const FileDialogRequest& r, const std::string& answer) {
  nlohmann::json j{{"dialog", kind}, {"fileName", r.fileName}, {"filter", r.filter}};
  j["answer"] = answer.empty() ? nlohmann::json(nullptr) : nlohmann::json(answer);
  return j;
}

}  // namespace

std::string ScriptRunner::askOpenFile(const FileDialogRequest& r) {
  out() << JsonText(DialogJson("open", r, dialogAnswer)) << "\n";
  return dialogAnswer;
}

std::string ScriptRunner::askSaveFile(const FileDialogRequest& r) {
  out() << JsonText(DialogJson("save", r, dialogAnswer)) << "\n";
  return dialogAnswer;
}

void ScriptRunner::addFileCommands() {
  // Runs an action whose dialog, if it opens, answers with path.
  auto withAnswer = [this](const char* action, const std::string& path) {
    dialogAnswer = path;
    form().runAction(action);
    dialogAnswer.clear();
    return true;
  };
  commands["new"] = [this](const std::string& rest, int n) {
    if (!rest.empty()) return fail(n, "使い方: new");
    form().runAction("NewAction");
    return true;
  };
  commands["open"] = [this, withAnswer](const std::string& path, int n) {
    if (path.empty()) return fail(n, "使い方: open PATH");
    return withAnswer("OpenAction", path);
  };
  commands["save"] = [withAnswer](const std::string& path, int) {
    return withAnswer("SaveAction", path);
  };
  commands["saveas"] = [this, withAnswer](const std::string& path, int n) {
    if (path.empty()) return fail(n, "使い方: saveas PATH");
    return withAnswer("SaveAsAction", path);
  };
  commands["filename"] = [this](const std::string& rest, int n) {
    if (!rest.empty()) return fail(n, "使い方: filename");
    out() << JsonText(nlohmann::json{{"CurrentFileName", form().fileState->currentFileName}})
          << "\n";
    return true;
  };
}

}  // namespace fundolo
