#pragma once
// The print command as plain code. The form prepares a ReportJob (the two
// figures, the report selected and its parameters with the footer k1 last) and
// hands it to the desktop, which writes the figure files and produces the report
// through its output options: preview, printer or a PDF file.
#include <array>
#include <ctime>
#include <string>
#include <vector>

#include "report/project.h"
#include "report/template.h"
#include "sheet/model.h"

namespace fundolo {

struct ReportFigure {
  std::string image;  // the image it comes from: Image3 or Image4
  std::string field;  // the picture field the report prints: chart1 or chart2
  // False while the image holds no picture (nothing drawn since the program
  // started); the report then prints an empty box and no file is written.
  bool drawn = false;
  Drawing picture;
  std::string file;  // the figure file in the start directory: zu1.bmp, zu2.bmp
};

struct ReportJob {
  std::string report;  // the name the run selected: "reportn", "report_hn", "reportb"
  const report::TemplateReport* layout = nullptr;
  report::Parameters params;  // in the order set; k1 last
  std::array<ReportFigure, 2> figures;
  std::tm printedAt{};  // the footer's date and time, and the PDF file's
  // The page after the template's pages: the rules beside the calculation, one
  // printed line each (rules::RuleReportLines); none without a sheet.
  std::vector<std::string> rules;
  // "再計算が必要: ② ③" when the sheet's results of those steps are stale or
  // never computed: every page carries it in red, so that no printed page passes
  // them as current. Empty for a sheet whose results are its inputs'.
  std::string staleLine;
  // "鉛直荷重Wと荷重拾いの合計が違います: …" below it, in red too, when the file's
  // take-off beside it does not add up to its W.
  std::string loadMismatch;

  // The value of a parameter, or nullptr when this run did not set it.
  const std::string* param(std::string_view name) const { return report::FindParam(params, name); }
  int templatePages() const { return layout ? static_cast<int>(layout->pages.size()) : 0; }
  int pageCount() const { return templatePages() + (layout && !rules.empty() ? 1 : 0); }
};

namespace report {

// The footer: "Fundolo07l", two full-width and three half-width spaces, then the
// date (yyyy/MM/dd) and, unless it is exactly midnight, a blank and the time (H:mm:ss).
std::string FooterText(const std::tm& now);

// The print command up to producing the report, in its order: take the two
// figures as the images hold them, open the project afresh, run the strip branch
// when the strip sheet is shown and the mat branch otherwise (the start screen
// too), set k1.
ReportJob PreparePrint(const Model& m, const std::string& startDirectory);

}  // namespace report
}  // namespace fundolo
