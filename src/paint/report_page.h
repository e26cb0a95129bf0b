#pragma once
// The printed report on paper: the pages of a ReportJob painted at the template's
// millimetre positions, written to PDF, and the figure files of the print command.
// Needs a QGuiApplication (fonts).
#include <QFont>
#include <QImage>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QPdfWriter;

#include "report/print_job.h"

class QPainter;
class QPagedPaintDevice;
class QPageSize;

namespace fundolo::paint {

// The template's "Arial" with the Shift-JIS character set: mapped onto
// IPAPGothic, which has the Japanese characters; safe to call more than once.
void InstallReportFontSubstitution();
// The font of a text item at 10 or 11 pt.
QFont ReportFont(int points, bool underline);

// A figure as its picture file holds it: the drawing at its own size (150 x 130
// unless the drawing says otherwise). Null for a figure never drawn.
QImage FigureImage(const ReportFigure& figure);

// Writes zu1.bmp and zu2.bmp for the figures that hold a picture. A file that
// cannot be written does not stop the report; its path is returned.
std::vector<std::string> WriteFigureFiles(const ReportJob& job);

// Paints page `page` (from 0) of the job. The painter's device is one sheet of
// paper whose origin is the top-left corner of the paper (a printer in full-page
// mode, a PDF writer without margins, an image of the page).
void PaintReportPage(QPainter& p, const ReportJob& job, int page);

// Paints every page of the jobs in turn onto a paged device that is not yet
// painted on (a printer or a PDF writer), setting each report's page size.
// `onPage` is told each page number (from 1) before it is painted. False when the
// device cannot be painted on.
bool PaintReport(QPagedPaintDevice& device, const std::vector<const ReportJob*>& jobs,
                 const std::function<void(int)>& onPage = {});

// Begins a page of a paged device painted page by page: the first (`first`)
// begins the painter on the device, a later one turns to a new page; each page
// takes `size`, without margins. False, with the painter ended, when the device
// cannot be painted on.
bool BeginPage(QPainter& p, QPagedPaintDevice& device, const QPageSize& size, bool first);

// A white sheet of paper of the size in millimetres, as an image at `dpi` dots per inch.
QImage BlankPage(double widthMm, double heightMm, int dpi);

// The program as the PDF files it writes name their creator.
inline constexpr const char* kPdfCreator = "Fundolo ver0.7l";

// Writes a PDF file whose pages `paint` draws, replaced only when the whole file is
// written; its title is `title`, its creator the program and its creation date
// `created` (local time). False, with the reason in Japanese in `error`, when the
// file cannot be written or nothing was painted.
bool WritePdf(const QString& path, const QString& title, const std::tm& created,
              const std::function<bool(QPdfWriter&)>& paint, QString* error);

// The jobs as one PDF file, replaced only when the whole file is written; the
// file's title is `title` (the printer job's title when empty), its creator the
// program and its date that of the first job's footer. False, with the reason in
// `error`, when it cannot be written.
bool WriteReportPdf(const std::vector<const ReportJob*>& jobs, const QString& path,
                    QString* error = nullptr, const QString& title = {});

// One page as an image at `dpi` dots per inch, white paper.
QImage RenderReportPage(const ReportJob& job, int page, int dpi = 150);

}  // namespace fundolo::paint
