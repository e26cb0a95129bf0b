// The yardstick of start-up: the least a Qt Widgets program does to show a window
// with one Japanese label in the sheets' font. It links Qt only, shows the label,
// and when the label has been painted prints the time of that moment
// (CLOCK_MONOTONIC, ns) and ends at once, as startup_harness does for the program.
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <cstdio>

#include "now.h"

namespace {

using bench::NowNs;

class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Paint && !posted_) {
      posted_ = true;
      QMetaObject::invokeMethod(
          this,
          [] {
            std::printf("%lld\n", NowNs());
            std::fflush(stdout);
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
  // The family the sheets ask for, mapped onto the font that stands in for it.
  const QString family = QString::fromUtf8("ＭＳ Ｐゴシック");
  QFont::insertSubstitution(family, QStringLiteral("IPAPGothic"));
  QFont font(family);
  font.setPixelSize(12);
  QLabel label(QString::fromUtf8("布基礎　べた基礎"));
  label.setFont(font);
  label.resize(300, 180);
  FirstPaint shown;
  label.installEventFilter(&shown);
  label.show();
  return app.exec();
}
