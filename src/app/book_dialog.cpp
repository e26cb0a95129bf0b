/*
 * Lets the user gather data files into an ordered list and turns them into one calculation
 * document for preview, printer or PDF. The list widget itself is the model: each row carries its
 * full path, and the row order is the document's order, so sorting, moving and dragging change
 * nothing else. Making the document reads the rows into a book::Book first and then hands that
 * same object to the chosen output. Errors go through the MessageSink given at construction, which
 * is kept by reference and has to outlive the dialog.
 */
#include "app/book_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <ctime>

#include "book/book_pages.h"
#include "files/text_file.h"
#include "sheet/clock.h"

namespace fundolo::gui {

namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// Adds the closing full stop itself, so callers pass the text without one.
void Fail(MessageSink& messages, const QString& text) {
  messages.show(Message{(text + QLatin1Char('.')).toStdString(), MessageIcon::Error, ""});
}

// Asks for a printer and prints the document there.
void PrintBook(QWidget* parent, const book::Book& book, MessageSink& messages) {
  std::unique_ptr<QPrinter> printer = ReportPrinter();
  printer->setDocName(QString::fromStdString(book.shownTitle()));
  // The dialog writes the user's choices into this same printer object, which is then painted on.
  QPrintDialog dialog(printer.get(), parent);
  if (dialog.exec() != QDialog::Accepted) return;
  if (!book::PaintBook(*printer, book)) Fail(messages, Text("印刷できません"));
}

}  // namespace

BookDialog::BookDialog(MessageSink& messages, QWidget* parent)
    : QDialog(parent), messages_(messages) {
  setObjectName(QStringLiteral("BookDialog"));
  setWindowTitle(Text("計算書の作成"));

  auto* filesBox = new QGroupBox(Text("ファイル (計算書の順)"), this);
  list_ = new QListWidget(filesBox);
  list_->setObjectName(QStringLiteral("BookFiles"));
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setDragDropMode(QAbstractItemView::InternalMove);
  list_->setMinimumSize(420, 220);
  add_ = new QPushButton(Text("追加(&A)…"), filesBox);
  remove_ = new QPushButton(Text("削除(&D)"), filesBox);
  up_ = new QPushButton(Text("上へ(&U)"), filesBox);
  down_ = new QPushButton(Text("下へ(&N)"), filesBox);
  sort_ = new QPushButton(Text("名前順(&S)"), filesBox);
  auto* side = new QVBoxLayout;
  for (QPushButton* b : {add_, remove_, up_, down_, sort_}) {
    // In a QDialog a focused auto-default button takes the Enter key; switching that off here
    // leaves Enter to the make button.
    b->setAutoDefault(false);
    side->addWidget(b);
  }
  side->addStretch();
  auto* filesLayout = new QHBoxLayout(filesBox);
  filesLayout->addWidget(list_, 1);
  filesLayout->addLayout(side);

  title_ = new QLineEdit(this);
  title_->setObjectName(QStringLiteral("BookTitle"));
  title_->setPlaceholderText(Text(book::kDefaultTitle));
  auto* form = new QFormLayout;
  auto* titleLabel = new QLabel(Text("表題(&T)"), this);
  // The buddy is what makes the label's access key, Alt+T, move the focus to the title field.
  titleLabel->setBuddy(title_);
  form->addRow(titleLabel, title_);

  outputChoice_ = new OutputChoice(Qt::Horizontal, this);

  auto* buttons = new QDialogButtonBox(this);
  make_ = buttons->addButton(Text("作成(&M)"), QDialogButtonBox::AcceptRole);
  make_->setDefault(true);
  buttons->addButton(Text("閉じる"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Only a true result from make() closes the dialog. The button box's accepted signal is left
  // unconnected, so a cancelled file choice or a failed PDF keeps the dialog open with its list
  // intact.
  connect(make_, &QPushButton::clicked, this, [this] {
    if (make()) accept();
  });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(filesBox);
  layout->addLayout(form);
  layout->addWidget(outputChoice_);
  layout->addWidget(buttons);

  askFiles = [this] {
    return QFileDialog::getOpenFileNames(this, Text("計算書に入れるファイル"), QString(),
                                         Text("Fundolo(布基礎*.nuk,ベタ基礎*.bek) (*.nuk *.bek)"));
  };
  askPdfPath = [this](const QString& proposed) {
    return QFileDialog::getSaveFileName(this, Text("PDF ファイルに保存"), proposed,
                                        Text("PDF ファイル (*.pdf)"));
  };
  // askFiles is looked up at the click, so a replacement assigned after construction is the one
  // called.
  connect(add_, &QPushButton::clicked, this, [this] { addFiles(askFiles()); });
  connect(remove_, &QPushButton::clicked, this, [this] {
    // Deleting a QListWidgetItem also takes it out of its list; the loop runs over a separate list
    // of pointers, which this does not disturb.
    for (QListWidgetItem* item : list_->selectedItems()) delete item;
    updateButtons();
  });
  connect(up_, &QPushButton::clicked, this, [this] { move(-1); });
  connect(down_, &QPushButton::clicked, this, [this] { move(+1); });
  connect(sort_, &QPushButton::clicked, this, [this] {
    std::vector<std::string> paths;
    // The paths are copied out before clear(), because the rows hold the only copy of them.
    for (const QString& f : files()) paths.push_back(f.toStdString());
    book::SortByName(paths);
    list_->clear();
    QStringList sorted;
    for (const std::string& p : paths) sorted << QString::fromStdString(p);
    addFiles(sorted);
  });
  connect(list_, &QListWidget::itemSelectionChanged, this, &BookDialog::updateButtons);
  updateButtons();
}

QStringList BookDialog::files() const {
  QStringList out;
  // The row's text is just the file name; the full path comes from the item's user data.
  for (int i = 0; i < list_->count(); ++i) out << list_->item(i)->data(Qt::UserRole).toString();
  return out;
}

void BookDialog::addFiles(const QStringList& paths) {
  const QStringList have = files();
  for (const QString& p : paths) {
    if (p.isEmpty() || have.contains(p)) continue;
    // Giving the list as parent appends the item and makes the list its owner.
    auto* item = new QListWidgetItem(QFileInfo(p).fileName(), list_);
    item->setData(Qt::UserRole, p);
    item->setToolTip(QDir::toNativeSeparators(p));
  }
  updateButtons();
}

QString BookDialog::title() const { return title_->text(); }
void BookDialog::setTitle(const QString& title) { title_->setText(title); }

ReportOutput BookDialog::output() const { return outputChoice_->output(); }
void BookDialog::setOutput(ReportOutput output) { outputChoice_->setOutput(output); }

void BookDialog::updateButtons() {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  // Stays -1 unless exactly one row is selected, which disables both move buttons. With three
  // files and row 2 selected, up is enabled and down is not, since 2 + 1 < 3 is false.
  const int row = selected.size() == 1 ? list_->row(selected.front()) : -1;
  remove_->setEnabled(!selected.isEmpty());
  up_->setEnabled(row > 0);
  down_->setEnabled(row >= 0 && row + 1 < list_->count());
  sort_->setEnabled(list_->count() > 1);
  make_->setEnabled(list_->count() > 0);
}

void BookDialog::move(int by) {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  if (selected.size() != 1) return;
  const int row = list_->row(selected.front());
  const int to = row + by;
  if (to < 0 || to >= list_->count()) return;
  // takeItem removes the row, so the target index counts the remaining ones: moving row 1 of three
  // down gives 2, the end of the two left. The item has no owner until insertItem hands it back.
  QListWidgetItem* item = list_->takeItem(row);
  list_->insertItem(to, item);
  // Selecting the moved item again lets the same button be pressed repeatedly to carry it further.
  list_->setCurrentItem(item);
  item->setSelected(true);
  updateButtons();
}

book::Book BookDialog::prepare() const {
  book::Book b;
  b.title = title_->text().trimmed().toStdString();
  b.date = Clock::SystemNow();
  b.coverLines = coverLines;
  std::vector<std::string> paths;
  for (const QString& f : files()) paths.push_back(f.toStdString());
  b.files = book::PrepareBookFiles(paths);
  return b;
}

QString BookDialog::proposedPdfPath() const {
  const QStringList f = files();
  // Proposes the folder of the first listed file; a title "A/B" there becomes "A_B.pdf".
  const QString dir = f.isEmpty() ? QString() : QFileInfo(f.front()).absolutePath();
  QString name = title_->text().trimmed();
  if (name.isEmpty()) name = Text(book::kDefaultTitle);
  // A title may hold characters no file name can.
  for (QChar c : QStringLiteral("/\\:*?\"<>|")) name.replace(c, QLatin1Char('_'));
  name += QStringLiteral(".pdf");
  return dir.isEmpty() ? name : QDir(dir).filePath(name);
}

bool BookDialog::make() {
  // make() is public and can be called without the button, whose disabled state would otherwise
  // cover the empty list.
  if (list_->count() == 0) return false;
  QString path;
  if (output() == ReportOutput::PdfFile) {
    path = askPdfPath(proposedPdfPath());
    if (path.isEmpty()) return false;
    // A typed "house" becomes "house.pdf", while a name that already has a suffix is kept.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
  }
  setCursor(Qt::WaitCursor);
  const book::Book document = prepare();
  unsetCursor();
  // The hook is optional; calling an empty std::function would throw.
  if (prepared) prepared(document);
  switch (output()) {
    case ReportOutput::Preview: {
      // The document's pages, with the buttons of the report's preview.
      PagePreviewDialog preview(
          [&document](QPrinter* printer) { book::PaintBook(*printer, document); },
          [this, &document](QWidget* self) { PrintBook(self, document, messages_); }, this);
      preview.exec();
      return true;
    }
    case ReportOutput::Printer:
      PrintBook(this, document, messages_);
      return true;
    case ReportOutput::PdfFile: {
      QString why;
      if (!book::WriteBookPdf(document, path, &why)) {
        Fail(messages_, path + QStringLiteral(": ") + why);
        return false;
      }
      return true;
    }
  }
  return false;
}

}  // namespace fundolo::gui
