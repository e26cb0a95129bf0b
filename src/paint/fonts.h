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

// The font the figures write their texts in. A fresh canvas writes in the toolkit's
// small default font, for which the texts of the section figures were placed; at
// the sheet's 12 pixels "GL" would run into the depth beside it.
inline QFont FigureFont() { return SheetFont(10); }

}  // namespace fundolo::paint
