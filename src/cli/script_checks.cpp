// Script commands that tell whether the sheet's results can be trusted: `stale`
// (the steps whose results no longer belong to the inputs) and `warnings` (the
// inputs the formulas cannot mean); `rules` (the rules beside the calculation of
// the sheet shown) and `house` (the storeys and frost depth they read); and the
// menu command "すべて計算".
#include <nlohmann/json.hpp>
#include <ostream>

#include "checks/plausibility.h"
#include "checks/sheet_checks.h"
#include "checks/staleness.h"
#include "cli/json_text.h"
#include "cli/script.h"
#include "sheet/numbers.h"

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
  commands["rules"] = [this](const std::string& rest, int n) {
    if (!rest.empty()) return fail(n, "usage: rules");
    nlohmann::json list = nlohmann::json::array();
    for (const CheckResult& c : RuleChecks(form().model, form().screen()))
      list.push_back({{"check", c.name},
                      {"left", c.left},
                      {"relation", c.relation},
                      {"right", c.right},
                      {"verdict", c.verdict},
                      {"clause", c.clause},
                      {"input", c.cell}});
    out() << nlohmann::json{{"rules", list}}.dump() << "\n";
    return true;
  };
  // `house storeys 1|2`, `house frost CM`, `house frost` (no frost depth).
  commands["house"] = [this](const std::string& rest, int n) {
    HouseSettings& h = form().model.house;
    if (rest == "storeys 1" || rest == "storeys 2") {
      h.storeys = rest.back() == '1' ? Storeys::One : Storeys::Two;
    } else if (rest == "frost") {
      h.frostDepthCm.reset();
    } else if (rest.rfind("frost ", 0) == 0 && IsNumber(rest.substr(6)) &&
               ParseNumber(rest.substr(6)) >= 0 && ParseNumber(rest.substr(6)) <= 1000) {
      h.frostDepthCm = Store(ParseNumber(rest.substr(6)));
    } else {
      return fail(n, "usage: house storeys 1|2 | house frost [CM]");
    }
    return true;
  };
  // "すべて計算" of the menu 計算(&C): `action RecalcAllAction`.
  InstallRecalcAllAction(form());
}

}  // namespace fundolo
