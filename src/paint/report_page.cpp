#include "paint/report_page.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "paint/drawing_painter.h"
#include "paint/fonts.h"
#include "report/pdf_date.h"
#include "sheet/clock.h"

namespace fundolo::paint {

namespace {

constexpr const char* kJapaneseFamily = "IPAPGothic";
// Figures are stored at the size of their images unless the drawing names one.
constexpr int kFigureWidth = 150, kFigureHeight = 130;
// A figure is enlarged by whole pixels before it is placed, so that no viewer
// smooths the picture into a blur.
constexpr int kFigureEnlarge = 4;

// Code 9 takes the named A4 size and ignores the stored millimetres. Other codes become a custom
// size, and ExactMatch keeps Qt from swapping it for a standard size close to it.
QPageSize PageSizeOf(const report::PageSetup& s) {
  if (s.paperCode == 9) return QPageSize(QPageSize::A4);
  return QPageSize(QSizeF(s.widthMm, s.heightMm), QPageSize::Millimeter, QString(),
                   QPageSize::ExactMatch);
}

// The first figure with a matching field wins. The result points into job.figures, so it must not
// outlive the job or a change to that vector.
const ReportFigure* FigureFor(const ReportJob& job, const char* field) {
  for (const ReportFigure& f : job.figures)
    if (f.field == field) return &f;
  return nullptr;
}

}  // namespace

void InstallReportFontSubstitution() {
  const QString family = QString::fromLatin1(report::kFontFamily);
  if (!QFont::substitutes(family).contains(QLatin1String(kJapaneseFamily)))
    QFont::insertSubstitution(family, QLatin1String(kJapaneseFamily));
}

QFont ReportFont(int points, bool underline) {
  InstallReportFontSubstitution();
  QFont f(QString::fromLatin1(report::kFontFamily));
  f.setPointSize(points);
  f.setUnderline(underline);
  f.setStyleStrategy(QFont::PreferOutline);
  return f;
}

QImage FigureImage(const ReportFigure& figure) {
  if (!figure.drawn) return QImage();
  Drawing d = figure.picture;
  // One missing dimension replaces both: a drawing of 200 x 0 becomes 150 x 130. With a size set
  // here, RenderDrawing does not fall back to the bounding box.
  if (d.width <= 0 || d.height <= 0) {
    d.width = kFigureWidth;
    d.height = kFigureHeight;
  }
  return RenderDrawing(d, FigureFont());
}

std::vector<std::string> WriteFigureFiles(const ReportJob& job) {
  std::vector<std::string> failed;
  for (const ReportFigure& f : job.figures) {
    if (!f.drawn) continue;  // an image without a picture writes no file
    if (!FigureImage(f).save(QString::fromStdString(f.file), "BMP")) failed.push_back(f.file);
  }
  return failed;
}

namespace {

// Where the warning of stale results stands: in the top margin, above the
// template's first line, at the left edge of its text.
constexpr double kStaleLineLeftMm = 20, kStaleLineTopMm = 6;

// The red "再計算が必要: ② ③" of a job whose results are stale, on every page.
void PaintStaleLine(QPainter& p, const ReportJob& job, double mmX, double mmY) {
  const QFont font = ReportFont(10, false);
  p.setFont(font);
  p.setPen(QColor(255, 0, 0));
  const QFontMetricsF fm(font, p.device());
  double top = kStaleLineTopMm * mmY;
  for (const std::string* line : {&job.staleLine, &job.loadMismatch}) {
    if (line->empty()) continue;
    p.drawText(QPointF(kStaleLineLeftMm * mmX, top + fm.ascent()), QString::fromStdString(*line));
    top += fm.height();
  }
}

// The page of the rules beside the calculation: its lines from the top left, in the
// report's font, and the report's footer at the foot.
void PaintRulesPage(QPainter& p, const ReportJob& job) {
  QPaintDevice* device = p.device();
  const double mmX = device->logicalDpiX() / 25.4, mmY = device->logicalDpiY() / 25.4;
  p.save();
  p.setPen(Qt::black);
  double top = 20;  // mm
  bool heading = true;
  for (const std::string& line : job.rules) {
    const QFont font = ReportFont(heading ? 11 : 9, heading);
    p.setFont(font);
    const QFontMetricsF fm(font, device);
    p.drawText(QPointF(20 * mmX, top * mmY + fm.ascent()), QString::fromStdString(line));
    top += heading ? 8 : 5.2;
    heading = false;
  }
  // The footer where the report's first page prints it.
  const std::string* footer = job.param(report::kFooterParameter);
  for (const report::TemplateItem& item : job.layout->pages.front().items) {
    if (!footer || item.kind != report::ItemKind::Parameter ||
        std::string_view(item.prints) != report::kFooterParameter)
      continue;
    const QFont font = ReportFont(item.points, item.underline);
    p.setFont(font);
    const QFontMetricsF fm(font, device);
    p.drawText(QPointF(item.left * mmX, item.top * mmY + fm.ascent()),
               QString::fromStdString(*footer));
  }
  PaintStaleLine(p, job, mmX, mmY);
  p.restore();
}

}  // namespace

void PaintReportPage(QPainter& p, const ReportJob& job, int page) {
  if (!job.layout || page < 0 || page >= job.pageCount()) return;
  if (page == job.templatePages()) return PaintRulesPage(p, job);
  QPaintDevice* device = p.device();
  const double mmX = device->logicalDpiX() / 25.4, mmY = device->logicalDpiY() / 25.4;
  p.save();
  p.setPen(Qt::black);
  for (const report::TemplateItem& item : job.layout->pages[page].items) {
    const QPointF at(item.left * mmX, item.top * mmY);
    if (item.kind == report::ItemKind::Picture) {
      const ReportFigure* figure = FigureFor(job, item.prints);
      const QImage image = figure ? FigureImage(*figure) : QImage();
      if (image.isNull()) continue;  // never drawn: the box stays empty
      const QRectF box(at, QSizeF(item.width * mmX, item.height * mmY));
      p.drawImage(box, image.scaled(image.size() * kFigureEnlarge, Qt::IgnoreAspectRatio,
                                    Qt::FastTransformation));
      continue;
    }
    const std::string* text = nullptr;
    std::string fixed;
    if (item.kind == report::ItemKind::FixedText) {
      fixed = item.prints;
      text = &fixed;
    } else {
      text = job.param(item.prints);
    }
    if (!text || text->empty()) continue;  // a parameter not set prints nothing
    const QFont font = ReportFont(item.points, item.underline);
    p.setFont(font);
    const QFontMetricsF fm(font, device);
    // One line from the item's top-left corner; the width does not cut it.
    p.drawText(QPointF(at.x(), at.y() + fm.ascent()), QString::fromStdString(*text));
  }
  PaintStaleLine(p, job, mmX, mmY);
  p.restore();
}

bool BeginPage(QPainter& p, QPagedPaintDevice& device, const QPageSize& size, bool first) {
  if (first) {
    // Size and margins come before begin(), which opens the first page with the layout in force at
    // that moment.
    device.setPageSize(size);
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    return p.begin(&device);
  }
  // The new size has to be set before newPage(), since it applies to the page opened next and not
  // to the current one.
  if (!(device.pageLayout().pageSize() == size)) device.setPageSize(size);
  if (!device.newPage()) {
    p.end();
    return false;
  }
  return true;
}

QImage BlankPage(double widthMm, double heightMm, int dpi) {
  // A4 at 150 dpi gives 1240 x 1754 pixels.
  QImage image(qRound(widthMm / 25.4 * dpi), qRound(heightMm / 25.4 * dpi), QImage::Format_RGB32);
  // PaintReportPage reads its scale back from this resolution; without it the items would be
  // placed at the default screen resolution.
  image.setDotsPerMeterX(qRound(dpi / 0.0254));
  image.setDotsPerMeterY(qRound(dpi / 0.0254));
  image.fill(Qt::white);
  return image;
}

bool PaintReport(QPagedPaintDevice& device, const std::vector<const ReportJob*>& jobs,
                 const std::function<void(int)>& onPage) {
  QPainter p;
  // Counts pages across all jobs, so only the very first page begins the painter, even when
  // earlier jobs were skipped for having no layout.
  int number = 0;
  for (const ReportJob* job : jobs) {
    if (!job || !job->layout) continue;
    for (int page = 0; page < job->pageCount(); ++page) {
      const QPageSize size = PageSizeOf(job->layout->setup);
      if (!BeginPage(p, device, size, number == 0)) return false;
      ++number;
      if (onPage) onPage(number);
      PaintReportPage(p, *job, page);
    }
  }
  // With no page the painter was never begun, so this is reported as a failure and WritePdf
  // discards the file.
  if (number == 0) return false;
  return p.end();
}

namespace {

// Why a PDF could not be written, in the words the program's file errors use (Qt's
// own texts are the system's English ones).
QString WriteFailureReason(const QString& path) {
  // The reason is found by looking at the path after the failure, the most specific cases first;
  // what they do not explain gets the general text at the end.
  const QFileInfo file(path);
  const QFileInfo folder(file.absolutePath());
  if (file.isDir()) return QStringLiteral("ファイルではなくフォルダーです");
  if (!folder.exists() || !folder.isDir()) return QStringLiteral("指定されたパスが見つかりません");
  if (!folder.isWritable() || (file.exists() && !file.isWritable()))
    return QStringLiteral("アクセスが拒否されました");
  return QStringLiteral("書き込みに失敗しました (ディスクの空き領域が足りない可能性があります)");
}

}  // namespace

bool WritePdf(const QString& path, const QString& title, const std::tm& created,
              const std::function<bool(QPdfWriter&)>& paint, QString* error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    if (error) *error = WriteFailureReason(path);
    return false;
  }
  // Painted in memory first: the writer stamps the moment it writes, the file
  // carries the program's clock instead.
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  bool painted;
  {
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setCreator(QString::fromUtf8(kPdfCreator));
    painted = paint(writer);
  }
  if (!painted) {
    file.cancelWriting();
    if (error) *error = QStringLiteral("印刷するページがありません");
    return false;
  }
  std::string bytes = buffer.data().toStdString();
  report::SetPdfCreationDate(bytes, PdfDate(created));
  if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
          static_cast<qint64>(bytes.size()) ||
      !file.commit()) {
    if (error) *error = WriteFailureReason(path);
    return false;
  }
  return true;
}

bool WriteReportPdf(const std::vector<const ReportJob*>& jobs, const QString& path, QString* error,
                    const QString& title) {
  return WritePdf(path, title.isEmpty() ? QString::fromUtf8(report::kPrinterJobTitle) : title,
                  jobs.empty() ? Clock::SystemNow() : jobs.front()->printedAt,
                  [&](QPdfWriter& writer) { return PaintReport(writer, jobs); }, error);
}

QImage RenderReportPage(const ReportJob& job, int page, int dpi) {
  // Without a layout PaintReportPage paints nothing, so the result is a blank A4 sheet.
  const report::PageSetup s = job.layout ? job.layout->setup : report::PageSetup{210.0, 297.0, 9};
  QImage image = BlankPage(s.widthMm, s.heightMm, dpi);
  QPainter p(&image);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  PaintReportPage(p, job, page);
  p.end();
  return image;
}

}  // namespace fundolo::paint
