// The house project in the real window: made and added to from the file menu,
// its panel beside the sheet read in the background, a line opened by a
// double-click with the usual save question, a missing line marked and found
// again, "すべて計算し直す" with one question and a summary of what changed,
// "計算書の作成" from the project, and the project in the recent files.
// clang-format off
#include "window_fixture.h"
// clang-format on
#include "app/project_panel.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTimer>
#include <fstream>

#include "app/book_dialog.h"
#include "app/change_keeper.h"
#include "app/project_settings_dialog.h"
#include "asking_save.h"
#include "cli/batch.h"
#include "files/temp_dir.h"
#include "form/changes.h"
#include "form/recovery.h"

namespace fundolo::gui::test {
namespace {

namespace fs = std::filesystem;

QString Q(const fs::path& p) { return QString::fromStdString(PathToUtf8(p)); }

class ProjectPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path data = fs::path(FUNDOLO_TESTDATA) / "batch";
    // X1 and the bath's mat are current; Y1 is as the fixture holds it, stale.
    ASSERT_TRUE(
        batch::RecalcFile(PathToUtf8(data / "strip-ok.nuk"), PathToUtf8(dir.path() / "X1.nuk"), false)
            .written);
    fs::create_directories(dir.path() / PathFromUtf8("べた"));
    ASSERT_TRUE(batch::RecalcFile(PathToUtf8(data / "mat-ok.bek"),
                                  PathToUtf8(dir.path() / PathFromUtf8("べた") / PathFromUtf8("浴室.bek")), false)
                    .written);
    fs::copy_file(data / "strip-ng.nuk", dir.path() / "Y1.nuk");
    window = std::make_unique<MainWindow>(&boxes);
    window->keeper().useSettings(
        std::make_unique<QSettings>(Q(dir.path() / "settings.ini"), QSettings::IniFormat));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  void TearDown() override { window.reset(); }

  ProjectPanel& panel() { return window->projectPanel(); }
  QTableWidget* table() { return panel().table(); }
  QString cell(int row, int column) { return table()->item(row, column)->text(); }
  void waitForRows(int rows) {
    QTRY_VERIFY_WITH_TIMEOUT(!panel().refreshing(), 5000);
    ASSERT_EQ(table()->rowCount(), rows);
  }
  void doubleClick(int row) {
    const QRect r = table()->visualItemRect(table()->item(row, ProjectPanel::kLabel));
    // A double-click begins with a press, as a user's does.
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
  }
  void click(QPushButton* b) {
    ASSERT_TRUE(b->isEnabled()) << b->text().toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
  }
  // The project of the three lines, written beside them.
  fs::path writeProject() {
    project::Project p;
    p.name = "山田邸";
    p.designer = "山田設計";
    p.lines = {{"X1.nuk", "X1通り"}, {"べた/浴室.bek", "浴室"}, {"Y1.nuk", "Y1通り"}};
    const fs::path file = dir.path() / PathFromUtf8("山田邸.fundolo");
    EXPECT_FALSE(project::WriteProject(file, p));
    return file;
  }

  fundolo::testing::TempDir dir;
  fundolo::test::AskingSave<RecordedBoxes> boxes;
  std::unique_ptr<MainWindow> window;
};

TEST_F(ProjectPanelTest, NewProjectFromTheMenuTakesTheSheetShownAndStandsBesideIt) {
  const QSize before = window->size();
  EXPECT_TRUE(panel().isHidden());
  // 物件に追加 without a project says what to do first.
  window->action("ProjectAddAction")->trigger();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_NE(boxes.boxes[0].text.find("物件を新規作成"), std::string::npos);

  panel().askProjectToCreate = [&] { return Q(dir.path() / PathFromUtf8("新しい家.fundolo")); };
  int houseChanged = 0;
  QObject::connect(&panel(), &ProjectPanel::houseChanged, [&] { ++houseChanged; });
  EXPECT_FALSE(panel().houseRules());
  window->action("ProjectNewAction")->trigger();
  EXPECT_EQ(houseChanged, 1);
  ASSERT_TRUE(panel().houseRules());
  EXPECT_EQ(panel().houseRules()->storeys, project::Storeys::Two);
  ASSERT_TRUE(panel().hasProject());
  EXPECT_FALSE(panel().isHidden());
  EXPECT_EQ(window->width(), before.width() + ProjectPanel::kWidth);
  EXPECT_EQ(window->height(), std::max(before.height(), ProjectPanel::kMinHeight));
  EXPECT_EQ(panel().project().name, "新しい家");
  EXPECT_FALSE(panel().recalcButton()->isEnabled()) << "nothing to recalculate yet";

  window->openFile(PathToUtf8(dir.path() / "X1.nuk"));
  window->action("ProjectAddAction")->trigger();
  window->openFile(PathToUtf8(dir.path() / PathFromUtf8("べた") / PathFromUtf8("浴室.bek")));
  window->action("ProjectAddAction")->trigger();
  waitForRows(2);
  const project::Project onDisk = project::ReadProject(dir.path() / PathFromUtf8("新しい家.fundolo"));
  ASSERT_EQ(onDisk.lines.size(), 2u);
  EXPECT_EQ(onDisk.lines[1].path, "べた/浴室.bek");
  EXPECT_EQ(cell(0, ProjectPanel::kLabel), QStringLiteral("X1"));
  EXPECT_EQ(cell(1, ProjectPanel::kSheet), QStringLiteral("べた基礎"));
  EXPECT_EQ(cell(0, ProjectPanel::kVerdict), QStringLiteral("OK"));
  // The same file twice is refused with a word, not added.
  boxes.boxes.clear();
  window->action("ProjectAddAction")->trigger();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_NE(boxes.boxes[0].text.find("すでにこの物件にあります"), std::string::npos);
  EXPECT_EQ(panel().project().lines.size(), 2u);

  // 物件を閉じる: the window is as wide as the sheet again.
  const QSize withPanel = window->size();
  click(panel().findChild<QPushButton*>(QStringLiteral("ProjectClose")));
  EXPECT_TRUE(panel().isHidden());
  EXPECT_EQ(window->size(), withPanel - QSize(ProjectPanel::kWidth, 0));
}

TEST_F(ProjectPanelTest, TheTableSaysWhatCheckSaysAndMarksAMissingLine) {
  const fs::path file = writeProject();
  fs::rename(dir.path() / "Y1.nuk", dir.path() / "moved-Y1.nuk");
  window->openFile(PathToUtf8(file));  // as the command line and the recent files do
  waitForRows(3);
  for (int row = 0; row < 2; ++row) {
    const project::LineSummary& s = panel().lines()[static_cast<std::size_t>(row)];
    const batch::CheckOutcome c = batch::CheckFile(PathToUtf8(s.file));
    double largest = 0;
    std::string name;
    for (const CheckResult& r : c.checks)
      if (r.ratio && *r.ratio > largest) largest = *r.ratio, name = r.name;
    EXPECT_EQ(cell(row, ProjectPanel::kGoverning).toStdString(), name);
    EXPECT_EQ(cell(row, ProjectPanel::kVerdict), QStringLiteral("OK"));
    EXPECT_EQ(cell(row, ProjectPanel::kMarks), QString());
  }
  EXPECT_EQ(cell(2, ProjectPanel::kVerdict), QStringLiteral("ファイルなし"));
  EXPECT_TRUE(cell(2, ProjectPanel::kMarks).contains(QStringLiteral("が見つかりません")));
  EXPECT_TRUE(panel().header()->text().contains(QStringLiteral("山田邸")));

  // A double-click on the missing line offers to find it; the file chosen is
  // recorded relative to the project and read.
  boxes.answer = true;
  panel().askLineFile = [&](const QString& missing) {
    EXPECT_TRUE(missing.endsWith(QStringLiteral("Y1.nuk")));
    return Q(dir.path() / "moved-Y1.nuk");
  };
  doubleClick(2);
  ASSERT_FALSE(boxes.boxes.empty());
  EXPECT_NE(boxes.boxes.back().text.find("ファイルの場所を指定しますか"), std::string::npos);
  waitForRows(3);
  EXPECT_EQ(project::ReadProject(file).lines[2].path, "moved-Y1.nuk");
  EXPECT_EQ(cell(2, ProjectPanel::kSheet), QStringLiteral("布基礎"));
  EXPECT_EQ(cell(2, ProjectPanel::kVerdict), QStringLiteral("NG"));
  EXPECT_EQ(cell(2, ProjectPanel::kMarks), QStringLiteral("再計算が必要、仕様規定 不適合"));

  const QImage shot = window->grab().toImage();
  // Beside the test program, to be looked at.
  shot.save(QStringLiteral("project-panel.png"));
}

TEST_F(ProjectPanelTest, DoubleClickOpensALineAskingToSaveTheSheetShown) {
  window->openFile(PathToUtf8(writeProject()));
  waitForRows(3);
  window->openFile(PathToUtf8(dir.path() / "Y1.nuk"));
  auto* title = qobject_cast<QLineEdit*>(window->controlWidget("Edit34"));
  ASSERT_NE(title, nullptr);
  QTest::keyClicks(title, QStringLiteral("x"));
  ASSERT_TRUE(window->form().modified(DataKind::Strip));
  // The usual question; キャンセル keeps the sheet as it is.
  boxes.saveAnswers = {SaveAnswer::Cancel};
  doubleClick(0);
  ASSERT_EQ(boxes.questions.size(), 1u);
  EXPECT_NE(boxes.questions[0].find("Y1.nuk"), std::string::npos);
  EXPECT_EQ(window->form().changes->strip.file, PathToUtf8(dir.path() / "Y1.nuk"));
  boxes.saveAnswers = {SaveAnswer::Discard};
  doubleClick(0);
  EXPECT_EQ(window->form().changes->strip.file, PathToUtf8(dir.path() / "X1.nuk"));
  // Nothing the sheet keeps beyond its client area (the report figures) shows
  // through the panel.
  const QRect area = panel().geometry();
  for (int y = area.top() + 1; y < area.bottom(); y += 10)
    for (int x = area.left() + 1; x < area.right(); x += 10) {
      QWidget* at = window->childAt(x, y);
      ASSERT_TRUE(at == &panel() || panel().isAncestorOf(at))
          << x << "," << y << ": " << (at ? at->objectName().toStdString() : "none");
    }
  doubleClick(1);
  EXPECT_EQ(window->form().screen(), Screen::Mat);
}

TEST_F(ProjectPanelTest, RecalculateAllSavesEveryLineAfterOneQuestionAndSaysWhatChanged) {
  window->openFile(PathToUtf8(writeProject()));
  waitForRows(3);
  EXPECT_EQ(cell(2, ProjectPanel::kMarks), QStringLiteral("再計算が必要、仕様規定 不適合"));
  // No: nothing is written.
  boxes.answer = false;
  click(panel().recalcButton());
  EXPECT_FALSE(batch::CheckFile(PathToUtf8(dir.path() / "Y1.nuk")).stale.empty());
  boxes.boxes.clear();
  boxes.answer = true;
  click(panel().recalcButton());
  ASSERT_EQ(boxes.boxes.size(), 2u);  // the question, then the summary
  EXPECT_EQ(boxes.boxes[0].icon, MessageIcon::Question);
  const std::string summary = boxes.boxes[1].text;
  EXPECT_NE(summary.find("変わった通り 1 件 (全 3 件)"), std::string::npos) << summary;
  EXPECT_NE(summary.find("Y1通り: NG 2.14 再計算が必要、仕様規定 不適合 → NG 2.14 仕様規定 不適合"),
            std::string::npos)
      << summary;
  EXPECT_TRUE(batch::CheckFile(PathToUtf8(dir.path() / "Y1.nuk")).stale.empty());
  EXPECT_EQ(cell(2, ProjectPanel::kMarks), QStringLiteral("仕様規定 不適合"));  // its top cover of 3 cm
}

TEST_F(ProjectPanelTest, TheDocumentComesFromTheProjectInItsOrder) {
  window->openFile(PathToUtf8(writeProject()));
  waitForRows(3);
  bool shown = false;
  panel().bookDialogShown = [&](BookDialog& d) {
    shown = true;
    EXPECT_EQ(d.files(), (QStringList{Q(dir.path() / "X1.nuk"), Q(dir.path() / PathFromUtf8("べた") / PathFromUtf8("浴室.bek")),
                                      Q(dir.path() / "Y1.nuk")}));
    EXPECT_EQ(d.title(), QStringLiteral("山田邸 基礎計算書"));
    const book::Book b = d.prepare();
    EXPECT_EQ(b.coverLines,
              (std::vector<std::string>{"物件名　山田邸", "設計者　山田設計", "階数　2階建て"}));
    QTimer::singleShot(0, &d, &QDialog::reject);
  };
  click(panel().bookButton());
  EXPECT_TRUE(shown);
}

TEST_F(ProjectPanelTest, SettingsOrderLabelsAndRemovalAreKeptInTheProjectFile) {
  const fs::path file = writeProject();
  window->openFile(PathToUtf8(file));
  waitForRows(3);

  // 物件の設定: typed into the dialog's fields and confirmed with OK; a bearing
  // that is no number is refused first and the dialog stays.
  int shown = 0;
  std::vector<Message> refusal;
  panel().settingsDialogShown = [&](ProjectSettingsDialog& d) {
    ++shown;
    QTimer::singleShot(0, &d, [&] {
      // Japanese arrives as an input method's commit.
      QInputMethodEvent commit;
      commit.setCommitString(QStringLiteral("世田谷区"));
      QApplication::sendEvent(d.address, &commit);
      d.storeys->setCurrentIndex(0);
      QTest::keyClicks(d.bearing, QStringLiteral("abc"));
      QPushButton* ok = d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
      QTest::mouseClick(ok, Qt::LeftButton);
      refusal = boxes.boxes;
      EXPECT_TRUE(d.isVisible());
      d.bearing->clear();
      QTest::keyClicks(d.bearing, QStringLiteral("50"));
      QTest::mouseClick(ok, Qt::LeftButton);
    });
  };
  click(panel().settingsButton());
  ASSERT_EQ(shown, 1);
  ASSERT_EQ(refusal.size(), 1u);
  EXPECT_NE(refusal[0].text.find("地耐力"), std::string::npos);
  project::Project p = project::ReadProject(file);
  EXPECT_EQ(p.address, "世田谷区");
  EXPECT_EQ(p.rules.storeys, project::Storeys::One);
  EXPECT_EQ(p.ground.bearing, 50);
  EXPECT_EQ(p.lines.size(), 3u) << "the lines stay";
  EXPECT_TRUE(panel().header()->text().contains(QStringLiteral("平屋")));
  EXPECT_TRUE(panel().header()->text().contains(QStringLiteral("地耐力 50 kN/㎡")));

  waitForRows(3);
  // 上へ on the last line.
  table()->setCurrentCell(2, ProjectPanel::kLabel);
  click(panel().upButton());
  EXPECT_EQ(project::ReadProject(file).lines[1].label, "Y1通り");
  EXPECT_EQ(cell(1, ProjectPanel::kLabel), QStringLiteral("Y1通り"));
  EXPECT_EQ(table()->currentRow(), 1);

  // A label typed in place: the table's editor (F2) opens on it, and what it
  // commits is kept.
  QTest::keyClick(table(), Qt::Key_F2);
  ASSERT_NE(qobject_cast<QLineEdit*>(table()->indexWidget(table()->currentIndex())), nullptr);
  table()->item(1, ProjectPanel::kLabel)->setText(QStringLiteral("Y1"));
  EXPECT_EQ(project::ReadProject(file).lines[1].label, "Y1");

  // 物件から外す asks first; the file stays.
  boxes.answer = false;
  click(panel().removeButton());
  EXPECT_EQ(project::ReadProject(file).lines.size(), 3u);
  boxes.answer = true;
  click(panel().removeButton());
  p = project::ReadProject(file);
  ASSERT_EQ(p.lines.size(), 2u);
  EXPECT_EQ(p.lines[1].label, "浴室");
  EXPECT_TRUE(fs::exists(dir.path() / "Y1.nuk"));
  waitForRows(2);
}

TEST_F(ProjectPanelTest, ALineSavedInTheWindowIsReadAgain) {
  window->openFile(PathToUtf8(writeProject()));
  waitForRows(3);
  EXPECT_EQ(cell(2, ProjectPanel::kMarks), QStringLiteral("再計算が必要、仕様規定 不適合"));
  window->openFile(PathToUtf8(dir.path() / "Y1.nuk"));
  window->action("RecalcAllAction")->trigger();
  window->action("SaveAction")->trigger();
  waitForRows(3);
  EXPECT_EQ(cell(2, ProjectPanel::kMarks), QStringLiteral("仕様規定 不適合"));  // its top cover of 3 cm
}

// The recovery store keeps nothing on Windows yet.
#ifndef _WIN32
TEST_F(ProjectPanelTest, ARestoreAfterACrashOpensTheProjectAgain) {
  const QString state = Q(dir.path() / "state");
  const fs::path file = writeProject();
  window->keeper().keepRecoveryCopies(state);
  window->openFile(PathToUtf8(file));
  window->openFile(PathToUtf8(dir.path() / "X1.nuk"));
  auto* title = qobject_cast<QLineEdit*>(window->controlWidget("Edit34"));
  ASSERT_NE(title, nullptr);
  QTest::keyClicks(title, QStringLiteral("x"));
  QTRY_VERIFY_WITH_TIMEOUT(window->form().changes->recovery->has(DataKind::Strip), 5000);
  QTRY_VERIFY_WITH_TIMEOUT(!panel().refreshing(), 5000);
  window.reset();  // gone without a normal end, as in a crash

  window = std::make_unique<MainWindow>(&boxes);
  window->keeper().keepRecoveryCopies(state);
  boxes.answer = true;  // 復元しますか？ → はい
  window->keeper().offerRecovery();
  EXPECT_TRUE(window->form().modified(DataKind::Strip));
  ASSERT_TRUE(panel().hasProject());
  EXPECT_EQ(panel().path(), Q(file));
  waitForRows(3);
}
#endif

TEST_F(ProjectPanelTest, TheProjectIsInTheRecentFilesAndABrokenOneIsSaid) {
  const fs::path file = writeProject();
  window->openFile(PathToUtf8(file));
  ASSERT_FALSE(window->keeper().recentFiles().isEmpty());
  // The window keeps paths in Qt's form ("/" on Windows too).
  EXPECT_EQ(window->keeper().recentFiles().front(), QDir::fromNativeSeparators(Q(file)));
  click(panel().findChild<QPushButton*>(QStringLiteral("ProjectClose")));
  // The recent files' item opens it again.
  QAction* recent = window->keeper().recentMenu()->actions().front();
  recent->trigger();
  EXPECT_TRUE(panel().hasProject());
  waitForRows(3);

  std::ofstream(dir.path() / "broken.fundolo") << "{\"format\":\"fundolo-project\",\"version\":7}";
  boxes.boxes.clear();
  panel().askProjectToOpen = [&] { return Q(dir.path() / "broken.fundolo"); };
  window->action("ProjectOpenAction")->trigger();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].icon, MessageIcon::Error);
  EXPECT_NE(boxes.boxes[0].text.find("broken.fundolo"), std::string::npos);
  EXPECT_NE(boxes.boxes[0].text.find("新しい版 (7)"), std::string::npos);
  EXPECT_EQ(panel().path(), QDir::fromNativeSeparators(Q(file))) << "the open project stays";
}

}  // namespace
}  // namespace fundolo::gui::test
