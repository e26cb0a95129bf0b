// The ground survey dialog in the real window: the button beside each sheet's
// bearing field, rows typed into the table with their Nsw and self-sinking marks,
// N̄sw, qa and the warnings for the sheet's Df, CSV import and paste, 「反映」
// typing the governing qa rounded down into the field, which then is stale.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <cstdlib>

#include "app/ground_survey_dialog.h"
#include "checks/staleness.h"
#include "window_fixture.h"

namespace fundolo::gui::test {
namespace {

class GroundSurveyGui : public WindowTest {
 protected:
  GroundSurveyDialog* openFrom(const char* button) {
    auto* b = window->findChild<QPushButton*>(button);
    EXPECT_NE(b, nullptr) << button;
    if (!b) return nullptr;
    EXPECT_TRUE(b->isVisible());
    QTest::mouseClick(b, Qt::LeftButton);
    auto* d = window->findChild<GroundSurveyDialog*>();
    EXPECT_NE(d, nullptr);
    if (d) {
      EXPECT_TRUE(d->isVisible());
      EXPECT_EQ(d->windowTitle(), QStringLiteral("地盤調査 (SWS)"));
    }
    return d;
  }
  // Types into a cell as a user does: F2, the text, Enter.
  void typeCell(QTableWidget* t, int row, int column, const QString& text) {
    t->setFocus();
    t->setCurrentCell(row, column);
    QTest::keyClick(t, Qt::Key_F2);
    // The editor now open (the ones closed before wait to be deleted).
    QLineEdit* line = nullptr;
    for (QLineEdit* e : t->viewport()->findChildren<QLineEdit*>())
      if (e->isVisible()) line = e;
    ASSERT_NE(line, nullptr);
    line->selectAll();
    bool ascii = true;
    for (QChar c : text) ascii = ascii && c.unicode() < 0x80;
    if (ascii)
      QTest::keyClicks(line, text);
    else
      line->insert(text);  // as an input method commits it
    QTest::keyClick(line, Qt::Key_Return);
    QApplication::processEvents();  // the view commits and closes the editor queued
  }
  void save(QWidget* w, const char* name) {
    if (const char* dir = std::getenv("FUNDOLO_SHOTS")) w->grab().save(QString(dir) + "/" + name);
  }
  QString cell(QTableWidget* t, int r, int c) { return t->item(r, c)->text(); }
};

TEST_F(GroundSurveyGui, RowsTypedGiveQaAndWarningsAndApplyTypesItIntoFe) {
  clickWidget("Panel3");  // the strip sheet
  for (auto [field, value] : {std::pair{"Edit1", "300"},
                              {"Edit2", "1000"},
                              {"Edit3", "90"},
                              {"Edit4", "30"},
                              {"Edit5", "24"},
                              {"Edit6", "15"},
                              {"Edit15", "15"}})
    typeInto(field, value);
  // The button sits in the free end of fe's row, clear of its neighbours.
  auto* b = window->findChild<QPushButton*>("GroundSurveyStrip");
  ASSERT_NE(b, nullptr);
  const QRect g = b->geometry();
  EXPECT_EQ(g.y(), widget("Edit4")->geometry().y());
  for (const char* other : {"Edit15", "Button3", "Edit5"})
    EXPECT_FALSE(g.intersects(widget(other)->geometry())) << other;
  EXPECT_LE(g.right(), widget("GroupBox1")->geometry().right());
  clickWidget("Button3");  // step ①, whose results 反映 makes stale
  save(window.get(), "sws-strip-sheet.png");
  const std::vector<int> before = StaleSteps(window->form());
  ASSERT_EQ(std::count(before.begin(), before.end(), 1), 0);

  GroundSurveyDialog* d = openFrom("GroundSurveyStrip");
  ASSERT_NE(d, nullptr);
  QTableWidget* t = d->table(0);
  const char* rows[][4] = {{"0.25", "1.00", "6", ""},          {"0.40", "1.00", "3", ""},
                           {"0.50", "0.75", "0", "自沈"},      {"1.00", "1.00", "10", ""},
                           {"1.30", "1.00", "90", ""},         {"2.50", "1.00", "60", ""},
                           {"3.00", "0.50", "0", "急激な自沈"}};
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 4; ++c)
      if (*rows[r][c]) typeCell(t, r, c, QString::fromUtf8(rows[r][c]));
  EXPECT_EQ(cell(t, 1, GroundSurveyDialog::kLength), "15");
  EXPECT_EQ(cell(t, 1, GroundSurveyDialog::kNsw), "20.0");
  EXPECT_EQ(cell(t, 4, GroundSurveyDialog::kNsw), "300.0");
  EXPECT_EQ(cell(t, 2, GroundSurveyDialog::kSinking), "自沈");
  EXPECT_EQ(cell(t, 3, GroundSurveyDialog::kSinking), "");
  const QString shown = d->resultLabel()->text();
  EXPECT_TRUE(shown.contains("地点 1: N̄sw = 52.6 回/m, qa = 61.6 kN/㎡")) << shown.toStdString();
  EXPECT_TRUE(shown.contains("基礎底面下2m以内に荷重 0.75 kN で自沈する層 (深さ 0.40〜0.50 m)"));
  EXPECT_TRUE(
      shown.contains("基礎底面下2mを超え5m以内に荷重 0.50 kN で自沈する層 (深さ 2.50〜3.00 m)"));
  EXPECT_TRUE(shown.contains("採用 qa = 61.6 kN/㎡ (地点 1)"));
  EXPECT_TRUE(shown.contains("平13国交告第1113号 第2 第三号"));
  save(d, "sws-dialog.png");

  // The design ground level 0.26 m above the survey's: the base rises to -0.02 m,
  // and the 2 m band, 0.02 m short of data at its top, is averaged over 1.98 m.
  QLineEdit* gl = d->groundLevelField();
  gl->setFocus();
  QTest::keyClick(gl, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(gl, "0.26");
  EXPECT_TRUE(d->resultLabel()->text().contains("試験は基礎底面下 1.98 m"));
  gl->selectAll();
  QTest::keyClicks(gl, "0");

  QTest::mouseClick(d->applyButton(), Qt::LeftButton);
  EXPECT_EQ(text("Edit4"), "61");
  const std::vector<int> after = StaleSteps(window->form());
  EXPECT_EQ(std::count(after.begin(), after.end(), 1), 1);
  EXPECT_TRUE(d->statusLabel()->text().contains("61"));
  // What was typed stays with the sheet, and comes back with the dialog.
  ASSERT_EQ(window->form().stripGround.points.size(), 1u);
  EXPECT_EQ(window->form().stripGround.points[0].rows[6].feel, "急激な自沈");
  d->close();
  QApplication::processEvents();
  GroundSurveyDialog* again = openFrom("GroundSurveyStrip");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(cell(again->table(0), 6, GroundSurveyDialog::kFeel), "急激な自沈");
  again->close();
}

TEST_F(GroundSurveyGui, MatSheetImportsFilesPastesRowsAndNamesBrokenLines) {
  clickWidget("Panel210");  // the mat sheet
  typeInto("Edit26", "50");
  auto* b = window->findChild<QPushButton*>("GroundSurveyMat");
  ASSERT_NE(b, nullptr);
  for (const char* other : {"ComboBox14", "Button6", "Edit23"})
    EXPECT_FALSE(b->geometry().intersects(widget(other)->geometry())) << other;
  // The strip sheet's button, if its sheet was ever made, is hidden with it.
  if (auto* s = window->findChild<QPushButton*>("GroundSurveyStrip")) {
    EXPECT_FALSE(s->isVisible());
  }
  save(window.get(), "sws-mat-sheet.png");
  GroundSurveyDialog* d = openFrom("GroundSurveyMat");
  ASSERT_NE(d, nullptr);
  const QString data = QStringLiteral(FUNDOLO_TESTDATA "/sws/");
  d->importFiles({data + "A.csv", data + "B.csv"});
  ASSERT_EQ(d->points()->count(), 2);  // A went into the empty first point
  EXPECT_EQ(d->points()->tabText(0), "A");
  EXPECT_EQ(d->points()->tabText(1), "B");
  EXPECT_TRUE(d->resultLabel()->text().contains("採用 qa = 64.5 kN/㎡ (地点 B)"));
  save(d, "sws-dialog-mat.png");
  QTest::mouseClick(d->applyButton(), Qt::LeftButton);
  EXPECT_EQ(text("Edit23"), "64");

  d->importFiles({data + "broken.csv"});
  EXPECT_TRUE(d->statusLabel()->text().contains(
      "broken.csv: 3 行目: 半回転数 Na \"x\" が数値ではありません"));
  EXPECT_EQ(d->points()->count(), 2);

  // Rows copied from a spreadsheet, into a new point.
  QTest::mouseClick(d->findChild<QPushButton*>("AddPoint"), Qt::LeftButton);
  ASSERT_EQ(d->points()->count(), 3);
  QGuiApplication::clipboard()->setText("0.25\t1.00\t4\tジャリジャリ\n0.50\t0.75\t0\t自沈\n");
  QTest::mouseClick(d->findChild<QPushButton*>("PasteRows"), Qt::LeftButton);
  QTableWidget* t = d->table(2);
  EXPECT_EQ(cell(t, 0, GroundSurveyDialog::kDepth), "0.25");
  EXPECT_EQ(cell(t, 1, GroundSurveyDialog::kFeel), "自沈");
  EXPECT_EQ(cell(t, 1, GroundSurveyDialog::kSinking), "自沈");
  ASSERT_EQ(window->form().matGround.points.size(), 3u);
  EXPECT_TRUE(window->form().stripGround.empty());
  // More rows than the table has room for: it grows, computed cells and all.
  QTest::mouseClick(d->findChild<QPushButton*>("AddPoint"), Qt::LeftButton);
  QString many;
  for (int r = 1; r <= 20; ++r)
    many += QStringLiteral("%1\t1.00\t%2\n").arg(r * 0.25, 0, 'f', 2).arg(r);
  QGuiApplication::clipboard()->setText(many);
  QTest::mouseClick(d->findChild<QPushButton*>("PasteRows"), Qt::LeftButton);
  QTableWidget* long_ = d->table(3);
  ASSERT_GE(long_->rowCount(), 20);
  EXPECT_EQ(cell(long_, 19, GroundSurveyDialog::kNsw), "80.0");
  EXPECT_EQ(cell(long_, 19, GroundSurveyDialog::kDepth), "5.00");
  d->points()->setCurrentIndex(2);
  t = d->table(2);
  // A typed fault names its point and row, and 反映 waits for it.
  typeCell(t, 1, GroundSurveyDialog::kDepth, "0.2");
  EXPECT_TRUE(d->resultLabel()->text().contains(
      "2 行目: 深さ 0.20 m が上の行 (0.25 m) より深くありません (地点 3)"));
  EXPECT_FALSE(d->applyButton()->isEnabled());
  d->close();
}

}  // namespace
}  // namespace fundolo::gui::test
