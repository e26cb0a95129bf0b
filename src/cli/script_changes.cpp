// Script commands for unsaved changes: the save question's answers, the state of
// each sheet, the window title, and closing the window by its frame.
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/json_text.h"
#include "cli/script.h"
#include "form/changes.h"

namespace fundolo {

bool ScriptRunner::queueSaveAnswer(const std::string& rest) {
  SaveReply reply;
  if (rest == "save" || rest.rfind("save ", 0) == 0) {
    reply = {SaveAnswer::Save, rest.size() > 5 ? rest.substr(5) : std::string()};
  } else if (rest == "discard") {
    reply = {SaveAnswer::Discard, {}};
  } else if (rest == "cancel") {
    reply = {SaveAnswer::Cancel, {}};
  } else {
    return false;
  }
  saveAnswers_.push_back(reply);
  saveQuestions_ = true;
  return true;
}

SaveAnswer ScriptRunner::askSave(const Message& m) {
  if (!saveQuestions_) return SaveAnswer::NotAsked;
  show(m);
  if (nextSaveAnswer_ >= saveAnswers_.size()) return SaveAnswer::Cancel;
  const SaveReply& reply = saveAnswers_[nextSaveAnswer_++];
  // 保存 may open a save dialog: its own path answers it, never the command's.
  dialogAnswer = reply.path;
  return reply.answer;
}

void ScriptRunner::addChangeCommands() {
  commands["modified"] = [this](const std::string& rest, int n) {
    if (!rest.empty()) return fail(n, "使い方: modified");
    out() << JsonText(nlohmann::json{{"modified",
                                      {{"strip", form().modified(DataKind::Strip)},
                                       {"mat", form().modified(DataKind::Mat)}}}})
          << "\n";
    return true;
  };
  commands["title"] = [this](const std::string& rest, int n) {
    if (!rest.empty()) return fail(n, "使い方: title");
    out() << JsonText(nlohmann::json{{"title", form().windowTitle()}}) << "\n";
    return true;
  };
  // 元に戻す / やり直し of the sheet shown: prints what it took back or again
  // ({"undo":"入力"}), null when there was nothing.
  for (const bool redo : {false, true}) {
    const char* name = redo ? "redo" : "undo";
    commands[name] = [this, redo, name](const std::string& rest, int n) {
      if (!rest.empty()) return fail(n, std::string("使い方: ") + name);
      const std::string what = redo ? form().redoName() : form().undoName();
      if (redo)
        form().redo();
      else
        form().undo();
      out() << nlohmann::json{{name, what.empty() ? nlohmann::json() : nlohmann::json(what)}}.dump()
            << "\n";
      return true;
    };
  }
  // The window's frame closed: the script ends unless a save question stops it.
  commands["close"] = [this](const std::string& rest, int n) {
    if (!rest.empty()) return fail(n, "使い方: close");
    if (form().FormCloseQuery()) closeWindow();
    return true;
  };
}

}  // namespace fundolo
