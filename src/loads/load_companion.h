#pragma once
// The load table that goes with a data file: NAME.kaj1.txt beside a strip file
// NAME.nuk, NAME.kaj2.txt beside a mat file NAME.bek, in the load file's own
// format. The working folder's kaj1.txt / kaj2.txt stay as they are; the companion
// keeps the rows of one project with its file.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "loads/load_dialog.h"
#include "loads/load_file.h"

namespace fundolo {

// The companion of a data file for the load table of `kind`: the data file's name
// without its extension, then ".kaj1.txt" or ".kaj2.txt", in the same folder.
std::filesystem::path LoadCompanionPath(const std::filesystem::path& dataFile, LoadKind kind);

// The companion's rows when it exists and can be read; Missing when there is none.
LoadFileRead ReadLoadCompanion(const std::filesystem::path& dataFile, LoadKind kind);

// What a row contributes, as the calculation document prints it under
// kLoadProductTitle and the load dialog shows it beside the row: Round2 of unit
// weight × area; empty when either cell is empty, "?" when one is no number or the
// product does not fit a double.
inline constexpr const char* kLoadProductTitle = "荷重(kN)";
std::string LoadProduct(const LoadRow& row);

// One row of a load table as the calculation document prints it: the three texts
// and their LoadProduct.
struct LoadTakeOffRow {
  std::string position, unitWeight, area, product;
};
struct LoadTakeOff {
  std::vector<LoadTakeOffRow> rows;
  std::string total;  // as "計算" shows it; empty when a row holds no number
};
// The rows of the load-file lines and their total, computed as "計算" computes it.
LoadTakeOff TakeOffOf(const std::vector<std::string>& lines);

}  // namespace fundolo
