#pragma once
// Copying out of the sheet: the text of one cell, and 結果をコピー, the whole
// sheet twice on the clipboard — as the listing's text, and as a table that a
// spreadsheet pastes in columns.
#include <QString>
#include <functional>
#include <string>

class QAction;
class QWidget;

namespace fundolo {
class Form;
}

namespace fundolo::gui {

// The clipboard format of the table: tab-separated values, one line a row.
inline constexpr const char* kTableMimeType = "text/tab-separated-values";

// The formula line that shows a control, with the values of its cells.
using ShownLineOf = std::function<QString(const std::string& control)>;

// The checks of the sheet shown as a table: a header row, then per check its
// name, its formula line with its values, the result, the relation, the capacity,
// the verdict and the ratio. The result stands left of the relation whichever
// side the sheet shows it on. Empty on the start screen.
QString ResultsTable(const Form& form, const ShownLineOf& lineOf);
// The listing of the sheet shown, as the text view shows it.
QString ResultsText(const Form& form);

// 結果をコピー: both on the clipboard at once.
void CopyResults(const Form& form, const ShownLineOf& lineOf);
// The text of the focused cell or field ("コピー"); false where nothing has a text.
bool CopyFocused();

// A display cell takes the focus when clicked, so that Ctrl+C copies it, and
// has a context menu with コピー (the cell) and `copyResults`.
void InstallCellCopy(QWidget* cell, QAction* copyResults);

}  // namespace fundolo::gui
