// The design assist in the real window: the menu item and its shortcut, the
// dialog's rows, "適用" typing the chain into the sheet, "元に戻す" and Ctrl+Z
// bringing the sheet back exactly, and the ratio in the verdict cells' tooltips.
#include <QHelpEvent>
#include <QTimer>
#include <functional>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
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
  // Name, value now, ratio, verdict, proposal, ratio after, cost against today's.
  EXPECT_EQ(cell(d, 0, 0), QStringLiteral("接地圧σe"));
  EXPECT_EQ(cell(d, 0, 1), QStringLiteral("25.2 ＜ 33.33"));
  EXPECT_EQ(cell(d, 0, 2), QStringLiteral("1.33"));
  EXPECT_EQ(cell(d, 0, 3), QStringLiteral("Bを広げる"));
  EXPECT_EQ(d->table()->item(0, 3)->foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(cell(d, 0, 4), QStringLiteral("B 90→120 cm"));
  EXPECT_EQ(cell(d, 0, 5), QStringLiteral("1.00"));
  EXPECT_EQ(cell(d, 0, 6), QStringLiteral("+957 円/m"));  // 30 × 15 cm of concrete, D10@35 × 30 cm
  // ② passes now and fails once B is wider: its fix, which also brings the bars
  // within the notice's @30 cm.
  EXPECT_EQ(cell(d, 1, 0), QStringLiteral("Ma"));
  EXPECT_EQ(cell(d, 1, 3), QStringLiteral("OK"));
  EXPECT_EQ(cell(d, 1, 4), QStringLiteral("主筋 D10@35→D10@30（前の提案の後で NG）"));
  EXPECT_EQ(cell(d, 1, 6), QStringLiteral("+38 円/m"));
  // d 15→20 cm would pass Ma too, but leaves the bars @35 cm, beyond the notice's
  // 30 cm (a rule the sheet breaks today): no alternative keeps a rule broken.
  EXPECT_EQ(cell(d, 2, 0), QStringLiteral("Ma中"));
  EXPECT_EQ(cell(d, 2, 4), QStringLiteral("-"));
  EXPECT_EQ(d->chainLabel()->text(),
            QStringLiteral("提案: B 90→120 cm; 主筋 D10@35→D10@30; b 15→20 cm"));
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
  EXPECT_EQ(widget<QLineEdit>("Edit15")->text(), QStringLiteral("20"));  // 2-D19 take 16.65 cm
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

// The ground is a finding: said in red where the proposal would be, not in the
// chain, nothing to apply, and never "すべて OK".
TEST_F(DesignAssistGui, TheGroundIsAFindingNeverAnAppliedChange) {
  clickWidget("Panel210");
  const std::vector<std::pair<const char*, const char*>> mat = {
      {"Edit20", "150"}, {"Edit21", "200"}, {"Edit22", "300"}, {"Edit25", "15"},  {"Edit26", "10"},
      {"Edit23", "20"},  {"Edit28", "20"},  {"Edit31", "20"},  {"Edit30", "20"},  {"Edit42", "20"},
      {"Edit33", "200"}, {"Edit35", "15"},  {"Edit36", "60"},  {"Edit44", "100"}};
  for (const auto& [name, value] : mat) typeInto(name, value);
  for (const char* sel : {"ComboBox5", "ComboBox11", "ComboBox7", "ComboBox12"}) window->form().choose(sel, 2);
  window->form().choose("ComboBox8", 5);
  window->form().choose("ComboBox9", 5);
  for (const char* step : {"Button6", "Button7", "Button10"}) clickWidget(step);
  DesignAssistDialog* d = openByKey();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(cell(d, 0, 0), QStringLiteral("接地圧σe"));
  EXPECT_EQ(cell(d, 0, 4), QStringLiteral("必要な地耐力 qa ≧ 29 kN/㎡: 地盤改良または基礎形式の見直し"));
  EXPECT_EQ(d->table()->item(0, 4)->foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(d->chainLabel()->text(), QStringLiteral("提案: なし"));
  EXPECT_EQ(d->afterLabel()->text(), QStringLiteral("適用しても NG が残ります: 接地圧σe"));
  EXPECT_FALSE(d->applyButton()->isEnabled());

  // Without the beam's inputs step ③ stops; the slab still gets its proposal.
  typeInto("Edit36", "");
  typeInto("Edit23", "40");
  for (const char* spacing : {"Edit28", "Edit31", "Edit30", "Edit42"}) typeInto(spacing, "30");
  for (const char* sel : {"ComboBox5", "ComboBox11", "ComboBox7", "ComboBox12"}) window->form().choose(sel, 0);
  clickWidget("Button6");
  clickWidget("Button7");
  clickWidget("Button10");
  QApplication::processEvents();
  EXPECT_TRUE(d->chainLabel()->text().startsWith(QStringLiteral("提案 (③ 計算 より前の段): Lx下端筋 D10@30→D10,D13@20、Ly下端筋 D10@30→D10@20")))
      << d->chainLabel()->text().toStdString();
  EXPECT_EQ(d->afterLabel()->text(),
            QStringLiteral("③ 計算 が終わらないので、その段からは提案できません。入力を確かめてください。"));
  EXPECT_TRUE(d->applyButton()->isEnabled());
  if (const char* dir = std::getenv("FUNDOLO_SHOT_DIR")) d->grab().save(QString(dir) + "/assist-slab-only.png");
}

// The settings table: a bound typed in changes the advice at once and is kept in
// the settings; a value that is no positive number is refused; 初期値に戻す.
TEST_F(DesignAssistGui, TheSettingsTableChangesTheBounds) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString ini = dir.filePath(QStringLiteral("settings.ini"));
  window->designAssist().useSettings(std::make_unique<QSettings>(ini, QSettings::IniFormat));
  ShowNarrowStrip();
  DesignAssistDialog* d = openByKey();
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(cell(d, 0, 4), QStringLiteral("B 90→120 cm"));
  // B may not pass 100 cm: the footing's width cannot fix the pressure, the ground can.
  auto edit = [&](std::function<void(QDialog*, QTableWidget*)> act) {
    QTimer::singleShot(0, [&] {
      auto* s = d->findChild<QDialog*>(QStringLiteral("AssistSettingsDialog"));
      ASSERT_NE(s, nullptr);
      act(s, s->findChild<QTableWidget*>(QStringLiteral("AssistSettingsTable")));
    });
    QTest::mouseClick(d->settingsButton(), Qt::LeftButton);
  };
  auto ok = [](QDialog* s) {
    for (QPushButton* b : s->findChildren<QPushButton*>())
      if (b->text() == QStringLiteral("OK")) b->click();
  };
  edit([&](QDialog* s, QTableWidget* t) {
    EXPECT_EQ(t->rowCount(), 8);
    EXPECT_EQ(t->item(2, 0)->text(), QStringLiteral("フーチング幅 B の上限"));
    EXPECT_EQ(t->item(2, 1)->text(), QStringLiteral("150"));
    EXPECT_EQ(t->item(2, 2)->text(), QStringLiteral("cm"));
    EXPECT_EQ(t->item(6, 1)->text(), QStringLiteral("20000"));
    t->item(2, 1)->setText(QStringLiteral("100"));
    ok(s);
  });
  EXPECT_EQ(cell(d, 0, 4), QStringLiteral("必要な地耐力 fe ≧ 39 kN/㎡: 地盤改良または基礎形式の見直し"));
  EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value("assist/maxFootingWidth").toDouble(), 100.0);

  // Not a positive number: said, and the dialog stays until it is mended or cancelled.
  edit([&](QDialog* s, QTableWidget* t) {
    t->item(0, 1)->setText(QStringLiteral("-5"));
    QTimer::singleShot(0, [] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->text(), QStringLiteral("梁せい h の上限 には正の数を入れてください。"));
      box->accept();
    });
    ok(s);
    EXPECT_TRUE(s->isVisible());
    // Back to the defaults, and kept.
    for (QPushButton* b : s->findChildren<QPushButton*>())
      if (b->text() == QStringLiteral("初期値に戻す")) b->click();
    EXPECT_EQ(t->item(0, 1)->text(), QStringLiteral("100"));
    EXPECT_EQ(t->item(2, 1)->text(), QStringLiteral("150"));
    ok(s);
  });
  EXPECT_EQ(cell(d, 0, 4), QStringLiteral("B 90→120 cm"));
  EXPECT_FALSE(QSettings(ini, QSettings::IniFormat).contains("assist/maxFootingWidth"));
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
  EXPECT_EQ(RatioTip(window->form(), "Panel28"), QStringLiteral("検定比 0.79 (Ma: 2344 ÷ 2970)"));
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
