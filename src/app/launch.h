#pragma once
// How the program starts on a desktop: the one optional file argument, the start
// directory of a start from the desktop's menu, and where an installed program
// keeps its help page.
#include <QString>
#include <QStringList>
#include <optional>

namespace fundolo::gui {

// The desktop entry starts the program with this variable set to
// kLaunchedFromDesktopEntry; a start from a terminal has no such variable.
inline constexpr char kLaunchedFromVariable[] = "FUNDOLO_LAUNCHED_FROM";
inline constexpr char kLaunchedFromDesktopEntry[] = "desktop-entry";

// The arguments after the program's name, once Qt has taken its own: none (an
// empty text), or the one data file to open, made absolute against the current
// directory before anything changes it. Anything more is a usage error (nullopt).
std::optional<QString> FileArgument(const QStringList& arguments);

// A start from the desktop entry works in the user's documents folder (made if it
// is missing), so the load files and the figure files land there and not in
// whatever directory the desktop happened to start the program in. Any other
// start keeps the current directory. The marker is removed either way, so that
// programs started from here (the help page's browser) do not inherit it.
// Returns the directory chosen when it changed to one.
std::optional<QString> EnterLaunchDirectory();

// The help page of an installed program: the data directory as seen from the
// directory of the running executable, which holds for any install prefix.
QString InstalledHelpPage();

}  // namespace fundolo::gui
