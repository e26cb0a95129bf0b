#pragma once
// How the program starts on a desktop: its command line (one optional file,
// --desktop, --help, --version), the start directory of a start from the desktop's
// menu, and where an installed program keeps its help page.
#include <QString>
#include <QStringList>
#include <optional>

namespace fundolo::gui {

// What the command line asks for.
struct LaunchRequest {
  bool help = false;
  bool version = false;
  bool desktop = false;  // --desktop: started by the desktop entry
  QString file;          // the data file to open, absolute; empty for none
  QString error;         // a usage error, in Japanese; empty when there is none
};

// The command line, the program's name first. Before the application exists it
// is read for --help and --version only (Qt's own options are still in it then);
// afterwards in full.
LaunchRequest ParseLaunchArguments(const QStringList& arguments);

// The texts of --help and --version.
QString LaunchHelpText();
QString LaunchVersionText();

// The arguments after the program's name, once Qt has taken its own: none (an
// empty text), or the one data file to open, made absolute against the current
// directory before anything changes it. Anything more is a usage error (nullopt).
std::optional<QString> FileArgument(const QStringList& arguments);

// A start from the desktop entry (--desktop) works in the user's documents folder
// (made if it is missing), so the load files and the figure files land there and
// not in whatever directory the desktop happened to start the program in. Any
// other start keeps the current directory. Returns the directory chosen when it
// changed to one.
std::optional<QString> EnterLaunchDirectory(bool fromDesktop);

// The help page of an installed program: the data directory as seen from the
// directory of the running executable, which holds for any install prefix.
QString InstalledHelpPage();

}  // namespace fundolo::gui
