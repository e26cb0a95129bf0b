#pragma once
// The report template as data: the three reports, their pages, and every item on
// a page with its place in millimetres from the top-left corner of the paper, its
// font and what it prints. The painter and the PDF writer read these tables; no
// position lives anywhere else.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fundolo::report {

enum class ItemKind {
  Parameter,  // prints the value of a report parameter (nothing when it has none)
  FixedText,  // prints its own text
  Picture,    // prints a figure, stretched over its box
};

struct TemplateItem {
  const char* name;  // DataText2, Text1, MetaFile1
  ItemKind kind;
  double left, top, width;  // mm
  double height;            // pictures only; a text's height follows its font
  int points;               // 10 or 11; 0 for pictures
  bool underline;
  const char* prints;  // the parameter name, the fixed text, or the picture field
};

struct TemplatePage {
  const char* name;
  std::span<const TemplateItem> items;  // printed in this order
};

struct PageSetup {
  double widthMm, heightMm;
  int paperCode;  // the printer's paper code: 9 is A4, 0 a custom size
};

struct TemplateReport {
  const char* name;  // Reportn, Report_hn, Reportb
  std::vector<TemplatePage> pages;
  std::vector<std::string> declared;  // the report parameters the report declares
  PageSetup setup;
};

// All text items use this font: "Arial" with the Shift-JIS character set, black,
// left-justified, one line.
inline constexpr const char* kFontFamily = "Arial";
inline constexpr int kFontCharset = 128;

// The project and its one data view.
inline constexpr const char* kProjectName = "RaveProject";
inline constexpr const char* kFooterParameter = "k1";
inline constexpr const char* kDataView = "DataView1";
inline constexpr const char* kPictureFields[2] = {"chart1", "chart2"};

// The engine's fixed settings: the titles and texts of its own windows.
inline constexpr const char* kOutputOptionsTitle = "出力オプション";
inline constexpr const char* kStatusTitle = "Report Status";
inline constexpr const char* kPreviewTitle = "レポートプレビュー";
inline constexpr const char* kGeneratingStatus = "Generating page %p";  // %p: page number
inline constexpr const char* kPrintingStatus = "Printing page %p";
inline constexpr const char* kPrinterJobTitle = "ReportPrinter Report";
inline constexpr int kPreviewZoomPercent = 70;
inline constexpr int kPrinterScalePercent = 100;

// The three reports in template order.
const std::vector<TemplateReport>& Reports();
// The report whose name equals `name` without regard to letter case ("reportn"
// finds Reportn), or nullptr.
const TemplateReport* FindReport(std::string_view name);

}  // namespace fundolo::report
