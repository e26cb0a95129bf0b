#pragma once
// The names of the main window's own controls, outside the two sheets (the table
// in form/form_controls.cpp). The table, the data files, scripts and `dump` use the
// control names themselves; the code says what the control is.
#include "sheet/window.h"

namespace fundolo::form_names {

// The main window; its width and height are the window's size.
inline constexpr const char* kWindow = kMainWindow;

// The start screen.
inline constexpr const char* kStartScreen = "Panel205";
inline constexpr const char* kProgramTitle = "Label71";      // "Fundolo"
inline constexpr const char* kVersionLabel = "Label5";       // "ver.…"
inline constexpr const char* kStripSheetButton = "Panel3";   // "布 基 礎"
inline constexpr const char* kMatSheetButton = "Panel210";   // "べた基礎"
inline constexpr const char* kHelpButton = "Panel206";       // "help"

// The text view beside the sheet (the listing, or a text file opened into it).
inline constexpr const char* kTextView = "Memo1";

// The report figures, right of the sheets: the holder, the section of the footing
// or slab (figure 1) and of the foundation beam (figure 2), and the hidden
// pictures the report takes them from.
inline constexpr const char* kReportFigures = "Panel241";
inline constexpr const char* kFootingSection = "Image3";
inline constexpr const char* kBeamSection = "Image4";
inline constexpr const char* kReportFigure1 = "Chart1";
inline constexpr const char* kReportFigure2 = "Chart2";

}  // namespace fundolo::form_names
