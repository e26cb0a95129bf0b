// The panel "仕様規定・追加の検定" through the real widgets: opened from the menu,
// a typed value flips its row as the user types, the house's storeys and frost
// depth at its top reach the rows, a row takes the user to its input, and the
// sheet's title carries a mark while a row fails.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>

#include "app/rules_panel.h"
#include "sheet_gui_fixture.h"

namespace fundolo::gui::test {
namespace {

const Texts kWorkedStrip = {{"Edit1", "50"},   {"Edit2", "1000"}, {"Edit3", "45"},  {"Edit4", "30"},
                            {"Edit5", "24"},   {"Edit6", "15"},   {"Edit15", "15"}, {"Edit8", "20"},
                            {"Edit10", "364"}, {"Edit13", "60"},  {"Edit14", "4"}};

class RulesPanelGui : public SheetGuiTest {
 protected:
  void settle() { QTest::qWait(RulesPanel::kSettleMs + 30); }
  RulesPanel& panel() { return window->rulesPanel(); }
  QTableWidget* table() { return panel().table(); }
  // The row whose rule reads `words` at its start, or -1.
  int row(const QString& words) {
    for (int r = 0; r < table()->rowCount(); ++r)
      if (table()->item(r, 0)->text().startsWith(words)) return r;
    return -1;
  }
  QString cell(const QString& words, int column) {
    const int r = row(words);
    return r < 0 ? QString() : table()->item(r, column)->text();
  }
  void openPanel() {
    QAction* a = window->action("RulesAction");
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(window->calcMenu()->actions().contains(a));
    a->trigger();
    ASSERT_TRUE(panel().isVisible());
  }
};

TEST_F(RulesPanelGui, TypingFlipsTheRowAndTheMarkOnTheSheetsTitle) {
  clickWidget("Panel3");
  chooseItem("ComboBox2", 1);
  chooseItem("ComboBox3", 1);
  typeAll(kWorkedStrip);
  openPanel();
  EXPECT_EQ(panel().windowTitle(), QStringLiteral("仕様規定・追加の検定"));
  const QString df = QStringLiteral("根入れの深さ Df（24cm以上）");
  EXPECT_EQ(cell(df, 1), QStringLiteral("24"));
  EXPECT_EQ(cell(df, 3), QStringLiteral("適合"));
  EXPECT_TRUE(!panel().failMark() || !panel().failMark()->isVisible());

  typeInto("Edit5", "20");
  settle();
  EXPECT_EQ(cell(df, 1), QStringLiteral("20"));
  EXPECT_EQ(cell(df, 2), QStringLiteral("＜ 24"));
  EXPECT_EQ(cell(df, 3), QStringLiteral("不適合"));
  EXPECT_EQ(table()->item(row(df), 3)->foreground().color(), QColor(Qt::red));
  ASSERT_NE(panel().failMark(), nullptr);
  EXPECT_TRUE(panel().failMark()->isVisible());
  EXPECT_EQ(panel().failMark()->text(), QStringLiteral("仕様規定 不適合"));
  EXPECT_TRUE(widget("Edit34")->geometry().contains(panel().failMark()->geometry()));

  typeInto("Edit5", "24");
  settle();
  EXPECT_EQ(cell(df, 3), QStringLiteral("適合"));
  EXPECT_FALSE(panel().failMark()->isVisible());
  // Nothing of the sheet changed: no step ran, no text was written.
  EXPECT_EQ(text("Panel10"), "");
}

TEST_F(RulesPanelGui, TheHouseAtTheTopReachesTheRows) {
  clickWidget("Panel3");
  typeAll(kWorkedStrip);
  openPanel();
  const QString width = QStringLiteral("底盤の幅 B");
  EXPECT_EQ(panel().storeys()->currentText(), QStringLiteral("2階建て"));
  EXPECT_TRUE(cell(width, 2).contains(QStringLiteral("2階建て")));
  EXPECT_EQ(cell(width, 3).left(2), QStringLiteral("確認"));
  QTest::keyClick(panel().storeys(), Qt::Key_Up);
  EXPECT_EQ(panel().storeys()->currentText(), QStringLiteral("平屋"));
  EXPECT_EQ(model().house.storeys, Storeys::One);
  EXPECT_TRUE(cell(width, 2).contains(QStringLiteral("平屋")));

  const QString frost = QStringLiteral("根入れの深さ Df（凍結深度以上）");
  EXPECT_EQ(row(frost), -1) << "no frost depth: not checked";
  QTest::keyClicks(panel().frostDepth(), "30");
  EXPECT_EQ(cell(frost, 3), QStringLiteral("不適合"));
  QTest::keyClick(panel().frostDepth(), Qt::Key_Backspace);
  EXPECT_EQ(cell(frost, 3), QStringLiteral("適合"));  // 24 ≧ 3
  panel().frostDepth()->clear();
  QTest::keyClicks(panel().frostDepth(), "x");
  EXPECT_EQ(row(frost), -1) << "a text that is no depth checks nothing";
}

TEST_F(RulesPanelGui, ARowTakesTheUserToItsInput) {
  clickWidget("Panel3");
  typeAll(kWorkedStrip);
  openPanel();
  const int r = row(QStringLiteral("立上りの幅 b"));
  ASSERT_GE(r, 0);
  panel().goToRow(r);
  EXPECT_EQ(QApplication::focusWidget(), widget("Edit15"));
  // The rise's stirrup pitch is greyed without stirrups: the row goes to the check box.
  panel().goToRow(row(QStringLiteral("立上りの補強筋の間隔")));
  EXPECT_EQ(QApplication::focusWidget(), widget("CheckBox1"));
}

TEST_F(RulesPanelGui, TheMatSheetHasItsOwnRowsAndTheSettingsAreKept) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath(QStringLiteral("settings.ini"));
  {
    QSettings s(file, QSettings::IniFormat);
    s.setValue(RulesPanel::kStoreysKey, 1);
    s.setValue(RulesPanel::kFrostDepthKey, QStringLiteral("45"));
  }
  panel().useSettings(std::make_unique<QSettings>(file, QSettings::IniFormat));
  EXPECT_EQ(model().house.storeys, Storeys::One);
  EXPECT_EQ(model().house.frostDepthCm, 45.0);
  clickWidget("Panel210");
  typeAll({{"Edit21", "600"}, {"Edit22", "400"}, {"Edit26", "30"}});
  openPanel();
  EXPECT_EQ(cell(QStringLiteral("短辺 Lx ≦ 長辺 Ly"), 3), QStringLiteral("不適合"));
  EXPECT_EQ(cell(QStringLiteral("根入れの深さ Df（凍結深度以上）"), 3), QStringLiteral("不適合"));
  ASSERT_NE(panel().failMark(), nullptr);
  EXPECT_TRUE(panel().failMark()->isVisible());
  panel().frostDepth()->clear();
  QTest::keyClicks(panel().frostDepth(), "20");
  EXPECT_EQ(QSettings(file, QSettings::IniFormat).value(RulesPanel::kFrostDepthKey).toString(),
            QStringLiteral("20"));
  HouseDefaults() = HouseSettings{};
}

}  // namespace
}  // namespace fundolo::gui::test

namespace fundolo::gui::test {
namespace {

// The panel opens beside the window and stays on the desktop: right of the window
// where it fits, left of it where not, and within the desktop's edges otherwise.
TEST(RulesPanelPlace, BesideTheWindowAndOnTheDesktop) {
  const QRect desk(0, 0, 1280, 1024);
  const QSize panel(400, 500);
  struct Case {
    const char* what;
    QRect window;
    QPoint at;
  } cases[] = {
      {"room on the right", QRect(100, 50, 560, 600), QPoint(664, 50)},
      {"centred on a narrow screen: on the left", QRect(500, 200, 560, 600), QPoint(96, 200)},
      {"no room either side: at the desktop's right", QRect(300, 10, 900, 600), QPoint(880, 10)},
      {"low on the desktop: raised to fit", QRect(100, 800, 560, 600), QPoint(664, 524)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BesideWindow(c.window, panel, desk), c.at) << c.what;
  EXPECT_EQ(BesideWindow(QRect(500, 200, 560, 600), panel, QRect()), QPoint(1064, 200))
      << "no desktop known: right of the window";
}

}  // namespace
}  // namespace fundolo::gui::test
