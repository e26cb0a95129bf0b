#pragma once
// The sheet font. The program is designed for "ＭＳ Ｐゴシック"; here IPAPGothic,
// metric-compatible with it, stands in.
#include <QFont>

namespace fundolo::paint {

inline constexpr const char* kSheetFamily = "ＭＳ Ｐゴシック";
inline constexpr const char* kSheetSubstitute = "IPAPGothic";

// Maps the sheet family onto the installed substitute; safe to call more than once.
void InstallFontSubstitutions();

// The sheet font at a pixel size (sizes are pixels throughout, as on the sheet).
QFont SheetFont(int pixelSize = 12, bool bold = false);

}  // namespace fundolo::paint
