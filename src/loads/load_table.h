#pragma once
// The load table of a load dialog (the grid with its total) without its
// widgets: a fixed header row 0 and the data rows of position, unit weight (kN/㎡)
// and tributary area (㎡), all texts until "計算" reads them.
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace fundolo {

inline constexpr int kLoadColumns = 3;
// Data rows of the table as designed, before a load file fills it.
inline constexpr int kLoadDesignRows = 5;
// The header row is set from this comma text.
inline constexpr const char* kLoadHeaderText = "位置,単位重量(kN/㎡),負担面積(㎡)";

using LoadRow = std::array<std::string, kLoadColumns>;

class LoadTable {
 public:
  // The design state: the header and five empty data rows, no total.
  LoadTable();

  // Rows including the header row 0; there is always at least one data row.
  int rowCount() const { return static_cast<int>(rows_.size()); }
  int dataRowCount() const { return rowCount() - 1; }
  // Row 0 is the header. Out-of-range indexes throw std::out_of_range.
  const std::string& cell(int row, int column) const;
  const LoadRow& row(int row) const;
  // The user's edit of a data-row cell.
  void setCell(int row, int column, std::string text);

  // The selected data rows, top ≤ bottom, both within the table.
  int selectionTop() const { return top_; }
  int selectionBottom() const { return bottom_; }
  // Selects rows top to bottom (either order), kept within the data rows.
  void selectRows(int top, int bottom);

  // The total as shown: empty until the first "計算".
  const std::string& total() const { return total_; }

  // "行挿入": n empty rows (n the number of selected rows) directly after the first
  // selected row; the rows below it, the other selected ones too, move down by n.
  void InsertRows();
  // Tab from the last cell: one empty row after the last, as a spreadsheet adds
  // one, so that typing on never lands on row 1 again.
  void AppendRow();
  // "行削除": removes the selected rows and closes up; when every data row is
  // selected, one empty data row remains.
  void DeleteRows();
  // "計算": Round2 of the sum of unit weight × area over the rows with both cells
  // filled; a text that is no number raises StepFailure and leaves the total as it
  // was.
  void ComputeTotal();

  // The file line of each data row, in table order.
  std::vector<std::string> lines() const;
  // Sets the data rows to one per file line and fills each from column 0 with its
  // line's fields: fields beyond the third are dropped, and cells the line does not
  // reach keep the text they had (rows added here are empty). No lines give the
  // design rows, empty. The total is kept.
  void fillFromLines(const std::vector<std::string>& lines);

  // Called after every change of cells, rows, selection or total.
  std::function<void()> onChanged;

 private:
  void changed();
  void clampSelection();

  std::vector<LoadRow> rows_;
  int top_ = 1, bottom_ = 1;
  std::string total_;
};

// A data row as a load-file line, and a line as a row: the comma text of the three
// cells. A cell holding a comma, a blank or a double quote is written quoted so that
// it reads back unchanged; a line break in a cell is written as a blank.
std::string LoadLine(const LoadRow& row);
LoadRow LoadRowFromLine(const std::string& line);

}  // namespace fundolo
