#pragma once
// The strip data file ".nuk": the strip sheet in 100 lines, one value per line in
// a fixed order (kStripFile), code page 932 with CR LF.
#include <filesystem>
#include <string>
#include <vector>

#include "files/data_file.h"
#include "sheet/model.h"

namespace fundolo {

class StripSheet;

// Save and Save As write the same file but for line 90 with the eccentric switch
// off: Save keeps the two torsion captions there, Save As leaves them out.
enum class SaveCommand { Save, SaveAs };

// The lines of the file in order, line 1 first.
extern const FileLine kStripFile[];
extern const std::size_t kStripFileLines;

// The 100 lines as the sheet stands; nothing changes.
std::vector<std::string> StripFileLines(const Model& m, SaveCommand command);
// Writes them to path, replacing a file there only once all is written.
void WriteStripFile(const Model& m, const std::filesystem::path& path, SaveCommand command);

// Reads the lines into the strip sheet in order, re-derives the layout they decide
// and shows the strip sheet. The first failure stops it with what was read kept
// (Open puts the sheet back); its text names the file `name` and the line.
void ReadStripFile(Model& m, StripSheet& sheet, const std::vector<std::string>& lines,
                   const std::string& name);

}  // namespace fundolo
