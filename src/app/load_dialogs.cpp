#include "app/load_dialogs.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <algorithm>
#include <functional>

#include "loads/load_companion.h"
#include "loads/load_names.h"
#include "paint/fonts.h"

namespace fundolo::gui {

namespace {

// The fixed row is as high as the data rows; QHeaderView would size it to its
// own style otherwise.
class FixedRowHeader : public QHeaderView {
 public:
  explicit FixedRowHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}
  QSize sizeHint() const override { return {QHeaderView::sizeHint().width(), kLoadRowHeight}; }
  QSize minimumSizeHint() const override { return sizeHint(); }
};

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Beside the three columns of the table, one the user does not type into: what each
// row contributes, as the take-off page prints it. It is the dialog's own, outside
// the table, the load file and the script's dump; the dialog opens wide enough for
// it and drops it when made as narrow as designed, the design layout exactly.
constexpr int kProductColumn = kLoadColumns;
constexpr int kProductColumnWidth = kLoadColumnWidth;
constexpr int kLastTypedColumn = kLoadColumns - 1;

// Tab from the last typed cell adds a row and goes to its first cell, instead of
// wrapping to row 1, where the next typing would overwrite the first load. The keys
// pass over the kN column: Tab goes on to the next row, the others stay in the
// row's last typed cell.
class LoadGrid : public QTableWidget {
 public:
  LoadGrid(int rows, int columns, QWidget* parent) : QTableWidget(rows, columns, parent) {}
  std::function<void()> appendRow;

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
    const QModelIndex at = currentIndex();
    if (action == MoveNext && appendRow && at.isValid() && at.row() == rowCount() - 1 &&
        at.column() >= kLastTypedColumn) {
      appendRow();
      return model()->index(rowCount() - 1, 0);
    }
    const QModelIndex to = QTableWidget::moveCursor(action, modifiers);
    if (!to.isValid() || to.column() != kProductColumn) return to;
    if (action == MoveNext && to.row() + 1 < rowCount()) return model()->index(to.row() + 1, 0);
    return model()->index(to.row(), kLastTypedColumn);
  }
  // A key typed on a kN cell, which takes no typing, does not jump to a cell
  // starting with it either.
  void keyboardSearch(const QString&) override {}
};

}  // namespace

LoadDialogWindow::LoadDialogWindow(Form& form, LoadKind kind, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      form_(form),
      dialog_(form.loadDialog(kind)) {
  const LoadDialogSpec& spec = dialog_.spec();
  setObjectName(QLatin1String(spec.className));
  setWindowTitle(QString::fromUtf8(spec.caption));
  setFont(paint::SheetFont(kLoadFontPixels));
  setModal(false);
  // A long take-off needs more rows than the design size shows at once.
  setMinimumSize(kLoadClientWidth, kLoadClientHeight);
  resize(kLoadClientWidth + kProductColumnWidth, kLoadClientHeight);
  dialog_.table.onChanged = [this] {
    if (built_) refresh();
  };
  dialog_.onVisibleChanged = [this](bool v) { visibleChanged(v); };
  if (dialog_.visible()) visibleChanged(true);
}

// Creating the controls on demand changes the object, hence the const_cast; callers of this const
// getter never see a null grid.
QTableWidget* LoadDialogWindow::grid() const {
  const_cast<LoadDialogWindow*>(this)->ensureBuilt();
  return grid_;
}

QLabel* LoadDialogWindow::totalPanel() const {
  const_cast<LoadDialogWindow*>(this)->ensureBuilt();
  return total_;
}

// Shown before anything asked for a control: they are made now, before the
// dialog shows its children.
void LoadDialogWindow::setVisible(bool visible) {
  if (visible) ensureBuilt();
  QDialog::setVisible(visible);
}

void LoadDialogWindow::ensureBuilt() {
  if (built_) return;
  built_ = true;
  build();
  refresh();
  placeControls();
}

LoadDialogWindow::~LoadDialogWindow() {
  // The model belongs to the form and lives on; a callback left behind would call into a destroyed
  // window.
  dialog_.table.onChanged = nullptr;
  dialog_.onVisibleChanged = nullptr;
}

void LoadDialogWindow::build() {
  // What each button runs: the form's own handlers where a failure needs its box.
  const std::map<std::string, std::function<void()>> clicks{
      {load_names::kInsertRowsButton, [this] { dialog_.InsertRows(); }},
      {load_names::kDeleteRowsButton, [this] { dialog_.DeleteRows(); }},
      {load_names::kComputeTotalButton, [this] { form_.ComputeLoadTotal(dialog_); }},
      {load_names::kOkButton, [this] { form_.AcceptLoads(dialog_); }},
      {load_names::kCancelButton, [this] { dialog_.Cancel(); }},
  };

  for (int i = 0; i < kLoadDialogControlCount; ++i) {
    const LoadControlSpec& c = kLoadDialogControls[i];
    const std::string name = c.name;
    QWidget* w = nullptr;
    if (name == load_names::kLoadGrid) {
      auto* grid = new LoadGrid(0, kLoadColumns + 1, this);
      grid->appendRow = [this] { dialog_.table.AppendRow(); };
      grid_ = grid;
      grid_->setHorizontalHeader(new FixedRowHeader(grid_));
      grid_->horizontalHeader()->setDefaultSectionSize(kLoadColumnWidth);
      grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
      grid_->horizontalHeader()->setHighlightSections(false);
      grid_->verticalHeader()->hide();
      grid_->verticalHeader()->setMinimumSectionSize(1);
      grid_->verticalHeader()->setDefaultSectionSize(kLoadRowHeight);
      grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
      grid_->setShowGrid(true);
      grid_->setWordWrap(false);
      grid_->setCornerButtonEnabled(false);
      grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
      grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
      grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
      connect(grid_, &QTableWidget::itemChanged, this, &LoadDialogWindow::cellEdited);
      connect(grid_, &QTableWidget::itemSelectionChanged, this, &LoadDialogWindow::selectionEdited);
      connect(grid_, &QTableWidget::currentCellChanged, this, &LoadDialogWindow::selectionEdited);
      w = grid_;
    } else if (name == load_names::kTotal) {
      total_ = new QLabel(this);
      total_->setFrameStyle(QFrame::Box | QFrame::Plain);
      total_->setLineWidth(1);
      total_->setAlignment(Qt::AlignCenter);
      total_->setAutoFillBackground(true);
      total_->setBackgroundRole(QPalette::Base);
      w = total_;
    } else if (name == load_names::kTotalUnit) {
      w = new QLabel(QString::fromUtf8(c.text), this);
    } else {
      auto* b = new QPushButton(QString::fromUtf8(c.text), this);
      if (name == load_names::kOkButton) b->setDefault(true);
      auto run = clicks.at(name);
      connect(b, &QPushButton::clicked, this, [run] { run(); });
      w = b;
    }
    w->setObjectName(QLatin1String(c.name));
    if (c.width > 0)
      w->setGeometry(c.left, c.top, c.width, c.height);
    else {
      w->adjustSize();
      w->move(c.left, c.top);
    }
  }
}

void LoadDialogWindow::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  if (built_) placeControls();
}

// The column of 行挿入 and 行削除 at the left, which stays where it is.
constexpr int kLoadInsertColumnWidth = 100;

void LoadDialogWindow::placeControls() {
  const int dx = std::max(0, width() - kLoadClientWidth);
  const int dy = std::max(0, height() - kLoadClientHeight);
  grid_->setColumnHidden(kProductColumn, dx < kProductColumnWidth);
  const LoadControlSpec& grid = kLoadDialogControls[0];
  for (int i = 0; i < kLoadDialogControlCount; ++i) {
    const LoadControlSpec& c = kLoadDialogControls[i];
    QWidget* w = findChild<QWidget*>(QLatin1String(c.name), Qt::FindDirectChildrenOnly);
    if (!w) continue;
    if (std::string(c.name) == load_names::kLoadGrid) {
      w->setGeometry(c.left, c.top, c.width + dx, c.height + dy);
      continue;
    }
    // Below the grid: down with its bottom; the buttons and the total on the
    // right (all but 行挿入 and 行削除) with its right edge too.
    const int right = c.left > grid.left + kLoadInsertColumnWidth ? dx : 0;
    w->move(c.left + right, c.top + dy);
  }
}

void LoadDialogWindow::refresh() {
  const bool was = syncing_;
  syncing_ = true;
  const LoadTable& t = dialog_.table;
  QStringList titles;
  for (int c = 0; c < kLoadColumns; ++c) titles << Q(t.cell(0, c));
  titles << QString::fromUtf8(kLoadProductTitle);
  grid_->setHorizontalHeaderLabels(titles);
  if (grid_->rowCount() != t.dataRowCount()) grid_->setRowCount(t.dataRowCount());
  for (int r = 1; r <= t.dataRowCount(); ++r) {
    for (int c = 0; c <= kProductColumn; ++c) {
      const QString text = Q(c == kProductColumn ? LoadProduct(t.row(r)) : t.cell(r, c));
      QTableWidgetItem* item = grid_->item(r - 1, c);
      if (!item)
        grid_->setItem(r - 1, c, c == kProductColumn ? productItem(text) : new QTableWidgetItem(text));
      else if (item->text() != text)
        item->setText(text);
    }
  }
  total_->setText(Q(t.total()));

  // The selection follows the model's rows when they differ from what is shown
  // (after "行削除" took the selected rows away, for one).
  int top, bottom;
  if (!shownRows(top, bottom) || top != t.selectionTop() || bottom != t.selectionBottom()) {
    const int column = std::clamp(grid_->currentColumn(), 0, kLastTypedColumn);
    grid_->setCurrentCell(t.selectionTop() - 1, column, QItemSelectionModel::ClearAndSelect);
    grid_->setRangeSelected(
        QTableWidgetSelectionRange(t.selectionTop() - 1, column, t.selectionBottom() - 1, column),
        true);
  }
  syncing_ = was;
}

// A kN cell: shown only (it may be the current cell, but is neither selected nor
// edited), right-aligned as the take-off prints it, on the window colour so that it
// does not look like a cell to type into.
QTableWidgetItem* LoadDialogWindow::productItem(const QString& text) const {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  item->setForeground(palette().brush(QPalette::Active, QPalette::Text));
  item->setBackground(palette().brush(QPalette::Active, QPalette::Window));
  return item;
}

void LoadDialogWindow::cellEdited(QTableWidgetItem* item) {
  if (syncing_ || item->column() == kProductColumn) return;
  dialog_.table.setCell(item->row() + 1, item->column(), item->text().toStdString());
}

bool LoadDialogWindow::shownRows(int& top, int& bottom) const {
  const auto ranges = grid_->selectedRanges();
  if (ranges.isEmpty()) {
    // A kN cell is never selected: clicked on, its row is the one shown, and the
    // current cell stays where the user put it.
    if (grid_->currentColumn() != kProductColumn || grid_->currentRow() < 0) return false;
    top = bottom = grid_->currentRow() + 1;
    return true;
  }
  top = ranges.front().topRow();
  bottom = ranges.front().bottomRow();
  for (const auto& range : ranges) {
    top = std::min(top, range.topRow());
    bottom = std::max(bottom, range.bottomRow());
  }
  ++top, ++bottom;
  return true;
}

void LoadDialogWindow::selectionEdited() {
  if (syncing_) return;
  int top, bottom;
  if (!shownRows(top, bottom)) {
    // Nothing selected: the current cell's row is the selection.
    if (grid_->currentRow() < 0) return;
    top = bottom = grid_->currentRow() + 1;
  }
  // One click can raise both connected signals; the model is told only when the rows really
  // differ.
  if (top != dialog_.table.selectionTop() || bottom != dialog_.table.selectionBottom())
    dialog_.table.selectRows(top, bottom);
}

// Runs when the model's visibility changes. On showing, the controls must exist before the focus
// is set, since grid_ is null until they are built.
void LoadDialogWindow::visibleChanged(bool visible) {
  if (!visible) {
    hide();
    return;
  }
  if (!placed_) {
    placed_ = true;
    // Centred on the screen the first time, where the user leaves it afterwards.
    if (QScreen* s = parentWidget() ? parentWidget()->screen() : screen()) {
      const QRect desk = s->availableGeometry();
      // The size was fixed in the constructor, so width() and height() are already right before
      // the first show.
      move(desk.x() + (desk.width() - width()) / 2, desk.y() + (desk.height() - height()) / 2);
    }
  }
  // The grid has the focus each time the dialog opens, so that OK is the button
  // Enter presses and not a button focused when it was last closed.
  ensureBuilt();
  grid_->setFocus(Qt::OtherFocusReason);
  show();
  raise();
  activateWindow();
}

// Calls Close() where Esc calls Cancel(), so the model can tell the two apart.
void LoadDialogWindow::closeEvent(QCloseEvent* e) {
  dialog_.Close();
  e->accept();
}

// The base class is not called, so Esc hides nothing by itself: the window goes when the model
// reports that it is no longer visible.
void LoadDialogWindow::reject() { dialog_.Cancel(); }

// Runs the same handler as the OK button. The base class is left out here too, so the window stays
// open if the form leaves the model visible.
void LoadDialogWindow::accept() { form_.AcceptLoads(dialog_); }

}  // namespace fundolo::gui
