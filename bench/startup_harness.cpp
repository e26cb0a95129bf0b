// The program's start-up path (src/app/main.cpp) with a clock: it builds the real
// main window, shows it, and when the start screen has been painted prints the
// time of that moment (CLOCK_MONOTONIC, ns) and ends at once. startup_bench
// starts it and takes the time from just before the process was started.
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QPointer>
#include <cstdio>

#include "app/app_setup.h"
#include "app/main_window.h"

namespace {

long long NowNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

// Stops the clock after the first paint of the start screen has been handled,
// that is once the window shows it.
class StartScreenShown : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Paint && !posted_) {
      posted_ = true;
      QMetaObject::invokeMethod(
          this,
          [] {
            std::printf("%lld\n", NowNs());
            std::fflush(stdout);
            // Tearing the window down is not start-up.
            _exit(0);
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, e);
  }

 private:
  bool posted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  fundolo::gui::SetUpApplication(app);
  QGuiApplication::setDesktopFileName(QStringLiteral("fundolo"));
  QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("fundolo")));
  fundolo::gui::MainWindow window;
  StartScreenShown shown;
  QWidget* start = window.controlWidget("Panel205");
  (start ? start : &window)->installEventFilter(&shown);
  window.show();
  return app.exec();
}
