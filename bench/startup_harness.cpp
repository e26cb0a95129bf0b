// The program's start-up path (src/app/main.cpp) with a clock: it builds the real
// main window, shows it, and when the screen waited for has been painted prints
// the time of that moment (CLOCK_MONOTONIC, ns) and ends at once. startup_bench
// and startup_ratio start it and take the time from just before the process was
// started.
//   startup_harness               the start screen
//   startup_harness FILE          a data file given on the command line, to its sheet
//   startup_harness --switch strip|mat
//                                 the start screen, then a click of its button for
//                                 the sheet; prints the start screen's time and the
//                                 time from the click to the painted sheet (ns)
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "app/app_setup.h"
#include "app/launch.h"
#include "app/main_window.h"
#include "now.h"

namespace {

using bench::NowNs;

// Calls `then` once the first paint of the widget named `name` has been handled,
// that is once the window shows it. It watches the whole application, so that it
// asks the window for nothing the window would not have built by itself.
class PaintedOnce : public QObject {
 public:
  template <class F>
  PaintedOnce(QString name, F then) : name_(std::move(name)), then_(std::move(then)) {
    qApp->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Paint && !posted_ && watched->objectName() == name_) {
      posted_ = true;
      qApp->removeEventFilter(this);
      QMetaObject::invokeMethod(this, then_, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, e);
  }

 private:
  QString name_;
  std::function<void()> then_;
  bool posted_ = false;
};

[[noreturn]] void Report(long long first, long long second = -1) {
  if (second >= 0)
    std::printf("%lld %lld\n", first, second);
  else
    std::printf("%lld\n", first);
  std::fflush(stdout);
  // Tearing the window down is not start-up.
  _exit(0);
}

// A click of the left button in the middle of the widget, as the user gives it.
void Click(QWidget* w) {
  const QPointF at = QRectF(w->rect()).center();
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QApplication::sendEvent(w, &release);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  fundolo::gui::SetUpApplication(app);
  QGuiApplication::setDesktopFileName(QStringLiteral("fundolo"));
  QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("fundolo")));
  const QStringList args = app.arguments().mid(1);
  fundolo::gui::MainWindow window;
  std::unique_ptr<PaintedOnce> waiting, then;
  // A box that waits for an answer would stop the clock forever.
  QTimer::singleShot(20000, [] { _exit(3); });
  if (args.size() == 2 && args[0] == QLatin1String("--switch")) {
    const bool strip = args[1] == QLatin1String("strip");
    const QString button = QLatin1String(strip ? "Panel3" : "Panel210");
    const QString sheet = QLatin1String(strip ? "Panel1" : "Panel2");
    waiting = std::make_unique<PaintedOnce>(QStringLiteral("Panel205"), [&, button, sheet] {
      const long long shown = NowNs();
      then = std::make_unique<PaintedOnce>(sheet, [shown] { Report(shown, NowNs() - shown); });
      Click(window.controlWidget(button.toStdString()));
    });
  } else if (args.size() == 1) {
    const std::string path = fundolo::gui::FileArgument(args)->toStdString();
    const bool mat = args[0].endsWith(QLatin1String(".bek"), Qt::CaseInsensitive);
    waiting = std::make_unique<PaintedOnce>(QLatin1String(mat ? "Panel2" : "Panel1"),
                                            [] { Report(NowNs()); });
    window.show();
    QTimer::singleShot(0, &window, [&window, path] { window.openFile(path); });
    return app.exec();
  } else {
    waiting = std::make_unique<PaintedOnce>(QStringLiteral("Panel205"), [] { Report(NowNs()); });
  }
  window.show();
  return app.exec();
}
