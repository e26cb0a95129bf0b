// Script commands that tell whether the sheet's results can be trusted: `stale`
// (the steps whose results no longer belong to the inputs) and `warnings` (the
// inputs the formulas cannot mean); and the menu command "すべて計算".
#include <nlohmann/json.hpp>
#include <ostream>

#include "checks/plausibility.h"
#include "checks/staleness.h"
#include "cli/json_text.h"
#include "cli/script.h"

namespace fundolo {

void ScriptRunner::addCheckCommands() {
  commands["stale"] = [this](const std::string& rest, int n) {
    if (!rest.empty()) return fail(n, "usage: stale");
    out() << JsonText(nlohmann::json{{"stale", StaleSteps(form())}}) << "\n";
    return true;
  };
  commands["warnings"] = [this](const std::string& rest, int n) {
    if (!rest.empty()) return fail(n, "usage: warnings");
    nlohmann::json list = nlohmann::json::array();
    for (const InputWarning& w : InputWarnings(form()))
      list.push_back({{"step", w.step}, {"name", w.field}, {"message", w.message}});
    out() << JsonText(nlohmann::json{{"warnings", list}}) << "\n";
    return true;
  };
  // "すべて計算" of the menu 計算(&C): `action RecalcAllAction`.
  InstallRecalcAllAction(form());
}

}  // namespace fundolo
