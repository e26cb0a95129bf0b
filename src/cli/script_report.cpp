// The script command that prints the report's parameter lines; the commands that
// paint the report are in cli/script_print.cpp.
#include "cli/script_report.h"

#include <ostream>

#include "cli/json_text.h"
#include "cli/script.h"

namespace fundolo {

using nlohmann::json;

json ReportJson(const ReportJob& job) {
  json params = json::array();
  for (const auto& [name, text] : job.params) params.push_back({name, text});
  return {{"report", job.report}, {"pages", job.pageCount()}, {"params", params}, {"rules", job.rules}};
}

void ScriptRunner::runReport(const ReportJob& job) {
  if (reportSink_) {
    reportSink_(job);
    return;
  }
  out_ << JsonText(ReportJson(job)) << "\n";
}

void ScriptRunner::addReportCommands() {
  // The print command as the menu runs it, its report printed as a JSON line.
  commands["report"] = [this](const std::string& rest, int n) {
    if (!rest.empty()) return fail(n, "使い方: report");
    form_->runAction("PrintAction");
    return true;
  };
#ifndef FUNDOLO_NO_PRINTING
  addPrintCommands();
#endif
}

}  // namespace fundolo
