#pragma once
// The desktop side of the print command: the output options "出力オプション",
// the preview "レポートプレビュー" with its own print button, the printer and the
// PDF file. The pages themselves are painted by paint/report_page.
#include <QDialog>
#include <QGroupBox>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "report/print_job.h"
#include "sheet/messages.h"

class QPrinter;
class QPrintPreviewWidget;
class QRadioButton;
class QLabel;

namespace fundolo::gui {

enum class ReportOutput { Preview, Printer, PdfFile };

// The group "出力先": プレビュー, プリンタ or PDF ファイル, one under or beside
// the other; preview is chosen at first.
class OutputChoice : public QGroupBox {
 public:
  OutputChoice(Qt::Orientation orientation, QWidget* parent);
  ReportOutput output() const;
  void setOutput(ReportOutput output);

 private:
  QRadioButton* preview_;
  QRadioButton* printer_;
  QRadioButton* pdf_;
};

// Where the report goes; preview is chosen at first.
class OutputOptionsDialog : public QDialog {
  Q_OBJECT
 public:
  explicit OutputOptionsDialog(QWidget* parent = nullptr);
  ReportOutput output() const { return choice_->output(); }
  void setOutput(ReportOutput output) { choice_->setOutput(output); }

 private:
  OutputChoice* choice_;
};

// Pages at 70 %, with buttons to turn the pages, zoom, print and close: the
// report's preview and the calculation document's. `paint` paints every page on
// the printer it is given, `print` is the print button (with the dialog as the
// parent of what it shows).
class PagePreviewDialog : public QDialog {
  Q_OBJECT
 public:
  PagePreviewDialog(std::function<void(QPrinter*)> paint, std::function<void(QWidget*)> print,
                    QWidget* parent = nullptr);
  ~PagePreviewDialog() override;
  QPrintPreviewWidget* view() const { return view_; }
  // "2 / 6": the page shown and the number of pages.
  QString pageText() const;

 private:
  void pageShown();

  std::unique_ptr<QPrinter> printer_;
  QPrintPreviewWidget* view_;
  QLabel* page_;
};

// The report's pages, its print button printing them as the print command does.
class ReportPreviewDialog : public PagePreviewDialog {
  Q_OBJECT
 public:
  ReportPreviewDialog(const ReportJob& job, MessageSink& messages, QWidget* parent = nullptr);
};

// A printer set up as the report engine set it: high resolution, the whole
// sheet of paper as the page (positions are from the paper's corner, scale
// 100 %), and the job title "ReportPrinter Report".
std::unique_ptr<QPrinter> ReportPrinter();

// Asks for a printer and prints the job there, with the status window. Failures
// show an error box through `messages`.
void PrintReport(QWidget* parent, const ReportJob& job, MessageSink& messages);

// What a PDF file of the report is called: the name the save dialog proposes
// (the data file's name with ".pdf"; "計算書.pdf" without a data file) and the
// document title the file carries (the sheet's title, else the file's name).
struct PdfNaming {
  QString proposedPath;
  QString title;
};
// The naming for the shown sheet: `dataFile` is the current file name (a
// placeholder "*.nuk" / "*.bek" when there is none), `sheetTitle` its title field.
PdfNaming PdfNamingFor(const std::string& dataFile, const std::string& sheetTitle);

// Asks for a file name and writes the job as a PDF file.
void SaveReportPdf(QWidget* parent, const ReportJob& job, MessageSink& messages,
                   const PdfNaming& naming = {});

// The whole desktop part of the print command: writes the figure files (a file
// that cannot be written does not stop the report), offers the output options,
// then previews, prints or writes the PDF file. Cancelling produces nothing.
void RunReport(QWidget* parent, const ReportJob& job, MessageSink& messages,
               const PdfNaming& naming = {});

}  // namespace fundolo::gui
