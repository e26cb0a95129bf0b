/*
 * Brings a report job to the preview, the printer or a PDF file. RunReport is the way in: it
 * writes the figure files, asks for the output and hands the job to ReportPreviewDialog,
 * PrintReport or SaveReportPdf. The painting itself is left to the paint functions, and the
 * preview and the printer both start from ReportPrinter(), so they share the same page setup. The
 * preview's print button goes through PrintReport too. The job is passed by reference throughout
 * and must outlive the dialogs.
 */
#include "app/report_dialogs.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "paint/report_page.h"

namespace fundolo::gui {

namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// The engine's status text with the page number in place of %p.
QString Status(const char* pattern, int page) {
  return Text(pattern).replace(QStringLiteral("%p"), QString::number(page));
}

// The full stop is added here, so callers pass their text without one.
void Fail(MessageSink& messages, const QString& text) {
  messages.show(Message{(text + QLatin1Char('.')).toStdString(), MessageIcon::Error, ""});
}

// "Report Status": appears only when producing the pages takes a while.
class ReportStatus {
 public:
  ReportStatus(QWidget* parent, int pages) : dialog_(QString(), QString(), 0, pages, parent) {
    dialog_.setWindowTitle(Text(report::kStatusTitle));
    // Without a cancel button the user can't stop the printing from this window.
    dialog_.setCancelButton(nullptr);
    dialog_.setWindowModality(Qt::WindowModal);
  }
  void page(const char* pattern, int number) {
    dialog_.setLabelText(Status(pattern, number));
    // The value counts the pages finished before this one: for page 6 of 6 it is 5. It therefore
    // stays below the maximum, at which QProgressDialog would reset and hide itself; the window
    // goes when this object is destroyed.
    dialog_.setValue(number - 1);
    // The painting holds the GUI thread, so events are handled here to let the window redraw
    // between pages.
    QCoreApplication::processEvents();
  }

 private:
  QProgressDialog dialog_;
};

}  // namespace

OutputChoice::OutputChoice(Qt::Orientation orientation, QWidget* parent)
    : QGroupBox(Text("出力先"), parent) {
  preview_ = new QRadioButton(Text("プレビュー"), this);
  printer_ = new QRadioButton(Text("プリンタ"), this);
  pdf_ = new QRadioButton(Text("PDF ファイル"), this);
  auto* group = new QButtonGroup(this);
  // The cast gives both branches a common type; QVBoxLayout* and QHBoxLayout* have none that the
  // conditional could pick by itself.
  QBoxLayout* inner = orientation == Qt::Vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(this))
                                                  : new QHBoxLayout(this);
  for (QRadioButton* b : {preview_, printer_, pdf_}) {
    group->addButton(b);
    inner->addWidget(b);
  }
  preview_->setChecked(true);
}

// Preview is the fallback when neither of the other two buttons is checked.
ReportOutput OutputChoice::output() const {
  if (printer_->isChecked()) return ReportOutput::Printer;
  if (pdf_->isChecked()) return ReportOutput::PdfFile;
  return ReportOutput::Preview;
}

void OutputChoice::setOutput(ReportOutput output) {
  (output == ReportOutput::Printer   ? printer_
   : output == ReportOutput::PdfFile ? pdf_
                                     : preview_)
      ->setChecked(true);
}

OutputOptionsDialog::OutputOptionsDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Text(report::kOutputOptionsTitle));
  choice_ = new OutputChoice(Qt::Vertical, this);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(choice_);
  layout->addWidget(buttons);
}

// Each call makes a new printer, so what the user picks in one print dialog reaches neither an
// open preview nor the next print.
std::unique_ptr<QPrinter> ReportPrinter() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setFullPage(true);
  printer->setDocName(Text(report::kPrinterJobTitle));
  printer->setPageOrientation(QPageLayout::Portrait);
  return printer;
}

PagePreviewDialog::PagePreviewDialog(std::function<void(QPrinter*)> paint,
                                     std::function<void(QWidget*)> print, QWidget* parent)
    : QDialog(parent), printer_(ReportPrinter()) {
  setWindowTitle(Text(report::kPreviewTitle));
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  view_ = new QPrintPreviewWidget(printer_.get(), this);
  // The preview widget asks for the pages again whenever it rebuilds them, so paint must be able
  // to run more than once.
  connect(view_, &QPrintPreviewWidget::paintRequested, this, std::move(paint));

  auto* bar = new QToolBar(this);
  // Each button has its key, shown in its tip, and takes the focus with Tab.
  auto add = [this, bar](const char* name, const char* text, QKeySequence key) {
    QAction* a = bar->addAction(Text(text));
    a->setObjectName(QLatin1String(name));
    a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    a->setToolTip(Text(text) + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) +
                  QLatin1Char(')'));
    if (QWidget* b = bar->widgetForAction(a)) b->setFocusPolicy(Qt::TabFocus);
    return a;
  };
  QAction* printAction = add("PreviewPrint", "印刷", QKeySequence::Print);
  bar->addSeparator();
  QAction* previous = add("PreviewPrevious", "前のページ", QKeySequence(Qt::Key_PageUp));
  QAction* next = add("PreviewNext", "次のページ", QKeySequence(Qt::Key_PageDown));
  page_ = new QLabel(bar);
  page_->setObjectName(QStringLiteral("PreviewPage"));
  bar->addWidget(page_);
  bar->addSeparator();
  QAction* zoomIn = add("PreviewZoomIn", "拡大", QKeySequence(QStringLiteral("Ctrl++")));
  QAction* zoomOut = add("PreviewZoomOut", "縮小", QKeySequence(QStringLiteral("Ctrl+-")));
  bar->addSeparator();
  QAction* close = add("PreviewClose", "閉じる", QKeySequence(Qt::Key_Escape));
  // The first and the last page, as in a viewer.
  auto* first = new QAction(this);
  first->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Home));
  // These two actions have no button in the bar; a shortcut works only once its action belongs to
  // a widget, so they are added to the dialog itself.
  addAction(first);
  auto* last = new QAction(this);
  last->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_End));
  addAction(last);
  // Page numbers start at 1 and are held within the document: with 6 pages, 7 becomes 6 and 0
  // becomes 1. The inner max keeps the upper bound at 1 when there are no pages, since std::clamp
  // needs a range that isn't reversed.
  auto turnTo = [this](int page) {
    view_->setCurrentPage(std::clamp(page, 1, std::max(1, view_->pageCount())));
    pageShown();
  };
  // The dialog passes itself, so what the print button opens has the preview as its parent.
  connect(printAction, &QAction::triggered, this, [this, print = std::move(print)] { print(this); });
  connect(previous, &QAction::triggered, this,
          [this, turnTo] { turnTo(view_->currentPage() - 1); });
  connect(next, &QAction::triggered, this, [this, turnTo] { turnTo(view_->currentPage() + 1); });
  connect(first, &QAction::triggered, this, [turnTo] { turnTo(1); });
  connect(last, &QAction::triggered, this, [this, turnTo] { turnTo(view_->pageCount()); });
  connect(zoomIn, &QAction::triggered, view_, [this] {
    view_->zoomIn();
    pageShown();
  });
  connect(zoomOut, &QAction::triggered, view_, [this] {
    view_->zoomOut();
    pageShown();
  });
  connect(close, &QAction::triggered, this, &QDialog::accept);
  // A changed preview can alter the current page or the page count, so the label is written again.
  connect(view_, &QPrintPreviewWidget::previewChanged, this, &PagePreviewDialog::pageShown);
  // Scrolling through the pages shows another page too.
  for (QScrollBar* s : view_->findChildren<QScrollBar*>())
    connect(s, &QScrollBar::valueChanged, this, &PagePreviewDialog::pageShown);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(bar);
  layout->addWidget(view_);
  // The fit modes would work out their own scale, so the custom mode is set along with the factor.
  // Dividing by 100.0 turns 70 into 0.7.
  view_->setZoomMode(QPrintPreviewWidget::CustomZoom);
  view_->setZoomFactor(report::kPreviewZoomPercent / 100.0);
  resize(720, 860);
}

// Defined here because the header only declares QPrinter, and unique_ptr needs the full type to
// delete it.
PagePreviewDialog::~PagePreviewDialog() = default;

void PagePreviewDialog::pageShown() {
  page_->setText(QStringLiteral(" %1 / %2 ").arg(view_->currentPage()).arg(view_->pageCount()));
}

// Trims the blanks that pad the label in the toolbar, so " 2 / 6 " is returned as "2 / 6".
QString PagePreviewDialog::pageText() const { return page_->text().trimmed(); }

// Both functions keep references to the job and to messages, not copies, so the two must live as
// long as the dialog. RunReport meets this by running the preview with exec(), which returns only
// when it is closed.
ReportPreviewDialog::ReportPreviewDialog(const ReportJob& job, MessageSink& messages,
                                         QWidget* parent)
    : PagePreviewDialog([&job](QPrinter* printer) { paint::PaintReport(*printer, {&job}); },
                        [&job, &messages](QWidget* self) { PrintReport(self, job, messages); },
                        parent) {}

void PrintReport(QWidget* parent, const ReportJob& job, MessageSink& messages) {
  std::unique_ptr<QPrinter> printer = ReportPrinter();
  QPrintDialog dialog(printer.get(), parent);
  // Cancelling is not a failure, so no error box is shown.
  if (dialog.exec() != QDialog::Accepted) return;
  ReportStatus status(parent, job.pageCount());
  // The painter reports each page number through the callback, which moves the status window on; a
  // false result leads to the error box.
  const bool printed = paint::PaintReport(
      *printer, {&job}, [&](int page) { status.page(report::kPrintingStatus, page); });
  if (!printed) Fail(messages, Text("印刷できません"));
}

// A name that is empty or holds a '*' counts as no data file. For a file "house.1.nuk" only the
// last suffix is replaced, giving "house.1.pdf" in the same directory. The title is the sheet's
// title without outer blanks, else "house.1.nuk" with its suffix, else empty when there is no file
// either.
PdfNaming PdfNamingFor(const std::string& dataFile, const std::string& sheetTitle) {
  PdfNaming n;
  const bool placeholder = dataFile.empty() || dataFile.find('*') != std::string::npos;
  const QFileInfo info(QString::fromStdString(dataFile));
  n.proposedPath = placeholder
                       ? Text("計算書.pdf")
                       : info.dir().filePath(info.completeBaseName() + QStringLiteral(".pdf"));
  n.title = QString::fromStdString(sheetTitle).trimmed();
  if (n.title.isEmpty() && !placeholder) n.title = info.fileName();
  return n;
}

void SaveReportPdf(QWidget* parent, const ReportJob& job, MessageSink& messages,
                   const PdfNaming& naming) {
  // The default naming has an empty path, so a caller that gives none still gets a proposed name.
  const QString proposed = naming.proposedPath.isEmpty() ? Text("計算書.pdf") : naming.proposedPath;
  QString path = QFileDialog::getSaveFileName(parent, Text("PDF ファイルに保存"), proposed,
                                              Text("PDF ファイル (*.pdf)"));
  if (path.isEmpty()) return;
  // A name typed as "house" becomes "house.pdf"; a name that already has a suffix is kept as it
  // is.
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
  QString why;
  if (!paint::WriteReportPdf({&job}, path, &why, naming.title))
    Fail(messages, path + QStringLiteral(": ") + why);
}

void RunReport(QWidget* parent, const ReportJob& job, MessageSink& messages,
               const PdfNaming& naming) {
  // The figure files come first, as they always have; a start directory that
  // cannot take them does not keep the user from the report.
  for (const std::string& file : paint::WriteFigureFiles(job))
    qWarning("fundolo: 図のファイル %s を書き込めません", file.c_str());
  // A job without a layout has no pages to show: the command ends after the figure files, with no
  // dialog and no message.
  if (!job.layout) return;

  OutputOptionsDialog options(parent);
  // The figure files are already written at this point; cancelling only skips the preview, the
  // printing and the PDF file.
  if (options.exec() != QDialog::Accepted) return;
  switch (options.output()) {
    case ReportOutput::Preview: {
      ReportPreviewDialog preview(job, messages, parent);
      preview.exec();
      break;
    }
    case ReportOutput::Printer:
      PrintReport(parent, job, messages);
      break;
    case ReportOutput::PdfFile:
      SaveReportPdf(parent, job, messages, naming);
      break;
  }
}

}  // namespace fundolo::gui
