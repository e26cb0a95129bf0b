#include "paint/fonts.h"

#include <QStringList>

namespace fundolo::paint {

void InstallFontSubstitutions() {
  const QString family = QString::fromUtf8(kSheetFamily);
  if (!QFont::substitutes(family).contains(QLatin1String(kSheetSubstitute)))
    QFont::insertSubstitution(family, QLatin1String(kSheetSubstitute));
}

QFont SheetFont(int pixelSize, bool bold) {
  InstallFontSubstitutions();
  QFont f(QString::fromUtf8(kSheetFamily));
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  return f;
}

}  // namespace fundolo::paint
