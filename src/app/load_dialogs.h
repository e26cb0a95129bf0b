#pragma once
// The load dialogs TOKBottomDlg1 ("布基礎荷重入力") and TOKBottomDlg2 ("べた基礎荷重入力"):
// modeless windows that mirror the form's LoadDialog models and forward the user's
// edits and buttons to them. The model decides when the dialog is shown.
#include <QDialog>

#include "form/form.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace fundolo::gui {

class LoadDialogWindow : public QDialog {
  Q_OBJECT
 public:
  // Binds to form.loadDialog(kind) and shows itself whenever the model is visible.
  // It must go before the form does: its owner deletes it first (a parent that
  // outlives the form is not enough).
  LoadDialogWindow(Form& form, LoadKind kind, QWidget* parent = nullptr);
  ~LoadDialogWindow() override;

  LoadDialog& model() { return dialog_; }
  // StringGrid1: grid row r is table row r + 1, the header row being the column titles;
  // columns 0 to 2 are the table's, column 3 is each row's kN (LoadProduct), shown only,
  // and hidden while the dialog is narrower than its design size and that column.
  // The controls are made when the dialog is first shown or asked for one of them.
  QTableWidget* grid() const;
  QLabel* totalPanel() const;
  void setVisible(bool visible) override;

 protected:
  // The title bar only hides the dialog; Esc is "キャンセル".
  void closeEvent(QCloseEvent* e) override;
  void reject() override;
  void accept() override;
  // Resizable from its design size up: the grid takes the room, the buttons and
  // the total keep their places at the right and the bottom. It opens as wide as
  // the design and the kN column.
  void resizeEvent(QResizeEvent* e) override;

 private:
  void build();
  void ensureBuilt();
  void refresh();
  QTableWidgetItem* productItem(const QString& text) const;
  void cellEdited(QTableWidgetItem* item);
  void selectionEdited();
  // The data rows (1 …) the grid's selection spans, or the row of a current kN cell;
  // false when neither.
  bool shownRows(int& top, int& bottom) const;
  void visibleChanged(bool visible);
  void placeControls();

  Form& form_;
  LoadDialog& dialog_;
  QTableWidget* grid_ = nullptr;
  QLabel* total_ = nullptr;
  bool syncing_ = false;  // set while the view follows the model, so nothing echoes back
  bool placed_ = false;
  bool built_ = false;  // the controls have been made
};

}  // namespace fundolo::gui
