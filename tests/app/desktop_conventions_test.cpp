// The conventions of a desktop program through the real window: the usual
// shortcuts shown in the menus, an access key of its own for every menu item,
// and copying out of the sheet — one cell with Ctrl+C or its context menu, the
// whole sheet with 編集 → 結果をコピー as text and as a tab-separated table.
#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <set>

#include "app/report_dialogs.h"
#include "app/sheet_copy.h"
#include "listing/listing.h"
#include "sheet_gui_fixture.h"

namespace fundolo::gui::test {
namespace {

// Drives the real window with synthetic clicks and key presses, then reads back what a user would
// see: menu captions, focus, the message box and the clipboard. Tests about a sheet first open it
// by clicking its panel or by running the worked strip steps, since the start screen has nothing
// to copy. The clipboard belongs to the whole application, so tests clear it or put a known text
// on it wherever a leftover could pass for a result. The print preview is tested apart from the
// window, with its own dialog and a small page painter.
class DesktopTest : public SheetGuiTest {
 protected:
  QAction* editItem(const char* name) {
    // Only the menu's direct entries are searched, not submenus. A miss is recorded as a test
    // failure, yet the caller still gets null.
    for (QAction* a : window->editMenu()->actions())
      if (a->objectName() == QLatin1String(name)) return a;
    ADD_FAILURE() << name << " is not in 編集(E)";
    return nullptr;
  }
};

TEST_F(DesktopTest, TheUsualShortcutsRunTheirCommandsAndShowInTheMenus) {
  clickWidget("Panel3");
  // Qt matches these shortcuts against the active window, so the keys below would trigger nothing
  // before activation has taken effect.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  struct Row {
    const char* action;
    const char* keys;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  const Row rows[] = {
      {"NewAction", "Ctrl+N", Qt::Key_N, Qt::ControlModifier},
      {"OpenAction", "Ctrl+O", Qt::Key_O, Qt::ControlModifier},
      {"SaveAction", "Ctrl+S", Qt::Key_S, Qt::ControlModifier},
      {"SaveAsAction", "Ctrl+Shift+S", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier},
      {"PrintAction", "Ctrl+P", Qt::Key_P, Qt::ControlModifier},
      {"ExAction", "Ctrl+Q", Qt::Key_Q, Qt::ControlModifier},
      {"HpAction", "F1", Qt::Key_F1, Qt::NoModifier},
      {"RecalcAllAction", "F9", Qt::Key_F9, Qt::NoModifier},
  };
  // The keys go to whatever has the focus. Starting from a text field shows that the field doesn't
  // swallow them.
  widget("Edit1")->setFocus();
  for (const Row& r : rows) {
    QAction* a = window->action(r.action);
    ASSERT_NE(a, nullptr) << r.action;
    EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(r.keys))) << r.action;
    EXPECT_TRUE(a->isShortcutVisibleInContextMenu()) << r.action;
    // The command itself (dialogs, the browser, the exit question) is not run here.
    QObject::disconnect(a, &QAction::triggered, window.get(), nullptr);
    // The spy has its own connection, made after the window's were removed, so it still counts.
    // Exactly one is expected: a key sequence shared by two actions is ambiguous in Qt and would
    // trigger neither, giving 0.
    QSignalSpy triggered(a, &QAction::triggered);
    QTest::keyClick(QApplication::focusWidget(), r.key, r.modifiers);
    EXPECT_EQ(triggered.count(), 1) << r.keys;
  }
  // The mat sheet has them too.
  clickWidget("Panel201");
  // SaveAsAction was cut off from the window in the loop above, so this press is counted without
  // opening a dialog.
  QSignalSpy saveAs(window->action("SaveAsAction"), &QAction::triggered);
  QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(saveAs.count(), 1);
}

TEST_F(DesktopTest, CtrlQAsksTheExitQuestion) {
  clickWidget("Panel3");
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  // The answer has to be in place before the key press, because the question is put and answered
  // while the key is being handled.
  boxes.answer = false;
  QTest::keyClick(widget("Edit1"), Qt::Key_Q, Qt::ControlModifier);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "本当に終了してもよろしいですか？");
  EXPECT_TRUE(window->isVisible());
}

// The letter after "&" of a caption; 0 when it has none.
QChar AccessKey(const QString& text) {
  // A doubled "&&" is a literal ampersand and is stepped over as a pair. In "A&&B(&C)" the search
  // stops at 1, resumes at 3, finds the mark at 5 and returns C. A lone "&" at the end gives no
  // key. Upper case makes "&c" and "&C" collide.
  for (qsizetype i = text.indexOf(QLatin1Char('&')); i >= 0 && i + 1 < text.size();
       i = text.indexOf(QLatin1Char('&'), i + 2))
    if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toUpper();
  return {};
}

TEST_F(DesktopTest, EveryMenuItemHasAnAccessKeyOfItsOwn) {
  clickWidget("Panel3");
  auto* bar = widget("ToolBar1");
  ASSERT_NE(bar, nullptr);
  // The toolbar buttons compete for keys among themselves. Each menu below gets a fresh set, so
  // the same letter may recur in different menus.
  std::set<QChar> buttons;
  // Counted so that the test can't pass by finding no menus to check.
  int menus = 0;
  for (QToolButton* b : bar->findChildren<QToolButton*>()) {
    const QChar key = AccessKey(b->text());
    EXPECT_FALSE(key.isNull()) << b->text().toStdString();
    EXPECT_TRUE(buttons.insert(key).second) << b->text().toStdString();
    std::vector<QMenu*> open{b->menu()};
    while (!open.empty()) {
      QMenu* menu = open.back();
      open.pop_back();
      ++menus;
      std::set<QChar> keys;
      for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        // Submenus wait on the stack and are checked as menus of their own; their caption still
        // counts among the keys of this one.
        if (a->menu()) open.push_back(a->menu());
        const QChar key = AccessKey(a->text());
        EXPECT_FALSE(key.isNull()) << a->text().toStdString();
        EXPECT_TRUE(keys.insert(key).second) << a->text().toStdString();
      }
    }
  }
  // ファイル (with its recent files), 編集, 計算, ヘルプ.
  EXPECT_GE(menus, 5);
}

TEST_F(DesktopTest, CtrlCOnACellCopiesItsText) {
  workedStripSteps(2);
  QApplication::clipboard()->clear();
  clickWidget("Panel10");  // σe
  // The click must leave the focus on the cell, as the copy key is sent to the focused widget.
  EXPECT_TRUE(widget("Panel10")->hasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("11.11"));
  // In a field, Ctrl+C is the field's own: its selection.
  typeInto("Edit2", QStringLiteral("1000"));
  auto* edit = widget<QLineEdit>("Edit2");
  edit->setSelection(0, 2);
  QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("10"));
}

TEST_F(DesktopTest, TheContextMenuOfACellCopiesItOrTheWholeSheet) {
  workedStripSteps(2);
  QApplication::clipboard()->clear();
  QWidget* cell = widget("Panel13");  // fe'
  QStringList items;
  // Showing the menu blocks the emit below until the menu closes, so the inspection is queued
  // first and runs while the popup is open.
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // A failed assertion leaves only this lambda; the item list then stays empty and the
    // comparison after the emit fails too.
    ASSERT_NE(menu, nullptr);
    for (QAction* a : menu->actions()) items << a->text();
    menu->actions().front()->trigger();
    menu->close();
  });
  emit cell->customContextMenuRequested(cell->rect().center());
  EXPECT_EQ(items, (QStringList{QStringLiteral("コピー(&C)"), QStringLiteral("結果をコピー(&T)")}));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("25.2"));
}

TEST_F(DesktopTest, CopyResultsPutsTheListingAndATableOnTheClipboard) {
  workedStripSteps(2);
  QApplication::clipboard()->clear();
  QAction* copy = editItem("CopyResultsAction");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->text(), QStringLiteral("結果をコピー(&T)"));
  copy->trigger();
  const QMimeData* data = QApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  QStringList listing;
  for (const std::string& l : BuildListing(model(), ListingForm::View))
    listing << QString::fromStdString(l);
  EXPECT_EQ(data->text(), listing.join(QLatin1Char('\n')) + QLatin1Char('\n'));

  const QString table = QString::fromUtf8(data->data(QLatin1String(kTableMimeType)));
  QStringList rows = table.split(QLatin1Char('\n'));
  // Splitting text that ends in a newline leaves an empty last piece. It is taken off here so that
  // the checks below see only real rows.
  ASSERT_EQ(rows.takeLast(), QString());  // the last row ends its line too
  ASSERT_GE(rows.size(), 3);
  EXPECT_EQ(rows[0], QStringLiteral("検定項目\t計算式\t計算値\t関係\t許容値\t判定\t検定比"));
  // Seven columns need six tabs, even where a cell is empty.
  for (const QString& row : rows) EXPECT_EQ(row.count(QLatin1Char('\t')), 6) << row.toStdString();
  // The sheet shows "25.2 ≧ σe"; the table puts the result first.
  EXPECT_EQ(rows[1].toStdString(),
            QStringLiteral("接地圧σe\t有効地耐力fe'=30-20×0.24=25.2kN/㎡≧σe→OK\t11.11\t≦"
                           "\t25.2\tOK\t0.45")
                .toStdString());
  // The last column is value over limit, rounded up to two decimals: 125 / 9124 = 0.0137 gives
  // 0.02, as 11.11 / 25.2 = 0.441 gives 0.45 in the row before.
  EXPECT_EQ(rows[2].toStdString(),
            "Ma\tMa=6.35×19667×7.306/100=9124Nm≧M→OK\t125\t≦\t9124\tOK\t0.02");
}

TEST_F(DesktopTest, EveryCheckOfTheEccentricFootingHasItsFormulaLineInTheTable) {
  clickWidget("Panel3");
  clickCheckBox("CheckBox5", true);
  workedStripSteps(3);
  typeAll({{"Edit43", "364"}, {"Edit45", "349"}, {"Edit46", "273"}, {"Edit47", "259"}});
  // Pressed after the four fields are filled, so that the copied table is calculated with them.
  press("Button5", "③ 計算");
  editItem("CopyResultsAction")->trigger();
  QStringList rows =
      QString::fromUtf8(QApplication::clipboard()->mimeData()->data(QLatin1String(kTableMimeType)))
          .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  rows.removeFirst();
  ASSERT_GE(rows.size(), 8);
  // The loop judges only the rows that are there; this flag proves that the row of the left span
  // is among them.
  bool torsion = false;
  for (const QString& row : rows) {
    const QStringList f = row.split(QLatin1Char('\t'));
    ASSERT_EQ(f.size(), 7) << row.toStdString();
    // The line the verdict is read on, with the capacity it was judged by.
    EXPECT_TRUE(f[1].contains(f[4])) << row.toStdString();
    EXPECT_FALSE(f[5].isEmpty()) << row.toStdString();
    torsion = torsion || f[0] == QStringLiteral("左側ｽﾊﾟﾝ");
  }
  EXPECT_TRUE(torsion);
}

TEST_F(DesktopTest, NothingToCopyOnTheStartScreen) {
  // A known text rather than an empty clipboard, so that a copy that wrongly cleared it would
  // show.
  QApplication::clipboard()->setText(QStringLiteral("kept"));
  editItem("CopyResultsAction")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
}

// Three pages with their number on each.
void ThreePages(QPrinter* printer) {
  QPainter p(printer);
  for (int page = 1; page <= 3; ++page) {
    // The painter starts on the first page, so a new one is begun only before pages 2 and 3.
    // Another call would make the label count four.
    if (page > 1) printer->newPage();
    p.drawText(100, 100, QString::number(page));
  }
}

TEST(PreviewTest, TheLabelCountsThePageShownWhicheverWayItIsReached) {
  int printed = 0;
  // Printing is replaced by a counter, so Ctrl+P can be checked without a printer.
  PagePreviewDialog preview(ThreePages, [&](QWidget*) { ++printed; });
  preview.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
  preview.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&preview));
  QApplication::processEvents();
  EXPECT_EQ(preview.pageText(), QStringLiteral("1 / 3"));
  // The keys of the buttons, wherever the focus is in the preview.
  QWidget* at = preview.view();
  at->setFocus();
  QTest::keyClick(at, Qt::Key_PageDown);
  EXPECT_EQ(preview.pageText(), QStringLiteral("2 / 3"));
  QTest::keyClick(at, Qt::Key_PageDown);
  QTest::keyClick(at, Qt::Key_PageDown);  // no page after the last
  EXPECT_EQ(preview.pageText(), QStringLiteral("3 / 3"));
  QTest::keyClick(at, Qt::Key_PageUp);
  EXPECT_EQ(preview.pageText(), QStringLiteral("2 / 3"));
  QTest::keyClick(at, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(preview.pageText(), QStringLiteral("1 / 3"));
  QTest::keyClick(at, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(preview.pageText(), QStringLiteral("3 / 3"));
  // Scrolled back to the top by hand.
  for (QScrollBar* s : preview.view()->findChildren<QScrollBar*>())
    if (s->orientation() == Qt::Vertical) s->setValue(s->minimum());
  EXPECT_EQ(preview.pageText(), QStringLiteral("1 / 3"));

  const qreal zoom = preview.view()->zoomFactor();
  QTest::keyClick(at, Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_GT(preview.view()->zoomFactor(), zoom);
  QTest::keyClick(at, Qt::Key_Minus, Qt::ControlModifier);
  // One step in and one step out must cancel, so the two zoom factors have to be reciprocal.
  EXPECT_DOUBLE_EQ(preview.view()->zoomFactor(), zoom);
  QTest::keyClick(at, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(printed, 1);
  // Escape comes last because it hides the preview that the other keys need.
  QTest::keyClick(at, Qt::Key_Escape);
  EXPECT_FALSE(preview.isVisible());
}

}  // namespace
}  // namespace fundolo::gui::test
