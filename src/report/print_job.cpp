#include "report/print_job.h"

#include <cstdio>
#include <filesystem>

#include "files/text_file.h"
#include "sheet/form_names.h"
#include "mat/mat_names.h"
#include "report/mat_report.h"
#include "report/strip_report.h"
#include "rules/rules.h"
#include "strip/strip_names.h"

namespace fundolo::report {

std::string FooterText(const std::tm& now) {
  char date[32];
  std::snprintf(date, sizeof date, "%04d/%02d/%02d", now.tm_year + 1900, now.tm_mon + 1,
                now.tm_mday);
  std::string out = std::string("Fundolo07l　　   ") + date;
  if (now.tm_hour != 0 || now.tm_min != 0 || now.tm_sec != 0) {
    char time[32];
    std::snprintf(time, sizeof time, " %d:%02d:%02d", now.tm_hour, now.tm_min, now.tm_sec);
    out += time;
  }
  return out;
}

namespace {

ReportFigure TakeFigure(const Model& m, const char* image, const char* field, const char* fileName,
                        const std::string& startDirectory) {
  ReportFigure f;
  f.image = image;
  f.field = field;
  auto it = m.drawings.find(image);
  if (it != m.drawings.end() && !it->second.empty()) {
    f.drawn = true;
    f.picture = it->second;
  }
  f.file = PathToUtf8(PathFromUtf8(startDirectory) / fileName);
  return f;
}

}  // namespace

ReportJob PreparePrint(const Model& m, const std::string& startDirectory) {
  ReportJob job;
  // 1, 2: the figures as the images hold them now.
  job.figures[0] =
      TakeFigure(m, form_names::kFootingSection, kPictureFields[0], "zu1.bmp", startDirectory);
  job.figures[1] =
      TakeFigure(m, form_names::kBeamSection, kPictureFields[1], "zu2.bmp", startDirectory);
  // 3: the project starts from the template's own, empty, parameter set.
  ReportProject project;
  project.Open();
  // 4: the branch of the sheet shown.
  const bool strip = m.controls[strip_names::kSheet].visible();
  if (strip)
    StripBranch(m, project);
  else
    MatBranch(m, project);
  job.rules = rules::RuleReportLines(m, strip ? rules::RuleSheet::Strip : rules::RuleSheet::Mat);
  // 5: the footer.
  job.printedAt = m.clock.now();
  project.SetParam(kFooterParameter, FooterText(job.printedAt));
  job.report = project.selectedName();
  job.layout = project.selected();
  job.params = project.params();
  // 7: closing drops the run's parameters; the job keeps its own copy for the
  // desktop, which produces the report (6).
  project.Close();
  return job;
}

}  // namespace fundolo::report
