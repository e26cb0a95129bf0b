/*
 * Lays the document out as a list of pages and paints any one of them, for a PDF, another paged
 * device or an image. LayOutBook measures the summary rows, spreads them over pages and gives each
 * file its first page number; PaintBookPage then looks a page up in that layout and calls the
 * painter of its kind. The layout holds indexes into the book's files, so both must belong
 * together and the book must not change in between. Positions are in millimetres and are turned
 * into device units only when something is drawn.
 */
#include "book/book_pages.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>

#include "checks/headless.h"
#include "paint/report_page.h"
#include "paint/sws_plot.h"

namespace fundolo::book {

namespace {

constexpr double kPageWidth = 210.0, kPageHeight = 297.0;
// Fonts are measured at the PDF writer's resolution, so that a text wrapped when
// the pages are laid out is wrapped the same when they are painted.
constexpr int kMeasureDpi = 1200;

// The summary table: columns in mm from the left margin.
constexpr double kTableLeft = 12.0;
constexpr double kTableTop = 24.0;      // the header row's top
// From 24 to 278 mm there are 254 mm for the header and the rows of one summary page.
constexpr double kTableBottom = 278.0;  // no row goes below this
constexpr double kTablePoints = 7.5;
constexpr double kCellPad = 1.0;  // above and below the lines of a row, left of a text

// The order is that of the printed columns. The text of an unreadable file spans kSheet to kRules,
// so these must stay next to each other, and kColumns, the count, must stay last.
enum Column {
  kNo, kFile, kSheet, kTitle, kCheck, kVerdict, kRatio, kLargest, kRules, kPage, kColumns
};
// The widths add up to 194 mm, so the table ends at 206 mm on a page of 210 mm. Widening one
// column means narrowing another.
constexpr double kColumnWidth[kColumns] = {8, 32, 15, 31, 32, 18, 13, 21, 14, 10};
const char* const kColumnTitle[kColumns] = {"No.",    "ファイル",   "種別",     "表題",
                                            "検定項目", "判定",     "検定比",   "最大検定比",
                                            "仕様規定", "頁"};

// The load take-off: columns and row height in mm.
constexpr double kLoadLeft = 17.5;
constexpr double kLoadTop = 44.0;
constexpr double kLoadRow = 6.0;
// 175 mm in all, which with kLoadLeft leaves 17.5 mm on both sides of the page.
constexpr double kLoadWidth[4] = {70, 35, 35, 35};
const char* const kLoadTitle[4] = {"位置", "単位重量(kN/㎡)", "負担面積(㎡)", kLoadProductTitle};

QString U(const std::string& s) { return QString::fromStdString(s); }
QString U(const char* s) { return QString::fromUtf8(s); }

QFont Font(double points, bool bold = false) {
  QFont f = paint::ReportFont(10, false);
  // The point size is set again here because the tables need fractions such as 7.5.
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

const QPaintDevice& MeasureDevice() {
  // One pixel is enough, since only the resolution matters for measuring: 1200 dpi is 47244 dots
  // per metre. The image is made once and shared by all later measurements.
  static const QImage device = [] {
    QImage image(1, 1, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(kMeasureDpi / 0.0254));
    image.setDotsPerMeterY(qRound(kMeasureDpi / 0.0254));
    return image;
  }();
  return device;
}

double TextWidthMm(const QString& text, const QFont& font) {
  const QFontMetricsF fm(font, const_cast<QPaintDevice*>(&MeasureDevice()));
  // Device units to mm: an advance of 600 at 1200 dpi is half an inch, 12.7 mm.
  return fm.horizontalAdvance(text) / kMeasureDpi * 25.4;
}

double LineHeightMm(const QFont& font) {
  const QFontMetricsF fm(font, const_cast<QPaintDevice*>(&MeasureDevice()));
  // Line spacing includes the leading, so this is the step from one line to the next and not the
  // height of the letters.
  return fm.lineSpacing() / kMeasureDpi * 25.4;
}

// The text broken into lines no wider than `width` mm, between characters.
QStringList Wrap(const QString& text, double width, const QFont& font) {
  QStringList lines;
  QString line;
  for (qsizetype i = 0; i < text.size();) {
    // A character outside the basic plane takes two UTF-16 units, which must stay on the same
    // line.
    const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString next = line + text.mid(i, n);
    // The test for an empty line lets a single character wider than the column stand alone instead
    // of putting a blank line before it.
    if (!line.isEmpty() && TextWidthMm(next, font) > width) {
      lines << line;
      line = text.mid(i, n);
    } else {
      line = next;
    }
    i += n;
  }
  // An empty text still gives one empty line, so callers that want no line must not pass it.
  if (!line.isEmpty() || lines.isEmpty()) lines << line;
  return lines;
}

// Text paints Good in blue, Bad in red and Normal in black.
enum class Tone { Normal, Good, Bad };

struct Line {
  QString text;
  Tone tone = Tone::Normal;
};

// What one file's row shows, column by column, line by line.
struct Row {
  // The check, verdict and ratio columns are filled in step, so the same line index in the three
  // belongs to the same check.
  std::vector<Line> cells[kColumns];
  // An unreadable file: one text across the columns from the sheet to the rules.
  std::vector<Line> across;
  // The column with the most lines sets the height of the row, and a row never has fewer than one.
  int lines() const {
    std::size_t n = across.size();
    for (const auto& c : cells) n = std::max(n, c.size());
    return static_cast<int>(std::max<std::size_t>(n, 1));
  }
};

Tone ToneOf(const CheckResult& c) { return c.ok() ? Tone::Good : Tone::Bad; }

void Put(std::vector<Line>& cell, const QString& text, Column column, Tone tone = Tone::Normal) {
  const QFont font = Font(kTablePoints);
  // Lines are added below those already in the cell. The width is the column's less the padding on
  // both sides, 30 mm for the file name.
  for (const QString& l : Wrap(text, kColumnWidth[column] - 2 * kCellPad, font))
    cell.push_back({l, tone});
}

// Called once for the layout, with page 0, and again for painting, with the real page. Only the
// page cell differs between the two, so the height measured first holds as long as the page number
// needs no more lines than the rest of the row.
Row RowOf(const BookFile& f, int number, int firstPage) {
  Row r;
  Put(r.cells[kNo], QString::number(number), kNo);
  Put(r.cells[kFile], U(f.name), kFile);
  if (f.unreadable) {
    const QFont font = Font(kTablePoints);
    // The spanned columns share one pair of paddings, so it is taken off once: 144 − 2 = 142 mm.
    double width = -2 * kCellPad;
    for (int c = kSheet; c <= kRules; ++c) width += kColumnWidth[c];
    for (const QString& l : Wrap(U("読み込めません: " + *f.unreadable), width, font))
      r.across.push_back({l, Tone::Bad});
    Put(r.cells[kPage], QStringLiteral("-"), kPage);
    return r;
  }
  Put(r.cells[kSheet], U(SheetName(f.sheet)), kSheet);
  // An empty title would put a blank line above the recalculation mark.
  if (!f.title.empty()) Put(r.cells[kTitle], U(f.title), kTitle);
  if (f.needsRecalculation) {
    Put(r.cells[kTitle], U(kNeedsRecalculation), kTitle, Tone::Bad);
    if (!f.recalculationNote.empty())
      Put(r.cells[kTitle], U(f.recalculationNote), kTitle, Tone::Bad);
  }
  for (const CheckResult& c : f.checks) {
    // One line per check: a long name is cut rather than wrapped, so that its
    // verdict and ratio stay on its line.
    QString name = U(c.name);
    const QFont font = Font(kTablePoints);
    // Characters are cut from the end until the name fits into 30 mm. One is kept in any case,
    // which also ends the loop.
    while (name.size() > 1 && TextWidthMm(name, font) > kColumnWidth[kCheck] - 2 * kCellPad)
      name.chop(1);
    r.cells[kCheck].push_back({name});
    // Verdict and ratio are added without wrapping, because a second line in either would shift
    // all later checks against their names.
    r.cells[kVerdict].push_back({U(c.verdict), ToneOf(c)});
    r.cells[kRatio].push_back({U(FormatRatio(c)), ToneOf(c)});
  }
  // The largest ratio comes first, in the colour of its own check, and the name of that check is
  // wrapped below it.
  if (const CheckResult* big = f.largest()) {
    r.cells[kLargest].push_back({U(FormatRatio(*big)), ToneOf(*big)});
    Put(r.cells[kLargest], U(big->name), kLargest);
  } else {
    Put(r.cells[kLargest], QStringLiteral("-"), kLargest);
  }
  // The rules beside the calculation, counted; their rows follow the file's report.
  int failing = 0, toConfirm = 0;
  // A rule to be confirmed is taken out before ok() is asked, so it is not counted as failing. One
  // failing rule and two to confirm give 不適合 1 above 確認 2.
  for (const CheckResult& c : f.rules) {
    if (c.toConfirm())
      ++toConfirm;
    else if (!c.ok())
      ++failing;
  }
  if (failing) Put(r.cells[kRules], QStringLiteral("不適合 %1").arg(failing), kRules, Tone::Bad);
  if (toConfirm) Put(r.cells[kRules], QStringLiteral("確認 %1").arg(toConfirm), kRules);
  // 適合 needs at least one rule; a file without rules leaves the cell blank.
  if (!failing && !toConfirm && !f.rules.empty())
    Put(r.cells[kRules], QStringLiteral("適合"), kRules, Tone::Good);
  // Page 0 stands for no page of its own and prints as a dash.
  Put(r.cells[kPage], firstPage ? QString::number(firstPage) : QStringLiteral("-"), kPage);
  return r;
}

double RowHeight(const Row& r) {
  // Every line counts with the height of the normal font, the same step that PaintSummary uses.
  // The two must change together, or text would run over the rules.
  return r.lines() * LineHeightMm(Font(kTablePoints)) + 2 * kCellPad;
}

// Measured in bold, as the column titles are painted.
double HeaderHeight() { return LineHeightMm(Font(kTablePoints, true)) + 2 * kCellPad; }

int LoadPagesOf(const BookFile& f) {
  if (!f.loads) return 0;
  const int rows = static_cast<int>(f.loads->rows.size()) + 1;  // the total's row too
  // Rounded up to whole pages. A take-off that exactly fills kLoadRowsPerPage gets one more page
  // for its total.
  return std::max(1, (rows + kLoadRowsPerPage - 1) / kLoadRowsPerPage);
}

// The painter's device in mm.
struct Mm {
  double x, y;
  // Both directions have their own scale, since a device may differ in them. At 1200 dpi one mm is
  // about 47.2 units.
  explicit Mm(const QPaintDevice* d) : x(d->logicalDpiX() / 25.4), y(d->logicalDpiY() / 25.4) {}
  QPointF at(double left, double top) const { return {left * x, top * y}; }
  QRectF box(double left, double top, double w, double h) const {
    return {left * x, top * y, w * x, h * y};
  }
};

// A text whose top-left corner is at (left, top) mm.
void Text(QPainter& p, const Mm& mm, double left, double top, const QString& text,
          const QFont& font, Tone tone = Tone::Normal) {
  p.setFont(font);
  p.setPen(tone == Tone::Good  ? QColor(0, 0, 255)
           : tone == Tone::Bad ? QColor(255, 0, 0)
                               : Qt::black);
  const QFontMetricsF fm(font, p.device());
  const QPointF at = mm.at(left, top);
  // drawText expects the baseline, so the ascent is added to reach it from the top edge.
  p.drawText(QPointF(at.x(), at.y() + fm.ascent()), text);
}

void Centred(QPainter& p, const Mm& mm, double top, const QString& text, const QFont& font) {
  // A text 60 mm wide starts at (210 − 60) / 2 = 75 mm.
  Text(p, mm, (kPageWidth - TextWidthMm(text, font)) / 2, top, text, font);
}

void Rule(QPainter& p, const Mm& mm, double x1, double y1, double x2, double y2) {
  // The pen width is scaled as well, so that a rule is 0.2 mm thick at any resolution. This
  // replaces the painter's pen, which Text sets anew for each text.
  p.setPen(QPen(Qt::black, 0.2 * mm.x));
  p.drawLine(mm.at(x1, y1), mm.at(x2, y2));
}

void PaintCover(QPainter& p, const Mm& mm, const Book& book) {
  Centred(p, mm, 95, U(book.shownTitle()), Font(22, true));
  const QFont font = Font(12);
  // The fifth line starts at 112 + 4 × 7 = 140 mm, just above the date at 150; further lines are
  // not printed.
  for (std::size_t i = 0; i < book.coverLines.size() && i < 5; ++i)
    Centred(p, mm, 112 + 7.0 * static_cast<double>(i), U(book.coverLines[i]), font);
  Centred(p, mm, 150, U("作成日　" + DateText(book.date)), font);
  Centred(p, mm, 160, U(kProgramName), font);
  Centred(p, mm, 170, U("ファイル数　" + std::to_string(book.files.size()) + " 件"), font);
}

void PaintSummary(QPainter& p, const Mm& mm, const Book& book, const BookLayout& layout,
                  int index) {
  const QString heading = index == 0 ? U("一覧表") : U("一覧表（続き）");
  Text(p, mm, kTableLeft, 12, heading + U("　") + U(book.shownTitle()), Font(12, true));
  const double right = kTableLeft + [] {
    double w = 0;
    for (double c : kColumnWidth) w += c;
    return w;
  }();
  const QFont font = Font(kTablePoints), bold = Font(kTablePoints, true);
  const double lineHeight = LineHeightMm(font);

  double top = kTableTop;
  const double header = HeaderHeight();
  // The grey band is filled first, because it would cover titles and rules painted before it.
  p.fillRect(mm.box(kTableLeft, top, right - kTableLeft, header), QColor(230, 230, 230));
  double x = kTableLeft;
  for (int c = 0; c < kColumns; ++c) {
    Text(p, mm, x + kCellPad, top + kCellPad, U(kColumnTitle[c]), bold);
    x += kColumnWidth[c];
  }
  Rule(p, mm, kTableLeft, top, right, top);
  top += header;
  Rule(p, mm, kTableLeft, top, right, top);

  // The layout has already chosen the rows of this page, so nothing is checked against the bottom
  // here. The number is the file's place in the book and runs on over the pages.
  for (int i : layout.summaryRows[index]) {
    const Row row = RowOf(book.files[i], i + 1, layout.firstPage[i]);
    const double height = RowHeight(row);
    x = kTableLeft;
    for (int c = 0; c < kColumns; ++c) {
      // For an unreadable file the spanning text is drawn once, from the sheet column. The other
      // columns of the span have no lines, so nothing is painted over it.
      const bool spanned = !row.across.empty() && c >= kSheet && c <= kRules;
      const std::vector<Line>& lines = spanned && c == kSheet ? row.across : row.cells[c];
      for (std::size_t l = 0; l < lines.size(); ++l)
        Text(p, mm, x + kCellPad, top + kCellPad + l * lineHeight, lines[l].text, font,
             lines[l].tone);
      x += kColumnWidth[c];
    }
    top += height;
    Rule(p, mm, kTableLeft, top, right, top);
  }
  // The column rules, from the header down to the last row.
  x = kTableLeft;
  // One rule more than there are columns, for the right edge; the last pass must not read a width
  // beyond the array.
  for (int c = 0; c <= kColumns; ++c) {
    Rule(p, mm, x, kTableTop, x, top);
    if (c < kColumns) x += kColumnWidth[c];
  }
}

void PaintLoads(QPainter& p, const Mm& mm, const BookFile& f, int index) {
  Text(p, mm, kLoadLeft, 18, index == 0 ? U("荷重拾い") : U("荷重拾い（続き）"), Font(14, true));
  std::string about = f.name + "　" + SheetName(f.sheet);
  if (!f.title.empty()) about += "　" + f.title;
  Text(p, mm, kLoadLeft, 30, U(about), Font(10));

  const QFont font = Font(10), bold = Font(10, true);
  const double right = kLoadLeft + kLoadWidth[0] + kLoadWidth[1] + kLoadWidth[2] + kLoadWidth[3];
  double top = kLoadTop;
  p.fillRect(mm.box(kLoadLeft, top, right - kLoadLeft, kLoadRow), QColor(230, 230, 230));
  auto cells = [&](const QString(&texts)[4], const QFont& f, double y) {
    double x = kLoadLeft;
    for (int c = 0; c < 4; ++c) {
      // The position is set from the left, the three number columns from the right: a number 10 mm
      // wide in a 35 mm column is inset by 35 − 1.5 − 10 = 23.5 mm.
      const double inset = c == 0 ? 1.5 : kLoadWidth[c] - 1.5 - TextWidthMm(texts[c], f);
      Text(p, mm, x + inset, y + 1.2, texts[c], f);
      x += kLoadWidth[c];
    }
  };
  {
    const QString titles[4] = {U(kLoadTitle[0]), U(kLoadTitle[1]), U(kLoadTitle[2]),
                               U(kLoadTitle[3])};
    double x = kLoadLeft;
    for (int c = 0; c < 4; ++c) {
      // Titles are set from the left in all four columns, which is why they do not go through
      // cells.
      Text(p, mm, x + 1.5, top + 1.2, titles[c], bold);
      x += kLoadWidth[c];
    }
  }
  Rule(p, mm, kLoadLeft, top, right, top);
  top += kLoadRow;
  Rule(p, mm, kLoadLeft, top, right, top);
  const auto& rows = f.loads->rows;
  const std::size_t first = static_cast<std::size_t>(index) * kLoadRowsPerPage;
  // The total counts as the row after the last one, hence the + 1. The last page stops there, the
  // others after a full page of rows.
  const std::size_t end = std::min(rows.size() + 1, first + kLoadRowsPerPage);
  for (std::size_t r = first; r < end; ++r) {
    if (r < rows.size()) {
      const QString texts[4] = {U(rows[r].position), U(rows[r].unitWeight), U(rows[r].area),
                                U(rows[r].product)};
      cells(texts, font, top);
    } else {
      // A take-off without a total shows a question mark, and the line for W below the table is
      // then left out.
      const QString texts[4] = {U("合計"), QString(), QString(),
                                f.loads->total.empty() ? U("?") : U(f.loads->total)};
      // Together with the rule above it this makes a double line over the total.
      Rule(p, mm, kLoadLeft, top + 0.4, right, top + 0.4);
      cells(texts, bold, top);
    }
    top += kLoadRow;
    Rule(p, mm, kLoadLeft, top, right, top);
  }
  double x = kLoadLeft;
  for (int c = 0; c <= 4; ++c) {
    Rule(p, mm, x, kLoadTop, x, top);
    if (c < 4) x += kLoadWidth[c];
  }
  // Only the page that carries the total reaches this end, so W is not repeated on the pages
  // before.
  if (end == rows.size() + 1 && !f.loads->total.empty())
    Text(p, mm, kLoadLeft, top + 4, U("W = " + f.loads->total + " kN"), font);
  // A take-off that is not the file's W says so, in red, under its total.
  if (end == rows.size() + 1 && f.job && !f.job->loadMismatch.empty())
    Text(p, mm, kLoadLeft, top + 10, U(f.job->loadMismatch), font, Tone::Bad);
}

void PaintSurvey(QPainter& p, const Mm& mm, const BookFile& f) {
  // The survey must be present; LayOutBook adds this page only for files that have one.
  const BookSurvey& s = *f.survey;
  Text(p, mm, kLoadLeft, 18, U("地盤調査 (SWS)"), Font(14, true));
  std::string about = f.name + "　" + SheetName(f.sheet);
  if (!f.title.empty()) about += "　" + f.title;
  Text(p, mm, kLoadLeft, 30, U(about), Font(10));
  const QFont font = Font(9.5), bold = Font(9.5, true);
  const double width = kPageWidth - 2 * kLoadLeft;
  double top = 38;
  // Each call moves top down by the lines it wrapped into, so what follows always starts below.
  // Inside, f is the font and not the file.
  const auto line = [&](const std::string& text, const QFont& f, Tone tone = Tone::Normal) {
    for (const QString& l : Wrap(U(text), width, f)) {
      Text(p, mm, kLoadLeft, top, l, f, tone);
      top += LineHeightMm(f);
    }
  };
  // With an error there is no result to show, so the page ends after the message.
  if (!s.error.empty()) {
    line(s.error, font, Tone::Bad);
    return;
  }
  const SwsResult& r = s.result;
  line("スクリューウエイト貫入試験 (JIS A 1221) による地盤の長期許容応力度", font);
  line("qa = 30 + 0.6 × N̄sw (kN/㎡)　" + std::string(kSwsSource), font);
  // The design ground level is mentioned only when it differs from the surveyed ground.
  line("基礎底面: 調査地盤面から " + FormatSwsDepth(r.baseDepth) + " m 下 (Df = " + s.df + " cm" +
           (s.ground.groundLevel != 0 ? "、設計GL +" + FormatNumber(s.ground.groundLevel) + " m"
                                      : "") +
           ")。N̄sw は基礎底面下 2 m の Nsw (150 を超えるときは 150) の平均",
       font);
  top += 1.5;
  for (const SwsPointResult& pt : r.points) {
    line("地点 " + pt.name + ": " + SwsPointSummary(pt), font);
    if (const std::string note = SwsCoverageNote(pt, r.baseDepth); !note.empty())
      line("　" + note, font);
    for (const SwsWarning& w : pt.warnings) line("　" + SwsWarningText(w), font, Tone::Bad);
  }
  top += 1.5;
  line(SwsGoverningText(r), bold);
  if (r.settlementToExamine) line("沈下の検討はこのプログラムでは行っていません", font, Tone::Bad);
  top += 3;
  const double bottom = kTableBottom;
  // The plot takes what the text has left of the page, and is dropped when that is 40 mm or less:
  // text down to 240 leaves 38 mm and no plot.
  if (bottom - top > 40)
    paint::PaintSwsPlot(p, mm.box(kLoadLeft, top, width, bottom - top), s.ground.points, r,
                        Font(8));
}

QPageSize SizeOf(const BookLayout& layout, const Book& book, int page) {
  const BookPage& bp = layout.pages[page];
  if (bp.kind == PageKind::Report) {
    // Report pages exist only for files with a job and a layout, so both can be followed without a
    // test.
    const report::PageSetup& s = book.files[bp.file].job->layout->setup;
    // A report keeps its own paper, and code 9 goes on to the A4 of all other pages. ExactMatch
    // stops Qt from replacing the size by a standard one close to it.
    if (s.paperCode != 9)
      return QPageSize(QSizeF(s.widthMm, s.heightMm), QPageSize::Millimeter, QString(),
                       QPageSize::ExactMatch);
  }
  return QPageSize(QPageSize::A4);
}

}  // namespace

QString PageNumberText(int page, int count) {
  return QStringLiteral("%1 / %2").arg(page).arg(count);
}

BookLayout LayOutBook(const Book& book) {
  BookLayout layout;
  layout.pages.push_back({PageKind::Cover});
  // The summary: rows while they fit, then a new page with the header again.
  const double room = kTableBottom - kTableTop - HeaderHeight();
  // The first list is there before any row, so a book without files still gets a summary page with
  // its header.
  layout.summaryRows.emplace_back();
  double used = 0;
  for (int i = 0; i < static_cast<int>(book.files.size()); ++i) {
    const double h = RowHeight(RowOf(book.files[i], i + 1, 0));
    // A row taller than the whole page is placed on an empty one; without the test of used, a
    // blank summary page would come before it.
    if (used > 0 && used + h > room) {
      layout.summaryRows.emplace_back();
      used = 0;
    }
    layout.summaryRows.back().push_back(i);
    used += h;
  }
  // The summary pages are added before the reports, because their number decides where the first
  // report starts.
  for (int s = 0; s < static_cast<int>(layout.summaryRows.size()); ++s)
    layout.pages.push_back({PageKind::Summary, -1, s});
  layout.firstPage.assign(book.files.size(), 0);
  for (int i = 0; i < static_cast<int>(book.files.size()); ++i) {
    const BookFile& f = book.files[i];
    // Such a file has its summary row only. Without a report, its loads and survey get no pages
    // either, and its first page stays 0.
    if (f.unreadable || !f.job || !f.job->layout) continue;
    // Numbers start at 1: after the cover and one summary page, the first report is on page 3.
    layout.firstPage[i] = layout.pageCount() + 1;
    for (int page = 0; page < f.job->pageCount(); ++page)
      layout.pages.push_back({PageKind::Report, i, page});
    // A file's loads follow its report and the survey comes last, so that all its pages stay
    // together behind firstPage.
    for (int page = 0; page < LoadPagesOf(f); ++page)
      layout.pages.push_back({PageKind::Loads, i, page});
    if (f.survey) layout.pages.push_back({PageKind::Survey, i, 0});
  }
  return layout;
}

void PaintBookPage(QPainter& p, const Book& book, const BookLayout& layout, int page) {
  if (page < 0 || page >= layout.pageCount()) return;
  const BookPage& bp = layout.pages[page];
  const Mm mm(p.device());
  // The page painters leave their own font and pen behind; restore gives the caller's state back.
  p.save();
  switch (bp.kind) {
    case PageKind::Cover:
      PaintCover(p, mm, book);
      break;
    case PageKind::Summary:
      PaintSummary(p, mm, book, layout, bp.index);
      break;
    case PageKind::Report:
      paint::PaintReportPage(p, *book.files[bp.file].job, bp.index);
      break;
    case PageKind::Loads:
      PaintLoads(p, mm, book.files[bp.file], bp.index);
      break;
    case PageKind::Survey:
      PaintSurvey(p, mm, book.files[bp.file]);
      break;
  }
  // "n / N" in three pieces with clear gaps, so that a text extraction keeps the
  // blanks of the proportional font.
  const QFont font = Font(9);
  const QString parts[3] = {QString::number(page + 1), QStringLiteral("/"),
                            QString::number(layout.pageCount())};
  constexpr double kGap = 1.6;
  // The number is centred as a whole: two gaps of 1.6 mm plus the three widths.
  double width = 2 * kGap;
  for (const QString& part : parts) width += TextWidthMm(part, font);
  double x = (kPageWidth - width) / 2;
  for (const QString& part : parts) {
    Text(p, mm, x, kPageNumberTop, part, font);
    x += TextWidthMm(part, font) + kGap;
  }
  p.restore();
}

bool PaintBook(QPagedPaintDevice& device, const Book& book,
               const std::function<void(int)>& onPage) {
  const BookLayout layout = LayOutBook(book);
  QPainter p;
  for (int page = 0; page < layout.pageCount(); ++page) {
    const QPageSize size = SizeOf(layout, book, page);
    // The size is passed for each page because reports may differ in paper. The first page is
    // flagged, and a failure ends the run with the pages so far.
    if (!paint::BeginPage(p, device, size, page == 0)) return false;
    // Reported before the page is painted, counted from 1.
    if (onPage) onPage(page + 1);
    PaintBookPage(p, book, layout, page);
  }
  return p.end();
}

bool WriteBookPdf(const Book& book, const QString& path, QString* error) {
  return paint::WritePdf(path, U(book.shownTitle()), book.date,
                         [&](QPdfWriter& writer) { return PaintBook(writer, book); }, error);
}

QImage RenderBookPage(const Book& book, const BookLayout& layout, int page, int dpi) {
  QImage image = paint::BlankPage(kPageWidth, kPageHeight, dpi);
  QPainter p(&image);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  PaintBookPage(p, book, layout, page);
  // The painter must let go of the image before it is returned.
  p.end();
  return image;
}

}  // namespace fundolo::book
