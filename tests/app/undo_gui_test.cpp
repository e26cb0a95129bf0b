// The real window: Enter never lands on a "新　規" button, and 編集(E) with
// Ctrl+Z / Ctrl+Y undoes and redoes typing, a reset and New from the fields
// themselves.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "app/control_widgets.h"
#include "sheet_gui_fixture.h"

namespace fundolo::gui::test {
namespace {

// Real mouse and key events drive the window, and the checks compare the model's text with what
// the Qt field itself displays, so a change that reaches just one of the two is caught. The
// fixture activates the window first because the tests depend on which widget has the focus. Steps
// within a test build on one another: each undo or redo starts from the history left by the lines
// before it.
const Texts kStep1 = {{"Edit1", "50"}, {"Edit2", "1000"}, {"Edit3", "45"}, {"Edit4", "30"},
                      {"Edit5", "24"}, {"Edit6", "15"},   {"Edit15", "15"}};

class UndoGuiTest : public SheetGuiTest {
 protected:
  void SetUp() override {
    SheetGuiTest::SetUp();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  QWidget* focus() { return QApplication::focusWidget(); }
  QAction* action(const char* name) { return window->action(name); }
  // The key goes to the widget with the focus, as the keyboard sends it.
  void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // focusWidget() is null when nothing has the focus; the window then takes the key.
    QTest::keyClick(focus() ? focus() : window.get(), k, mods);
    QApplication::processEvents();
  }
};

TEST_F(UndoGuiTest, EnterPassesTheResetButtonsThatTabReaches) {
  const char* resets[] = {"Button2", "Button4", "Button8", "Button9"};
  auto isReset = [&](const QWidget* w) {
    for (const char* r : resets)
      if (w && w->objectName() == QLatin1String(r)) return true;
    return false;
  };
  for (const char* sheet : {"Panel3", "Panel204"}) {
    SCOPED_TRACE(sheet);
    // The second name just picks this branch and labels the trace; the widget clicked is Panel201.
    if (QString::fromLatin1(sheet) == QLatin1String("Panel204")) {
      clickWidget("Panel201");  // the mat sheet
    } else {
      clickWidget(sheet);
    }
    QApplication::processEvents();
    int tabReached = 0;
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
      // findChildren also returns fields of sheets that are not showing, so hidden, disabled and
      // non-Tab fields are skipped.
      if (!e->isVisible() || !e->isEnabled() || !(e->focusPolicy() & Qt::TabFocus)) continue;
      e->setFocus();
      QTest::keyClick(e, Qt::Key_Tab);
      if (isReset(focus())) ++tabReached;
      // Tab has moved the focus away; Enter has to start from the same field for the two keys to
      // be comparable.
      e->setFocus();
      QTest::keyClick(e, Qt::Key_Return);
      // The message is built only on failure, when isReset has already found focus() to be
      // non-null.
      EXPECT_FALSE(isReset(focus())) << e->objectName().toStdString() << " → "
                                     << focus()->objectName().toStdString();
    }
    // Without this the Enter check could pass merely because no reset button follows a field in
    // the Tab order.
    EXPECT_GE(tabReached, 1);  // Tab still goes there
  }
}

TEST_F(UndoGuiTest, CtrlZAndCtrlYInAFieldUndoTheSheet) {
  clickWidget("Panel3");
  ASSERT_NE(window->editMenu(), nullptr);
  // Opening a sheet does not count as a change to undo.
  EXPECT_FALSE(action("UndoAction")->isEnabled());
  typeInto("Edit34", QStringLiteral("北側"));
  typeInto("Edit1", QStringLiteral("50"));
  QApplication::processEvents();
  EXPECT_EQ(action("UndoAction")->text(), QStringLiteral("元に戻す(&U): 入力"));
  EXPECT_TRUE(action("UndoAction")->isEnabled());
  auto* edit1 = widget<QLineEdit>("Edit1");
  edit1->setFocus();
  // "50" was typed as two key clicks, yet one undo empties the field: typing in one field is
  // undone as a whole.
  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(text("Edit1"), "");
  EXPECT_EQ(edit1->text(), QString());
  EXPECT_EQ(text("Edit34"), "北側");  // the typing of another field is a change of its own
  key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(edit1->text(), QStringLiteral("50"));
  key(Qt::Key_Z, Qt::ControlModifier);
  // Ctrl+Shift+Z is a second key for redo, bringing back the "50" that the line above undid.
  key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(edit1->text(), QStringLiteral("50"));
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(UndoGuiTest, AResetByTheMouseAndNewByTheMenuAreUndone) {
  clickWidget("Panel3");
  typeAll(kStep1);
  press("Button3", "① 計算");
  ASSERT_EQ(text("Panel10"), "11.11");
  press("Button2", "新　規");
  ASSERT_EQ(text("Edit1"), "");
  ASSERT_EQ(text("Panel10"), "");
  QApplication::processEvents();
  // 編集(E) on the sheet's menu row names the change.
  auto* bar = window->findChild<ToolBarWidget*>();
  ASSERT_NE(bar, nullptr);
  auto* edit = bar->findChild<QToolButton*>(QStringLiteral("EditButton"));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->text(), QStringLiteral("編集(&E)"));
  // Emitting the signal runs whatever refreshes the menu without opening a popup.
  emit window->editMenu()->aboutToShow();
  EXPECT_EQ(action("UndoAction")->text(), QStringLiteral("元に戻す(&U): 「新　規」"));
  action("UndoAction")->trigger();
  EXPECT_EQ(text("Edit1"), "50");
  // The computed result returns with the inputs, without pressing Button3 again.
  EXPECT_EQ(text("Panel10"), "11.11");
  EXPECT_EQ(widget<QLineEdit>("Edit1")->text(), QStringLiteral("50"));
  EXPECT_EQ(action("RedoAction")->text(), QStringLiteral("やり直し(&R): 「新　規」"));

  action("NewAction")->trigger();  // the window's own box answers the save question
  QApplication::processEvents();
  ASSERT_EQ(text("Edit1"), "");
  EXPECT_EQ(window->windowTitle(), QStringLiteral("無題 - Fundolo"));
  // The history outlives New, so one undo brings back both the inputs and the result.
  action("UndoAction")->trigger();
  EXPECT_EQ(text("Edit1"), "50");
  EXPECT_EQ(text("Panel10"), "11.11");
  EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().text;
}

}  // namespace
}  // namespace fundolo::gui::test
