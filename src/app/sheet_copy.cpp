/*
 * Puts text from the sheet on the clipboard, either all results at once or what a single widget
 * shows. CopyResults() joins the listing from BuildListing and a tab-separated table built from
 * SheetChecks in one clipboard entry, and does nothing unless the strip or mat sheet is shown.
 * Single copies go through CopyOf(), which picks the text by widget type and serves both the
 * focused widget and the context menu that InstallCellCopy() sets up.
 */
#include "app/sheet_copy.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStringList>

#include "app/control_widgets.h"
#include "checks/sheet_checks.h"
#include "form/form.h"
#include "listing/listing.h"

namespace fundolo::gui {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

// A field of the table: no tab or line end inside it.
QString Field(QString s) {
  // A tab left inside would shift the later columns and a line end would split the row. "a\tb\n"
  // becomes "a b".
  s.replace(QLatin1Char('\t'), QLatin1Char(' '));
  s.replace(QLatin1Char('\r'), QLatin1Char(' '));
  s.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return s.trimmed();
}

// The relation read from the other side: "a ≧ b" is "b ≦ a".
std::string Mirrored(const std::string& relation) {
  if (relation == "≧") return "≦";
  if (relation == "≦") return "≧";
  if (relation == "＜") return "＞";
  if (relation == "＞") return "＜";
  return relation;
}

bool SheetShown(const Form& form) {
  return form.screen() == Screen::Strip || form.screen() == Screen::Mat;
}

}  // namespace

QString ResultsTable(const Form& form, const ShownLineOf& lineOf) {
  if (!SheetShown(form)) return {};
  QStringList rows;
  rows << QStringLiteral("検定項目\t計算式\t計算値\t関係\t許容値\t判定\t検定比");
  for (const CheckResult& c : SheetChecks(form.model, form.screen(), 0)) {
    // "≧" and "＜" put the demand on the right of the relation.
    const bool demandRight = c.relation == "≧" || c.relation == "＜";
    // Puts the demand first: a check shown as "12 ≧ 8" has capacity 12 and demand 8, and its row
    // reads 8, ≦, 12. Other relations keep their sides.
    const std::string& result = demandRight ? c.right : c.left;
    const std::string& capacity = demandRight ? c.left : c.right;
    const std::string relation = demandRight ? Mirrored(c.relation) : c.relation;
    QStringList row;
    // Seven fields in the order of the header row. Without a lineOf the formula field is empty but
    // still there, so the columns stay aligned.
    row << Field(Text(c.name)) << Field(lineOf ? lineOf(c.cell) : QString()) << Field(Text(result))
        << Field(Text(relation)) << Field(Text(capacity)) << Field(Text(c.verdict))
        << Field(Text(FormatRatio(c)));
    rows << row.join(QLatin1Char('\t'));
  }
  return rows.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString ResultsText(const Form& form) {
  if (!SheetShown(form)) return {};
  QStringList lines;
  for (const std::string& l : BuildListing(form.model, ListingForm::View)) lines << Text(l);
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void CopyResults(const Form& form, const ShownLineOf& lineOf) {
  if (!SheetShown(form)) return;
  // Both formats go into one object because setMimeData() replaces the whole clipboard; the
  // clipboard then owns the object.
  auto* data = new QMimeData;
  data->setText(ResultsText(form));
  data->setData(QLatin1String(kTableMimeType), ResultsTable(form, lineOf).toUtf8());
  QApplication::clipboard()->setMimeData(data);
}

namespace {

void CopyText(const QString& text) { QApplication::clipboard()->setText(text); }

// The text a widget shows: a cell's, a field's selection or else its whole text.
bool CopyOf(QWidget* w) {
  if (auto* cell = qobject_cast<CellWidget*>(w)) {
    CopyText(cell->text());
    return true;
  }
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    CopyText(edit->hasSelectedText() ? edit->selectedText() : edit->text());
    return true;
  }
  if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
    memo->copy();
    return true;
  }
  return false;
}

}  // namespace

// With no focused widget the casts in CopyOf() fail on the null pointer and the result is false.
bool CopyFocused() { return CopyOf(QApplication::focusWidget()); }

void InstallCellCopy(QWidget* cell, QAction* copyResults) {
  // A cell that cannot take the focus would never be found by CopyFocused(). One that already has
  // a focus policy keeps it.
  if (cell->focusPolicy() == Qt::NoFocus) cell->setFocusPolicy(Qt::ClickFocus);
  cell->setContextMenuPolicy(Qt::CustomContextMenu);
  // The cell is also the context object, so the connection ends with it and the captured pointer
  // stays valid.
  QObject::connect(
      cell, &QWidget::customContextMenuRequested, cell, [cell, copyResults](QPoint at) {
        QMenu menu(cell);
        QAction* copy = menu.addAction(QStringLiteral("コピー(&C)"));
        copy->setShortcut(QKeySequence(QStringLiteral("Ctrl+C"), QKeySequence::PortableText));
        copy->setShortcutVisibleInContextMenu(true);
        // Copies the cell the menu was opened on, whichever widget has the focus.
        QObject::connect(copy, &QAction::triggered, cell, [cell] { CopyOf(cell); });
        // The action is shared: the menu does not own it, and it outlives this menu.
        if (copyResults) menu.addAction(copyResults);
        // exec() returns once the menu is closed, so the menu can live on the stack. The point
        // arrives in the cell's coordinates.
        menu.exec(cell->mapToGlobal(at));
      });
}

}  // namespace fundolo::gui
