// Fundolo: the calculation sheets for the foundations of small wooden houses.
#include <QApplication>

#include "app/app_setup.h"
#include "app/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  fundolo::gui::SetUpApplication(app);
  fundolo::gui::MainWindow window;
  window.show();
  return app.exec();
}
