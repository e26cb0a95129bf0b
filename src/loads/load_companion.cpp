/*
 * Finds and reads the load table stored beside a data file, and works out each row's product and
 * the total for printing.
 */
#include "loads/load_companion.h"

#include "loads/load_table.h"
#include "sheet/failure.h"
#include "sheet/numbers.h"

namespace fundolo {

std::filesystem::path LoadCompanionPath(const std::filesystem::path& dataFile, LoadKind kind) {
  std::filesystem::path out = dataFile;
  // Only the last extension goes: "a.b.nuk" becomes "a.b", then "a.b.kaj1.txt".
  out.replace_extension();
  out += kind == LoadKind::Strip ? ".kaj1.txt" : ".kaj2.txt";
  return out;
}

LoadFileRead ReadLoadCompanion(const std::filesystem::path& dataFile, LoadKind kind) {
  return ReadLoadFile(LoadCompanionPath(dataFile, kind));
}

std::string LoadProduct(const LoadRow& row) {
  if (row[1].empty() || row[2].empty()) return {};
  try {
    if (IsNumber(row[1]) && IsNumber(row[2]))
      return FormatNumber(Round2(ParseNumber(row[1]) * ParseNumber(row[2])));
  } catch (const StepFailure&) {
    // a product too large for a double stays "?"
  }
  return "?";
}

LoadTakeOff TakeOffOf(const std::vector<std::string>& lines) {
  LoadTakeOff out;
  // A temporary table does the work, so the total follows the dialog's own rules; no lines give
  // its five empty design rows.
  LoadTable table;
  table.fillFromLines(lines);
  for (int r = 1; r < table.rowCount(); ++r) {
    const LoadRow& row = table.row(r);
    out.rows.push_back({row[0], row[1], row[2], LoadProduct(row)});
  }
  // One bad number empties the total but keeps the rows already collected.
  try {
    table.ComputeTotal();
    out.total = table.total();
  } catch (const StepFailure&) {
    out.total.clear();
  }
  return out;
}

}  // namespace fundolo
