// The zoom of the sheets through the real window: 表示(V) and its keys, Ctrl
// with the wheel, the steps from 75 to 200 %, the setting that keeps it, the
// layout at 150 % as at 100 %, and a window larger than the form.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <cmath>

#include "app/change_keeper.h"
#include "sheet_gui_fixture.h"

namespace fundolo::gui::test {
namespace {

class ZoomTest : public SheetGuiTest {
 protected:
  void SetUp() override {
    SheetGuiTest::SetUp();
    window->setDesktopArea(QRect(0, 0, 3840, 2160));
    window->keeper().useSettings(std::make_unique<QSettings>(
        dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat));
  }
  // Every shown control of the strip sheet: its place in the sheet.
  std::map<std::string, QRect> places() {
    std::map<std::string, QRect> out;
    QWidget* sheet = widget("Panel1");
    for (QWidget* w : sheet->findChildren<QWidget*>()) {
      const std::string name = w->objectName().toStdString();
      if (name.empty() || !model().controls.find(name) || !w->isVisibleTo(sheet)) continue;
      out[name] = QRect(w->mapTo(sheet, QPoint(0, 0)), w->size());
    }
    return out;
  }
  QTemporaryDir dir;
};

TEST_F(ZoomTest, At150PercentEveryControlKeepsItsPlaceInTheSheet) {
  workedStripSteps(3);
  const std::map<std::string, QRect> at100 = places();
  ASSERT_GT(at100.size(), 150u);
  window->setZoomPercent(150);
  QApplication::processEvents();
  const std::map<std::string, QRect> at150 = places();
  EXPECT_EQ(window->size(), WithStatusLine(QSize(560, 583)) * 1.5);
  ASSERT_EQ(at150.size(), at100.size());
  // Every edge where 1.5 times its place at 100 % puts it, give or take the
  // rounding of the fonts' advances: a few pixels along a line of text, and a
  // caption's width by as much as its text's advances round.
  for (const auto& [name, r] : at100) {
    const QRect z = at150.at(name);
    auto scaled = [](int v) { return static_cast<int>(std::lround(v * 1.5)); };
    EXPECT_NEAR(z.left(), scaled(r.left()), 2 + r.left() / 80) << name;
    EXPECT_NEAR(z.top(), scaled(r.top()), 1) << name;
    EXPECT_NEAR(z.right() + 1, scaled(r.right() + 1), 3 + r.width() / 30) << name;
    EXPECT_NEAR(z.bottom() + 1, scaled(r.bottom() + 1), 2) << name;
  }
  // The same table of controls as before, nothing on the sheet overlapping or cut.
  expectCleanLayout("Panel1");
  // And back: exactly as it was.
  window->setZoomPercent(100);
  QApplication::processEvents();
  EXPECT_EQ(places(), at100);
  EXPECT_EQ(window->size(), WithStatusLine(QSize(560, 583)));
}

TEST_F(ZoomTest, TheKeysTheMenuAndTheWheelStepFrom75To200) {
  clickWidget("Panel3");
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QWidget* field = widget("Edit1");
  field->setFocus();
  auto key = [&](Qt::Key k) {
    QTest::keyClick(QApplication::focusWidget(), k, Qt::ControlModifier);
  };
  key(Qt::Key_Plus);
  EXPECT_EQ(window->zoomPercent(), 110);
  key(Qt::Key_Equal);
  EXPECT_EQ(window->zoomPercent(), 125);
  EXPECT_EQ(widget("Edit1")->font().pixelSize(), 15);
  for (int i = 0; i < 6; ++i) key(Qt::Key_Plus);
  EXPECT_EQ(window->zoomPercent(), 200);
  key(Qt::Key_0);
  EXPECT_EQ(window->zoomPercent(), 100);
  for (int i = 0; i < 4; ++i) key(Qt::Key_Minus);
  EXPECT_EQ(window->zoomPercent(), 75);
  EXPECT_EQ(window->size(), QSize(420, 437 + 15));  // the status line 3/4 as high

  QAction* in = nullptr;
  QStringList items;
  for (QAction* a : window->viewMenu()->actions()) {
    items << a->text();
    if (a->objectName() == QLatin1String("ZoomInAction")) in = a;
  }
  EXPECT_EQ(items, (QStringList{QStringLiteral("拡大(&I)"), QStringLiteral("縮小(&O)"),
                                QStringLiteral("100%(&Z)")}));
  ASSERT_NE(in, nullptr);
  in->trigger();
  EXPECT_EQ(window->zoomPercent(), 90);

  // Ctrl with the wheel, over a cell; a turn of less than a notch adds up.
  QWidget* cell = widget("Panel10");
  auto wheel = [&](int delta, Qt::KeyboardModifiers m) {
    const QPointF at = QPointF(cell->rect().center());
    QWheelEvent e(at, cell->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, m,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(cell, &e);
  };
  wheel(120, Qt::ControlModifier);
  EXPECT_EQ(window->zoomPercent(), 100);
  wheel(60, Qt::ControlModifier);
  EXPECT_EQ(window->zoomPercent(), 100);
  wheel(60, Qt::ControlModifier);
  EXPECT_EQ(window->zoomPercent(), 110);
  wheel(-120, Qt::NoModifier);  // without Ctrl the wheel is the sheet's own
  EXPECT_EQ(window->zoomPercent(), 110);
  wheel(-240, Qt::ControlModifier);
  EXPECT_EQ(window->zoomPercent(), 90);
}

TEST_F(ZoomTest, TheZoomGoesNoLargerThanTheDesktopHolds) {
  window->setDesktopArea(QRect(0, 0, 1920, 1080));
  clickWidget("Panel3");  // 560 × 603 with its status line: 175 % is 980 × 1055
  for (int i = 0; i < 8; ++i) window->action("ZoomInAction")->trigger();
  EXPECT_EQ(window->zoomPercent(), 175);
  EXPECT_EQ(window->size(), QSize(980, 1020 + 35));
  // The taller mat sheet shows what fits of it, and the strip its own again.
  clickWidget("Panel201");
  EXPECT_EQ(window->shownZoomPercent(), 150);
  EXPECT_EQ(window->size(), QSize(840, 1013 + 30));
  window->action("ZoomOutAction")->trigger();
  EXPECT_EQ(window->zoomPercent(), 125);
  // A small desktop does not make the form smaller than it was made.
  window->setDesktopArea(QRect(0, 0, 800, 600));
  window->action("ZoomResetAction")->trigger();
  EXPECT_EQ(window->shownZoomPercent(), 100);
  EXPECT_EQ(window->size(), WithStatusLine(QSize(560, 675)));
}

TEST_F(ZoomTest, TheZoomIsRememberedInTheSettings) {
  window->setZoomPercent(125);
  MainWindow again(&boxes);
  again.keeper().useSettings(std::make_unique<QSettings>(
      dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat));
  again.restoreZoom();
  EXPECT_EQ(again.zoomPercent(), 125);
  // A value no step is near is not taken.
  again.keeper().settings()->setValue(QStringLiteral("view/zoom"), 900);
  MainWindow third(&boxes);
  third.keeper().useSettings(std::make_unique<QSettings>(
      dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat));
  third.restoreZoom();
  EXPECT_EQ(third.zoomPercent(), 100);
}

TEST_F(ZoomTest, ALargerWindowShowsTheLargestZoomThatFits) {
  clickWidget("Panel201");  // the mat sheet, 560 × 675
  EXPECT_EQ(window->minimumSize(), WithStatusLine(QSize(560, 675)));
  EXPECT_GT(window->maximumSize().width(), 4000);  // so that it can be maximized
  // Room for 150 % but not for 175 %.
  window->resize(QSize(880, 1070));
  QApplication::processEvents();
  EXPECT_EQ(window->shownZoomPercent(), 150);
  EXPECT_EQ(window->zoomPercent(), 100);
  EXPECT_EQ(widget("Edit41")->font().pixelSize(), 18);
  // The sheet fills the window, the status line lies along its bottom.
  EXPECT_EQ(widget("Panel2")->size(), QSize(880, 1070 - 30));
  EXPECT_EQ(window->statusLine()->geometry(), QRect(0, 1040, 880, 30));
  window->resize(WithStatusLine(QSize(560, 675)));
  QApplication::processEvents();
  EXPECT_EQ(window->shownZoomPercent(), 100);

  window->showMaximized();
  QApplication::processEvents();
  int fits = window->zoomPercent();
  for (int step : MainWindow::kZoomSteps)
    if (step > fits && step * 560 <= window->width() * 100 && step * 695 <= window->height() * 100)
      fits = step;
  EXPECT_EQ(window->shownZoomPercent(), fits);
}

TEST_F(ZoomTest, AStatusLineLongerThanTheWindowEndsInAnEllipsis) {
  clickWidget("Panel3");
  QLabel* line = window->statusLine();
  QString full;
  while (line->fontMetrics().horizontalAdvance(full) <= 2 * line->contentsRect().width())
    full += QStringLiteral("入力が変更されています。");
  line->setText(full);
  // Drawn as a line that shows the text cut short with "…" would be.
  const int indent = line->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
  QLabel shortened(
      line->fontMetrics().elidedText(full, Qt::ElideRight, line->contentsRect().width() - indent));
  shortened.setFont(line->font());
  shortened.setFrameShape(line->frameShape());
  shortened.setFrameShadow(line->frameShadow());
  shortened.setContentsMargins(line->contentsMargins());
  shortened.resize(line->size());
  EXPECT_TRUE(shortened.text().endsWith(QChar(0x2026)));
  EXPECT_EQ(line->grab().toImage().convertToFormat(QImage::Format_RGB32),
            shortened.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

}  // namespace
}  // namespace fundolo::gui::test
