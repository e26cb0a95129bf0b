#pragma once
// The pages of the calculation document: the cover, the summary table (一覧表)
// over as many pages as it needs with its header on each, each file's report
// pages as paint/report_page paints them, its load take-off ("荷重拾い"), its
// ground survey ("地盤調査 (SWS)", with the plot of paint/sws_plot.h), and the
// page number "n / N" in the bottom margin of every page, below every item of
// the report template. Needs a QGuiApplication (fonts).
#include <QImage>
#include <QString>
#include <functional>
#include <vector>

#include "book/book.h"

class QPainter;
class QPagedPaintDevice;

namespace fundolo::book {

enum class PageKind { Cover, Summary, Report, Loads, Survey };

struct BookPage {
  PageKind kind;
  int file = -1;  // Report, Loads: the file's index
  int index = 0;  // the page within its part: summary page, report page, loads page
};

struct BookLayout {
  std::vector<BookPage> pages;
  // Per file: the page (from 1) on which its report starts; 0 for none.
  std::vector<int> firstPage;
  // Per summary page: the files whose rows it holds.
  std::vector<std::vector<int>> summaryRows;
  int pageCount() const { return static_cast<int>(pages.size()); }
};

// Where every page goes.
BookLayout LayOutBook(const Book& book);

// The load rows that fit on one "荷重拾い" page.
inline constexpr int kLoadRowsPerPage = 36;
// The top of the page number, in mm from the top of the paper: below the
// template's lowest item (the footer at 273 mm).
inline constexpr double kPageNumberTop = 284.0;

// "n / N".
QString PageNumberText(int page, int count);

// Paints page `page` (from 0) onto a painter whose device is one sheet of paper
// with its origin in the top-left corner.
void PaintBookPage(QPainter& p, const Book& book, const BookLayout& layout, int page);

// Every page onto a paged device not yet painted on (a printer or a PDF writer);
// `onPage` is told each page number (from 1) first. False when it cannot paint.
bool PaintBook(QPagedPaintDevice& device, const Book& book,
               const std::function<void(int)>& onPage = {});

// The document as one PDF file, replaced only when the whole file is written; its
// title is the document's, its creator the program, its date today. False, with
// the reason in `error`, when it cannot be written.
bool WriteBookPdf(const Book& book, const QString& path, QString* error = nullptr);

// One page as an image at `dpi` dots per inch, white paper.
QImage RenderBookPage(const Book& book, const BookLayout& layout, int page, int dpi = 100);

}  // namespace fundolo::book
