#pragma once
// Where the batch commands that write data files put them, and the writing:
// recalc and suggest --apply alike.
#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "cli/batch_file.h"

namespace fundolo::batch {

// DIR/NAME, with "-2", "-3" ... before the extension after a name already given
// in this run (as the report command names its PDFs).
std::filesystem::path OutputFor(const std::filesystem::path& dir, const std::filesystem::path& file,
                                std::set<std::filesystem::path>& used);

// The same file, as far as the file system can tell before it is written.
std::filesystem::path Identity(const std::filesystem::path& p);

// Makes the output folder; false, with the reason written, when it cannot be made.
bool MakeOutputFolder(const std::string& dir, std::ostream& err);

// Saves the sheet of the window as Save does, to `output` in place of the file it
// was read from. Nothing when written, else why not; `refused` tells a save refused
// before anything was written (a read-only file, another user's, a text code page
// 932 cannot hold).
std::optional<std::string> SaveTo(FileWindow& w, const std::string& output,
                                  bool* refused = nullptr);

}  // namespace fundolo::batch
