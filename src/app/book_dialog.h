#pragma once
// "計算書の作成": the dialog that binds the calculation document of a whole house
// (book/book_pages.h) — the files in their order (added with a multi-selection
// file dialog, removed, moved up and down, sorted by name), the title, and the
// output as the print command offers it: preview, printer or a PDF file.
#include <QDialog>
#include <QStringList>
#include <functional>

#include "app/report_dialogs.h"
#include "book/book.h"
#include "sheet/messages.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace fundolo::gui {

class BookDialog : public QDialog {
  Q_OBJECT
 public:
  explicit BookDialog(MessageSink& messages, QWidget* parent = nullptr);

  // The files in the document's order.
  QStringList files() const;
  // Appends files, leaving out those already listed.
  void addFiles(const QStringList& paths);
  QString title() const;
  void setTitle(const QString& title);
  ReportOutput output() const;
  void setOutput(ReportOutput output);

  // The widgets, by role, for the keyboard and for tests.
  QListWidget* list() const { return list_; }
  QPushButton* addButton() const { return add_; }
  QPushButton* removeButton() const { return remove_; }
  QPushButton* upButton() const { return up_; }
  QPushButton* downButton() const { return down_; }
  QPushButton* sortButton() const { return sort_; }
  QPushButton* makeButton() const { return make_; }
  QLineEdit* titleEdit() const { return title_; }

  // The file dialogs; tests answer them instead of a user. askFiles returns the
  // chosen files (none when cancelled); askPdfPath is given the proposed path and
  // returns the chosen one (empty when cancelled).
  std::function<QStringList()> askFiles;
  std::function<QString(const QString& proposed)> askPdfPath;
  // Told the prepared document before it goes to the preview, printer or file.
  std::function<void(const book::Book&)> prepared;

  // Printed on the cover below the title (a house project's names).
  std::vector<std::string> coverLines;

  // The document of the listed files as it stands now.
  book::Book prepare() const;
  // Makes the document as the output options say; false when nothing was made
  // (no files, cancelled, or it failed with an error box).
  bool make();

 private:
  void updateButtons();
  void move(int by);
  QString proposedPdfPath() const;

  MessageSink& messages_;
  QListWidget* list_;
  QPushButton *add_, *remove_, *up_, *down_, *sort_, *make_;
  QLineEdit* title_;
  OutputChoice* outputChoice_;
};

}  // namespace fundolo::gui
