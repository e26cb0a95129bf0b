// "計算書の作成(&B)…" in the real window: the dialog lists the shown sheet's file,
// adds files through its file dialog, reorders and removes them, takes a title and
// writes the document as PDF; and the print command's PDF dialog proposes the
// data file's name.
// clang-format off
// The fixture first: it names ::testing as testing, which fundolo::testing would hide.
#include "window_fixture.h"
// clang-format on
#include "app/book_dialog.h"

#include <QDir>
#include <QListWidget>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

#include "cli/batch.h"
#include "files/temp_dir.h"

namespace fundolo::gui::test {
namespace {

namespace fs = std::filesystem;

QString Q(const fs::path& p) { return QString::fromStdString(p.string()); }

QString Output(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(20000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

void Click(QPushButton* b) {
  ASSERT_TRUE(b->isEnabled()) << b->text().toStdString();
  QTest::mouseClick(b, Qt::LeftButton);
}

// Clicks a row of the list as a user does.
void pick(QListWidget* list, int row) {
  const QRect r = list->visualItemRect(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
  ASSERT_EQ(list->selectedItems().size(), 1);
  ASSERT_EQ(list->row(list->selectedItems().front()), row);
}

class BookDialogTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    const fs::path data = fs::path(FUNDOLO_TESTDATA) / "batch";
    // Files whose results are current: the fixtures recalculated.
    for (auto [from, to] : {std::pair{"strip-ok.nuk", "A.nuk"},
                            {"mat-ok.bek", "B.bek"},
                            {"strip-eccentric.nuk", "C.nuk"}})
      ASSERT_TRUE(
          batch::RecalcFile((data / from).string(), (dir.path() / to).string(), false).written);
  }
  fundolo::testing::TempDir dir;
};

TEST_F(BookDialogTest, PickReorderTitleAndWriteThePdf) {
  window->openFile((dir.path() / "A.nuk").string());
  ASSERT_TRUE(boxes.boxes.empty());
  const QString pdf = Q(dir.path() / "house.pdf");
  QString proposed;
  QStringList order;
  bool ran = false;
  window->bookDialogShown = [&](BookDialog& d) {
    QTimer::singleShot(0, &d, [&] {
      ran = true;
      // The shown sheet's own file is there already.
      ASSERT_EQ(d.files(), QStringList{Q(dir.path() / "A.nuk")});
      // The file dialog's choice is added, a file already listed only once.
      d.askFiles = [&] {
        return QStringList{Q(dir.path() / "C.nuk"), Q(dir.path() / "A.nuk"),
                           Q(dir.path() / "B.bek")};
      };
      Click(d.addButton());
      ASSERT_EQ(d.list()->count(), 3);
      // B up to the top, C removed, then C again at the end.
      EXPECT_FALSE(d.upButton()->isEnabled());
      pick(d.list(), 2);
      Click(d.upButton());
      Click(d.upButton());
      EXPECT_FALSE(d.upButton()->isEnabled());
      pick(d.list(), 2);
      EXPECT_FALSE(d.downButton()->isEnabled());
      Click(d.removeButton());
      d.askFiles = [&] { return QStringList{Q(dir.path() / "C.nuk")}; };
      Click(d.addButton());
      order = d.files();
      d.titleEdit()->setFocus();
      QTest::keyClicks(d.titleEdit(), QStringLiteral("Yamada"));
      auto* pdfButton = d.findChildren<QRadioButton*>().at(2);
      ASSERT_EQ(pdfButton->text(), QStringLiteral("PDF ファイル"));
      QTest::mouseClick(pdfButton, Qt::LeftButton, Qt::NoModifier,
                        QPoint(4, pdfButton->height() / 2));
      ASSERT_EQ(d.output(), ReportOutput::PdfFile);
      d.askPdfPath = [&](const QString& p) {
        proposed = p;
        return pdf;
      };
      Click(d.makeButton());
    });
  };
  window->action("BookAction")->trigger();
  ASSERT_TRUE(ran);
  EXPECT_EQ(order, (QStringList{Q(dir.path() / "B.bek"), Q(dir.path() / "A.nuk"),
                                Q(dir.path() / "C.nuk")}));
  EXPECT_EQ(proposed, Q(dir.path() / "Yamada.pdf"));
  EXPECT_TRUE(boxes.boxes.empty());
  ASSERT_TRUE(QFileInfo::exists(pdf));
  const QString info = Output(QStringLiteral("pdfinfo"), {pdf});
  // Cover, one summary page, B (1), A (1), C (eccentric: 2), each with its rules.
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+9\\n"))))
      << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Yamada\\n"))))
      << info.toStdString();
  const QString summary =
      Output(QStringLiteral("pdftotext"), {"-layout", "-f", "2", "-l", "2", pdf, "-"});
  const qsizetype b = summary.indexOf(QStringLiteral("B.bek")),
                  a = summary.indexOf(QStringLiteral("A.nuk")),
                  c = summary.indexOf(QStringLiteral("C.nuk"));
  EXPECT_TRUE(b > 0 && b < a && a < c) << summary.toStdString();
}

TEST_F(BookDialogTest, NothingListedWithoutAFileAndNothingMadeWithoutFiles) {
  bool ran = false;
  window->bookDialogShown = [&](BookDialog& d) {
    QTimer::singleShot(0, &d, [&] {
      ran = true;
      EXPECT_EQ(d.list()->count(), 0);
      EXPECT_FALSE(d.makeButton()->isEnabled());
      EXPECT_FALSE(d.make());
      // A cancelled PDF dialog writes nothing and keeps the dialog open.
      d.addFiles({Q(dir.path() / "A.nuk")});
      d.setOutput(ReportOutput::PdfFile);
      d.askPdfPath = [](const QString&) { return QString(); };
      Click(d.makeButton());
      EXPECT_TRUE(d.isVisible());
      d.reject();
    });
  };
  window->action("BookAction")->trigger();
  EXPECT_TRUE(ran);
  EXPECT_FALSE(fs::exists(dir.path() / "基礎計算書.pdf"));
}

TEST_F(BookDialogTest, ThePreviewShowsEveryPageOfTheDocument) {
  window->openFile((dir.path() / "C.nuk").string());
  int pages = -1;
  bool ran = false;
  window->bookDialogShown = [&](BookDialog& d) {
    QTimer::singleShot(0, &d, [&] {
      ran = true;
      d.addFiles({Q(dir.path() / "A.nuk")});
      ASSERT_EQ(d.output(), ReportOutput::Preview);  // as the print command offers first
      QTimer::singleShot(0, &d, [&] {
        QWidget* preview = QApplication::activeModalWidget();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->windowTitle(), QStringLiteral("レポートプレビュー"));
        auto* view = preview->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(view, nullptr);
        view->updatePreview();
        pages = view->pageCount();
        qobject_cast<QDialog*>(preview)->accept();
      });
      Click(d.makeButton());
    });
  };
  window->action("BookAction")->trigger();
  ASSERT_TRUE(ran);
  // Cover, summary, C (2 pages and its rules), A (1 page and its rules).
  EXPECT_EQ(pages, 7);
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST(PdfNaming, TheDataFilesNameAndTheSheetsTitle) {
  struct Case {
    const char* file;
    const char* title;
    const char* proposed;
    const char* pdfTitle;
  } cases[] = {
      {"/p/X1.nuk", "山田邸 X1", "/p/X1.pdf", "山田邸 X1"},
      {"/p/X1.nuk", "  ", "/p/X1.pdf", "X1.nuk"},
      {"/p/a.b.bek", "", "/p/a.b.pdf", "a.b.bek"},
      {"*.nuk", "", "計算書.pdf", ""},
      {"*.bek", "べた", "計算書.pdf", "べた"},
  };
  for (const Case& c : cases) {
    const PdfNaming n = PdfNamingFor(c.file, c.title);
    EXPECT_EQ(n.proposedPath, QString::fromUtf8(c.proposed)) << c.file;
    EXPECT_EQ(n.title, QString::fromUtf8(c.pdfTitle)) << c.file;
  }
}

}  // namespace
}  // namespace fundolo::gui::test
