// The real window tells which results can be trusted: stale steps and verdicts
// in doubt are marked, the status line says what to do, printing asks, and an
// error box leads to the field; and the sheets work from the keyboard.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "app/keyboard_paths.h"
#include "app/report_dialogs.h"
#include "app/result_marks.h"
#include "app/trust_view.h"
#include "checks/staleness.h"
#include "sheet_gui_fixture.h"

namespace fundolo::gui::test {
namespace {

const Texts kStripExample = {{"Edit1", "50"},  {"Edit2", "1000"}, {"Edit3", "45"},
                             {"Edit4", "30"},  {"Edit5", "24"},   {"Edit6", "15"},
                             {"Edit15", "15"}, {"Edit8", "20"},   {"Edit10", "364"},
                             {"Edit13", "60"}};

class TrustGuiTest : public SheetGuiTest {
 protected:
  void SetUp() override {
    // The print command writes its figure files into the working folder.
    ASSERT_TRUE(scratch.isValid());
    previous = QDir::currentPath();
    QDir::setCurrent(scratch.path());
    SheetGuiTest::SetUp();
  }
  void TearDown() override {
    SheetGuiTest::TearDown();
    QDir::setCurrent(previous);
  }
  void settle() {
    QApplication::processEvents();
    QApplication::processEvents();
  }
  void openStripComputed() {
    clickWidget("Panel3");
    settle();
    typeAll(kStripExample);
    press("Button3", "① 計算");
    press("Button1", "② 計算");
    press("Button5", "③ 計算");
    settle();
    ASSERT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().text;
  }
  QString status() { return window->statusLine()->text(); }
  MarkOverlay* markOf(const char* name) { return window->trust().mark(name); }
  bool marked(const char* name, MarkOverlay::Style s) {
    MarkOverlay* m = markOf(name);
    return m && m->style() == s && m->isVisible();
  }

  QTemporaryDir scratch;
  QString previous;
};

TEST_F(TrustGuiTest, ScreenshotOfAStaleSheet) {
  openStripComputed();
  typeInto("Edit3", "20");
  typeInto("Edit1", "-50");
  settle();
  window->grab().save(QStringLiteral("/tmp/i17-stale.png"));
}

}  // namespace
}  // namespace fundolo::gui::test
