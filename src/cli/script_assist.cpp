// The design assist in scripts: the proposals of the sheet shown, and their chain
// typed in as the dialog's "適用" types it.
#include "assist/design_assist.h"
#include "checks/headless.h"
#include "cli/assist_json.h"
#include "cli/json_text.h"
#include "cli/script.h"

namespace fundolo {

void ScriptRunner::addAssistCommands() {
  // `suggest`: the advice as one JSON line ({"suggest": {...}}); `suggest apply`:
  // every proposal of the chain typed into the sheet, then its steps pressed.
  commands["suggest"] = [this](const std::string& rest, int n) {
    if (rest != "" && rest != "apply") return fail(n, "使い方: suggest [apply]");
    if (form_->screen() == Screen::Start) return fail(n, "suggest: no sheet is shown");
    const assist::DesignAdvice advice = assist::Advise(*form_);
    if (rest.empty()) {
      out_ << JsonText(nlohmann::ordered_json{{"suggest", AdviceJson("", advice)}}) << "\n";
      return true;
    }
    form_->recordAs("提案の適用", [&] {
      assist::TypeChanges(*form_, advice.chain);
      for (const Step& s : StepsOf(form_->screen())) form_->click(s.button);
    });
    return true;
  };
}

}  // namespace fundolo
