/*
 * Holds the selection and parameter list of one run; Open and Close both clear them, so a caller
 * copies what it needs before Close.
 */
#include "report/project.h"

namespace fundolo::report {

void ReportProject::Open() {
  open_ = true;
  selected_ = nullptr;
  selectedName_.clear();
  params_.clear();
}

bool ReportProject::SelectReport(std::string_view name) {
  const TemplateReport* r = FindReport(name);
  if (!r) return false;
  selected_ = r;
  selectedName_ = std::string(name);
  return true;
}

void ReportProject::SetParam(const std::string& name, std::string text) {
  for (auto& p : params_)
    if (p.first == name) {
      p.second = std::move(text);
      return;
    }
  params_.emplace_back(name, std::move(text));
}

void ReportProject::Close() {
  open_ = false;
  selected_ = nullptr;
  selectedName_.clear();
  params_.clear();
}

// The pointer leads into the list itself, so a later SetParam that appends, or a Close, can leave
// it dangling.
const std::string* FindParam(const Parameters& params, std::string_view name) {
  for (const auto& p : params)
    if (p.first == name) return &p.second;
  return nullptr;
}

}  // namespace fundolo::report
