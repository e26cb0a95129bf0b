#include "paint/fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

namespace fundolo::paint {

void InstallFontSubstitutions() {
  const QString family = QString::fromUtf8(kSheetFamily);
  if (!QFont::substitutes(family).contains(QLatin1String(kSheetSubstitute)))
    QFont::insertSubstitution(family, QLatin1String(kSheetSubstitute));
}

namespace {

// The family the sheet font asks for: the sheet family where it is installed, its
// substitute where not. Asking for the substitute at once draws the same glyphs,
// and spares fontconfig looking for the missing family, script by script, before
// every size is found through the substitution.
QString SheetFamily() {
  const QString sheet = QString::fromUtf8(kSheetFamily);
  // The font database needs the application; before it, the substitution decides.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return sheet;
  // Looked up as installed: QFontDatabase::hasFamily would ask fontconfig to
  // resolve each name as an alias first, which costs as much as the lookups saved.
  static const bool direct = [&sheet] {
#ifdef _WIN32
    // A Windows without the sheet family (not a Japanese one) takes the
    // substitute the package brings in fonts\ beside the program.
    if (!QFontDatabase::families().contains(sheet, Qt::CaseInsensitive))
      QFontDatabase::addApplicationFont(QCoreApplication::applicationDirPath() +
                                        QStringLiteral("/fonts/ipagp.ttf"));
#endif
    const QStringList installed = QFontDatabase::families();
    return !installed.contains(sheet, Qt::CaseInsensitive) &&
           installed.contains(QLatin1String(kSheetSubstitute), Qt::CaseInsensitive);
  }();
  return direct ? QString::fromLatin1(kSheetSubstitute) : sheet;
}

}  // namespace

QFont SheetFont(int pixelSize, bool bold) {
  InstallFontSubstitutions();
  QFont f(SheetFamily());
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  return f;
}

}  // namespace fundolo::paint
