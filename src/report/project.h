#pragma once
// The open report project: the report selected and the report parameters set in
// this run. Opening loads the template afresh, so a run starts with no report
// selected and no parameter set; a parameter that the run does not set prints
// nothing.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "report/template.h"

namespace fundolo::report {

using Parameters = std::vector<std::pair<std::string, std::string>>;

class ReportProject {
 public:
  void Open();
  // Selects the report whose whole name equals `name` without regard to letter
  // case; false (and the selection unchanged) when there is none.
  bool SelectReport(std::string_view name);
  // A later value of the same parameter replaces the earlier one in its place.
  void SetParam(const std::string& name, std::string text);
  void Close();

  bool isOpen() const { return open_; }
  const TemplateReport* selected() const { return selected_; }
  // The name as the run selected it ("reportn").
  const std::string& selectedName() const { return selectedName_; }
  // In the order the run set them.
  const Parameters& params() const { return params_; }

 private:
  bool open_ = false;
  const TemplateReport* selected_ = nullptr;
  std::string selectedName_;
  Parameters params_;
};

// The value of a parameter, or nullptr when it was not set.
const std::string* FindParam(const Parameters& params, std::string_view name);

}  // namespace fundolo::report
