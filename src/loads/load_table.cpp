/*
 * Keeps the rows, the selection and the total of a load table, with the header in row 0 and at
 * least one data row after it. Edits, selection changes, filling and totalling all end in
 * changed(), which notifies the owner once the table is consistent again. The total is a stored
 * text: editing cells does not refresh it, only ComputeTotal does.
 */
#include "loads/load_table.h"

#include <algorithm>
#include <stdexcept>

#include "files/comma_text.h"
#include "sheet/numbers.h"

namespace fundolo {

namespace {

LoadRow HeaderRow() {
  LoadRow header;
  const auto titles = SplitCommaText(kLoadHeaderText);
  for (int c = 0; c < kLoadColumns && c < static_cast<int>(titles.size()); ++c)
    header[c] = titles[c];
  return header;
}

void CheckColumn(int column) {
  if (column < 0 || column >= kLoadColumns) throw std::out_of_range("load table column");
}

}  // namespace

LoadTable::LoadTable() {
  rows_.assign(1 + kLoadDesignRows, LoadRow{});
  rows_[0] = HeaderRow();
}

const LoadRow& LoadTable::row(int row) const {
  if (row < 0 || row >= rowCount()) throw std::out_of_range("load table row");
  return rows_[row];
}

const std::string& LoadTable::cell(int row, int column) const {
  CheckColumn(column);
  return this->row(row)[column];
}

void LoadTable::setCell(int row, int column, std::string text) {
  CheckColumn(column);
  // Stricter than row(): the header can be read but not edited.
  if (row < 1 || row >= rowCount()) throw std::out_of_range("load table data row");
  rows_[row][column] = std::move(text);
  changed();
}

void LoadTable::selectRows(int top, int bottom) {
  top_ = std::min(top, bottom);
  bottom_ = std::max(top, bottom);
  clampSelection();
  changed();
}

// Needs at least one data row, or the range 1 to last would be empty. The top is clamped first
// because it is the lower limit for the bottom.
void LoadTable::clampSelection() {
  const int last = rowCount() - 1;
  top_ = std::clamp(top_, 1, last);
  bottom_ = std::clamp(bottom_, top_, last);
}

void LoadTable::changed() {
  if (onChanged) onChanged();
}

// With five data rows and rows 2 to 3 selected, n is 2: rows 3 to 5 move to 5 to 7, and rows 3 and
// 4 become empty. The selection stays 2 to 3.
void LoadTable::InsertRows() {
  const int top = top_;
  const int n = bottom_ - top_ + 1;
  rows_.resize(rows_.size() + n);
  // Runs from the end upwards so that no row is overwritten before it has been copied.
  for (int r = rowCount() - 1; r >= top + 1 + n; --r) rows_[r] = rows_[r - n];
  for (int r = top + 1; r <= top + n; ++r) rows_[r] = LoadRow{};
  changed();
}

void LoadTable::AppendRow() {
  rows_.emplace_back();
  changed();
}

void LoadTable::DeleteRows() {
  const int n = bottom_ - top_ + 1;
  if (n == dataRowCount()) {
    // Keeps the header and one data row, which the selection needs.
    rows_.resize(2);
    rows_[1] = LoadRow{};
  } else {
    for (int r = bottom_ + 1; r < rowCount(); ++r) rows_[r - n] = rows_[r];
    rows_.resize(rows_.size() - n);
  }
  // Deleting rows 4 to 5 of five leaves the selection past the end; it becomes row 3.
  clampSelection();
  changed();
}

void LoadTable::ComputeTotal() {
  double sum = 0;
  for (int r = 1; r < rowCount(); ++r) {
    const std::string& weight = rows_[r][1];
    const std::string& area = rows_[r][2];
    if (weight.empty() || area.empty()) continue;
    // Read left to right, so that a bad unit weight is the one reported; the row is
    // added in extended precision and the sum stored after each row.
    const Ext w = ParseNumber(weight);
    const Ext a = ParseNumber(area);
    sum = Store(sum + w * a);
  }
  // Set only after the loop, so a StepFailure from any row leaves the old total standing.
  total_ = FormatNumber(Round2(sum));
  changed();
}

std::vector<std::string> LoadTable::lines() const {
  std::vector<std::string> out;
  for (int r = 1; r < rowCount(); ++r) out.push_back(LoadLine(rows_[r]));
  return out;
}

void LoadTable::fillFromLines(const std::vector<std::string>& lines) {
  if (lines.empty()) {
    // Shrinking to the header first discards the old texts; resizing directly would keep them in
    // the design rows.
    rows_.resize(1);
    rows_.resize(1 + kLoadDesignRows);
  } else {
    rows_.resize(1 + lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      const auto fields = SplitCommaText(lines[i]);
      // A line "A,2" sets two cells and leaves the row's old area in place.
      const size_t reached = std::min<size_t>(fields.size(), kLoadColumns);
      for (size_t c = 0; c < reached; ++c) rows_[1 + i][c] = fields[c];
    }
  }
  clampSelection();
  changed();
}

std::string LoadLine(const LoadRow& row) {
  std::vector<std::string> cells(row.begin(), row.end());
  // A line of the file cannot hold a line break.
  for (auto& c : cells)
    std::replace_if(
        c.begin(), c.end(), [](char ch) { return ch == '\r' || ch == '\n'; }, ' ');
  return JoinCommaText(cells);
}

// Starts from an empty row, so unlike fillFromLines a short line leaves its remaining cells empty.
LoadRow LoadRowFromLine(const std::string& line) {
  LoadRow row;
  const auto fields = SplitCommaText(line);
  for (int c = 0; c < kLoadColumns && c < static_cast<int>(fields.size()); ++c) row[c] = fields[c];
  return row;
}

}  // namespace fundolo
