#pragma once
// What the file commands keep between commands: the one current file name that
// both sheets share.
#include <string>

namespace fundolo {

// The names that mean "no file chosen yet", whichever sheet is shown.
inline constexpr const char* kStripPlaceholder = "*.nuk";
inline constexpr const char* kMatPlaceholder = "*.bek";

struct FileState {
  // The path last opened or saved as, or a placeholder; held by the save dialog.
  std::string currentFileName = kStripPlaceholder;
};

}  // namespace fundolo
