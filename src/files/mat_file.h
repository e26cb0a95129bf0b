#pragma once
// The mat data file ".bek": the mat sheet in 185 lines, one value per line in a
// fixed order (kMatFile), code page 932 with CR LF. Save and Save As write the same.
#include <filesystem>
#include <string>
#include <vector>

#include "files/data_file.h"
#include "sheet/model.h"

namespace fundolo {

class MatSheet;

extern const FileLine kMatFile[];
extern const std::size_t kMatFileLines;

// The 185 lines as the sheet stands; nothing changes.
std::vector<std::string> MatFileLines(const Model& m);
// Writes them to path, replacing a file there only once all is written.
void WriteMatFile(const Model& m, const std::filesystem::path& path);

// Shows the mat sheet, then reads the lines into it in order and re-derives the
// layout they decide. The first failure stops it with what was read kept (Open
// puts the sheet back); its text names the file `name` and the line.
void ReadMatFile(Model& m, MatSheet& sheet, const std::vector<std::string>& lines,
                 const std::string& name);

}  // namespace fundolo
