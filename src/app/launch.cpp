#include "app/launch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/platform.h"

#ifndef FUNDOLO_HELP_FROM_BINDIR
// The build passes the installed layout; this is the GNU one.
#define FUNDOLO_HELP_FROM_BINDIR "../share/fundolo/help/help.htm"
#endif

namespace fundolo::gui {

std::optional<QString> FileArgument(const QStringList& arguments) {
  if (arguments.size() > 1) return std::nullopt;
  if (arguments.isEmpty() || arguments.front().isEmpty()) return QString();
  return QFileInfo(arguments.front()).absoluteFilePath();
}

std::optional<QString> EnterLaunchDirectory() {
  const bool fromEntry = qgetenv(kLaunchedFromVariable) == kLaunchedFromDesktopEntry;
  qunsetenv(kLaunchedFromVariable);
  if (!fromEntry) return std::nullopt;
#ifdef _WIN32
  // The folder Explorer shows as "ドキュメント", wherever the user has moved it.
  const QString documents = QString::fromStdWString(platform::DocumentsFolder().wstring());
#else
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
#endif
  // Without a documents folder that can be made, the directory the desktop
  // chose (usually the home folder) is still better than failing to start.
  if (documents.isEmpty() || !QDir().mkpath(documents) || !QDir::setCurrent(documents))
    return std::nullopt;
  return documents;
}

QString InstalledHelpPage() {
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                         QString::fromUtf8(FUNDOLO_HELP_FROM_BINDIR));
}

}  // namespace fundolo::gui
