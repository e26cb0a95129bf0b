#include "app/app_setup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "paint/fonts.h"

namespace fundolo::gui {

void SetUpApplication(QApplication& app) {
  paint::InstallFontSubstitutions();
  app.setFont(paint::SheetFont(12));
  app.setApplicationName(QStringLiteral("Fundolo"));
  // The program speaks Japanese only, so Qt's buttons ("はい", "いいえ") do too.
  auto* qt = new QTranslator(&app);
  if (qt->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(qt);
  else
    delete qt;
}

}  // namespace fundolo::gui
