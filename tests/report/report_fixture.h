#pragma once
// A main window whose desktop keeps every report the print command hands over.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desk.h"
#include "form/form.h"
#include "report/print_job.h"

namespace fundolo::test {

using ReportDesk = Desk;

class ReportTest : public testing::Test {
 protected:
  ReportTest() : form(std::make_unique<Form>(desk, desk)) { form->FormCreate(); }

  Model& m() { return form->model; }
  void type(const char* name, const std::string& t) { m()[name].setText(t); }
  void checked(const char* name, bool on) { m()[name].setChecked(on); }

  // Runs the print command from the menu and returns the report it handed over.
  ReportJob print() {
    const size_t before = desk.jobs.size();
    EXPECT_TRUE(form->runAction("PrintAction"));
    EXPECT_EQ(desk.jobs.size(), before + 1) << "the print command handed over no report";
    if (desk.jobs.size() == before) return {};
    return desk.jobs.back();
  }
  static std::optional<std::string> param(const ReportJob& job, const char* name) {
    const std::string* v = job.param(name);
    return v ? std::optional<std::string>(*v) : std::nullopt;
  }
  static std::vector<std::string> names(const ReportJob& job) {
    std::vector<std::string> out;
    for (const auto& p : job.params) out.push_back(p.first);
    return out;
  }

  ReportDesk desk;
  std::unique_ptr<Form> form;
};

}  // namespace fundolo::test
