// The design assist in the real window: the menu item and its shortcut, the
// dialog's rows, "適用" typing the chain into the sheet, "元に戻す" and Ctrl+Z
// bringing the sheet back exactly, and the ratio in the verdict cells' tooltips.
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include "app/design_assist_dialog.h"
#include "app/ratio_tips.h"
#include "sheet/numbers.h"
#include "window_fixture.h"

namespace fundolo::gui::test {
namespace {

// Every control's state and the remembered values, for "exactly as before".
std::string Snapshot(const Form& f) {
  std::string out;
  for (const Control* c : f.model.controls.all())
    out += c->name() + "=" + c->text() + "|" + std::to_string(c->fontColor()) + "|" +
           std::to_string(c->background()) + std::to_string(c->visible()) +
           std::to_string(c->enabled()) + std::to_string(c->checked()) + "|" +
           std::to_string(c->index()) + "|" + std::to_string(c->left()) + "\n";
  for (const auto& [name, value] : f.model.memory.all()) out += name + ":" + FormatNumber(value) + "\n";
  return out + f.model.eccentricMode;
}

class DesignAssistGui : public WindowTest {
 protected:
  // The strip sheet whose footing is too narrow, with steps ①②③ pressed: B
  // widens, which makes ② fail, and the shear of ③ fails on its own.
  void ShowNarrowStrip() {
    clickWidget("Panel3");
    typeInto("Edit1", "300");
    typeInto("Edit2", "1000");
    typeInto("Edit3", "90");
    typeInto("Edit4", "30");
    typeInto("Edit5", "24");
    typeInto("Edit6", "15");
    typeInto("Edit15", "15");
    typeInto("Edit8", "35");
    typeInto("Edit10", "364");
    typeInto("Edit13", "60");
    window->form().choose("ComboBox2", 7);
    window->form().choose("ComboBox3", 7);
    for (const char* step : {"Button3", "Button1", "Button5"}) clickWidget(step);
    ASSERT_EQ(text("Panel15"), "Bを広げる");
  }
  DesignAssistDialog* openByKey() {
    QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier);
    DesignAssistDialog* d = window->designAssist().dialog();
    EXPECT_NE(d, nullptr);
    if (d) {
      EXPECT_TRUE(d->isVisible());
    }
    return d;
  }
  QString cell(DesignAssistDialog* d, int row, int col) {
    auto* item = d->table()->item(row, col);
    return item ? item->text() : QString();
  }
};

TEST_F(DesignAssistGui, MenuItemInTheCalculationMenu) {
  clickWidget("Panel3");
  auto* button = window->findChild<QToolButton*>(QStringLiteral("CalcButton"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QStringLiteral("計算(&C)"));
  ASSERT_EQ(button->menu(), window->calcMenu());
  QAction* open = window->action("AssistAction");
  ASSERT_NE(open, nullptr);
  EXPECT_TRUE(window->calcMenu()->actions().contains(open));
  EXPECT_EQ(open->text(), QStringLiteral("設計提案(&D)…"));
  EXPECT_EQ(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
  EXPECT_FALSE(window->action("AssistUndoAction")->isEnabled()) << "nothing to undo yet";
}

TEST_F(DesignAssistGui, DialogListsEveryCheckAndChangesNothing) {
  ShowNarrowStrip();
  const std::string before = Snapshot(window->form());
  DesignAssistDialog* d = openByKey();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Snapshot(window->form()), before) << "opening the dialog changes nothing";
  EXPECT_EQ(d->windowTitle(), QStringLiteral("設計提案 - 布基礎"));
  // Name, value now, ratio, verdict, proposal, ratio after.
  EXPECT_EQ(cell(d, 0, 0), QStringLiteral("接地圧σe"));
  EXPECT_EQ(cell(d, 0, 1), QStringLiteral("25.2 ＜ 33.33"));
  EXPECT_EQ(cell(d, 0, 2), QStringLiteral("1.33"));
  EXPECT_EQ(cell(d, 0, 3), QStringLiteral("Bを広げる"));
  EXPECT_EQ(d->table()->item(0, 3)->foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(cell(d, 0, 4), QStringLiteral("B 90→120 cm"));
  EXPECT_EQ(cell(d, 0, 5), QStringLiteral("1.00"));
  // ② passes now and fails once B is wider: its two fixes, steel first.
  EXPECT_EQ(cell(d, 1, 0), QStringLiteral("Ma"));
  EXPECT_EQ(cell(d, 1, 3), QStringLiteral("OK"));
  EXPECT_EQ(cell(d, 1, 4), QStringLiteral("主筋 D10@35→D10@30（前の提案の後で NG）"));
  EXPECT_EQ(cell(d, 2, 4), QStringLiteral("または d 15→20 cm"));
  EXPECT_EQ(d->chainLabel()->text(),
            QStringLiteral("提案: B 90→120 cm; 主筋 D10@35→D10@30; h 60→65 cm"));
  EXPECT_TRUE(d->applyButton()->isEnabled());
  EXPECT_FALSE(d->undoButton()->isEnabled());

  QImage shot = d->grab().toImage();
  EXPECT_FALSE(shot.isNull());
  if (const char* dir = std::getenv("FUNDOLO_SHOT_DIR")) shot.save(QString(dir) + "/design-assist.png");
}

TEST_F(DesignAssistGui, ApplyAndUndoInTheDialog) {
  ShowNarrowStrip();
  const std::string before = Snapshot(window->form());
  DesignAssistDialog* d = openByKey();
  ASSERT_NE(d, nullptr);
  // By keyboard: the apply button takes the focus and Space presses it.
  d->applyButton()->setFocus();
  QTest::keyClick(d->applyButton(), Qt::Key_Space);
  EXPECT_EQ(widget<QLineEdit>("Edit3")->text(), QStringLiteral("120"));
  EXPECT_EQ(widget<QLineEdit>("Edit8")->text(), QStringLiteral("30"));
  EXPECT_EQ(widget<QLineEdit>("Edit13")->text(), QStringLiteral("65"));
  for (const char* v : {"Panel15", "Panel28", "Panel55", "Panel57", "Panel69"})
    EXPECT_EQ(text(v), "OK") << v;
  EXPECT_TRUE(boxes.boxes.empty());
  // The dialog now shows the sheet as applied.
  EXPECT_EQ(d->chainLabel()->text(), QStringLiteral("提案: なし (すべての判定が OK です)"));
  EXPECT_FALSE(d->applyButton()->isEnabled());
  ASSERT_TRUE(d->undoButton()->isEnabled());

  QTest::mouseClick(d->undoButton(), Qt::LeftButton);
  EXPECT_EQ(Snapshot(window->form()), before);
  EXPECT_EQ(widget<QLineEdit>("Edit3")->text(), QStringLiteral("90"));
  EXPECT_EQ(text("Panel15"), "Bを広げる");
  EXPECT_FALSE(d->undoButton()->isEnabled());
  EXPECT_TRUE(d->applyButton()->isEnabled());
}

TEST_F(DesignAssistGui, CtrlZOnceAfterApplying) {
  ShowNarrowStrip();
  const std::string before = Snapshot(window->form());
  DesignAssistDialog* d = openByKey();
  ASSERT_NE(d, nullptr);
  QTest::mouseClick(d->applyButton(), Qt::LeftButton);
  const std::string applied = Snapshot(window->form());
  ASSERT_NE(applied, before);
  d->close();
  QAction* undo = window->action("AssistUndoAction");
  ASSERT_TRUE(undo->isEnabled());
  undo->trigger();
  EXPECT_EQ(Snapshot(window->form()), before);
  EXPECT_FALSE(undo->isEnabled());
  undo->trigger();  // once only
  EXPECT_EQ(Snapshot(window->form()), before);

  // A change of the user's own after applying: nothing for this command to undo
  // any more, so that it never throws away what was typed since.
  QTest::mouseClick(d->applyButton(), Qt::LeftButton);
  ASSERT_TRUE(undo->isEnabled());
  typeInto("Edit10", "300");
  EXPECT_FALSE(undo->isEnabled());
  // Ctrl+Z in the window is the sheet's undo history: the typing first, then the
  // applied proposal as one change, exactly.
  d->close();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QApplication::processEvents();
  EXPECT_EQ(window->form().undoName(), "入力");
  auto* field = widget<QLineEdit>("Edit10");
  field->setFocus();
  QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(window->form().undoName(), "提案の適用");
  QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Snapshot(window->form()), before);
}

// The open dialog follows the sheet: a step pressed after a change of the inputs
// shows in its rows at once.
TEST_F(DesignAssistGui, OpenDialogFollowsTheSheet) {
  ShowNarrowStrip();
  DesignAssistDialog* d = openByKey();
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(cell(d, 0, 3), QStringLiteral("Bを広げる"));
  typeInto("Edit3", "120");
  clickWidget("Button3");
  QApplication::processEvents();
  EXPECT_EQ(cell(d, 0, 1), QStringLiteral("25.2 ≧ 25"));
  EXPECT_EQ(cell(d, 0, 3), QStringLiteral("OK"));
  EXPECT_EQ(cell(d, 0, 4), QStringLiteral("-"));
}

TEST_F(DesignAssistGui, RatioInTheVerdictTooltips) {
  ShowNarrowStrip();
  EXPECT_EQ(RatioTip(window->form(), "Panel15"),
            QStringLiteral("検定比 1.33 (接地圧σe: 33.33 ÷ 25.2)"));
  EXPECT_EQ(RatioTip(window->form(), "Panel28"), QStringLiteral("検定比 0.78 (Ma: 2344 ÷ 3020)"));
  // The real widget: a tooltip event asks the sheet at that moment.
  QWidget* w = widget("Panel69");
  ASSERT_NE(w, nullptr);
  QHelpEvent help(QEvent::ToolTip, w->rect().center(), w->mapToGlobal(w->rect().center()));
  QApplication::sendEvent(w, &help);
  EXPECT_EQ(w->toolTip(), QStringLiteral("検定比 1.07 (Qa: 54595 ÷ 51496)"));
  // Before a step has run there is no ratio to show.
  clickWidget("Button4");  // the beam's reset
  QApplication::sendEvent(w, &help);
  EXPECT_EQ(w->toolTip(), QString());
}

}  // namespace
}  // namespace fundolo::gui::test
