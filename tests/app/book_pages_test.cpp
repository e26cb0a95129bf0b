// The pages of the calculation document laid out: the cover, the summary over as
// many pages as its rows need, each file's report and load pages after it, and the
// page on which each file starts; and the order --sort name gives.
#include "book/book_pages.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "files/temp_dir.h"
#include "ground/sws_csv.h"
#include "report/template.h"

namespace fundolo::book {
namespace {

BookFile Fake(const std::string& name, int checks, int reportPages, int loadRows = -1) {
  BookFile f;
  f.path = "/p/" + name;
  f.name = name;
  f.sheet = Screen::Strip;
  f.title = "家";
  for (int i = 0; i < checks; ++i) {
    CheckResult c;
    c.step = 1;
    c.name = "検定" + std::to_string(i);
    c.left = "10";
    c.relation = "≧";
    c.right = std::to_string(i + 1);
    c.verdict = "OK";
    c.ratio = (i + 1) / 10.0;
    f.checks.push_back(c);
  }
  ReportJob job;
  static const report::TemplateReport* one = report::FindReport("reportn");
  static const report::TemplateReport* two = report::FindReport("report_hn");
  job.layout = reportPages == 2 ? two : one;
  f.job = job;
  if (loadRows >= 0) {
    f.loads = LoadTakeOff{};
    f.loads->rows.resize(loadRows);
  }
  return f;
}

TEST(BookLayout, PagesAreCoverSummaryThenEachFilesReportAndLoads) {
  Book b;
  b.files = {Fake("X1.nuk", 5, 1), Fake("X2.nuk", 9, 2, 3), Fake("bad.nuk", 0, 0),
             Fake("X3.nuk", 5, 1, kLoadRowsPerPage)};
  b.files[2].unreadable = "ファイルが見つかりません";
  b.files[2].job.reset();
  const BookLayout l = LayOutBook(b);
  ASSERT_EQ(l.summaryRows.size(), 1u);
  // 1 cover + 1 summary + X1 (1) + X2 (2 + 1 load page) + X3 (1 + 2 load pages:
  // its rows and the total's row do not fit on one).
  ASSERT_EQ(l.pageCount(), 1 + 1 + 1 + 3 + 3);
  EXPECT_EQ(l.firstPage, (std::vector<int>{3, 4, 0, 7}));
  EXPECT_EQ(l.pages[0].kind, PageKind::Cover);
  EXPECT_EQ(l.pages[1].kind, PageKind::Summary);
  EXPECT_EQ(l.pages[5].kind, PageKind::Loads);
  EXPECT_EQ(l.pages[5].file, 1);
  EXPECT_EQ(l.pages[8].kind, PageKind::Loads);
  EXPECT_EQ(l.pages[8].index, 1);
}

TEST(BookLayout, ALongSummaryContinuesOnNewPagesAndTheStartPagesFollow) {
  Book b;
  for (int i = 1; i <= 60; ++i) b.files.push_back(Fake("X" + std::to_string(i) + ".nuk", 9, 1));
  const BookLayout l = LayOutBook(b);
  ASSERT_GE(l.summaryRows.size(), 5u);
  std::size_t rows = 0;
  int expectedFirst = 1 + static_cast<int>(l.summaryRows.size()) + 1;
  for (const auto& page : l.summaryRows) {
    EXPECT_FALSE(page.empty());
    rows += page.size();
  }
  EXPECT_EQ(rows, b.files.size());
  for (int i = 0; i < 60; ++i) EXPECT_EQ(l.firstPage[i], expectedFirst + i);
  EXPECT_EQ(l.pageCount(), 1 + static_cast<int>(l.summaryRows.size()) + 60);
  // A row that would cross the bottom goes whole to the next page: the pages
  // before the last are about equally full.
  for (std::size_t s = 0; s + 1 < l.summaryRows.size(); ++s)
    EXPECT_EQ(l.summaryRows[s].size(), l.summaryRows[0].size());
}

TEST(BookLayout, EveryPagePaintsItsNumberBelowTheTemplate) {
  Book b;
  b.files = {Fake("X1.nuk", 5, 1, 2)};
  const BookLayout l = LayOutBook(b);
  EXPECT_EQ(PageNumberText(3, 12), QStringLiteral("3 / 12"));
  for (const report::TemplateReport& r :
       {*report::FindReport("reportn"), *report::FindReport("report_hn"),
        *report::FindReport("reportb")})
    for (const report::TemplatePage& p : r.pages)
      for (const report::TemplateItem& item : p.items)
        EXPECT_LT(item.top + (item.height > 0 ? item.height : 5.0), kPageNumberTop) << item.name;
  for (int page = 0; page < l.pageCount(); ++page) {
    const QImage image = RenderBookPage(b, l, page, 50);
    // Something dark in the band of the page number, nothing below it.
    const int top = qRound(kPageNumberTop / 25.4 * 50),
              bottom = qRound((kPageNumberTop + 5) / 25.4 * 50);
    bool ink = false;
    for (int y = top; y < bottom && !ink; ++y)
      for (int x = 0; x < image.width() && !ink; ++x) ink = qGray(image.pixel(x, y)) < 128;
    EXPECT_TRUE(ink) << "page " << page + 1;
  }
}

TEST(BookStatus, PassingFailingStaleAndUnreadable) {
  Book b;
  b.files = {Fake("a.nuk", 3, 1)};
  EXPECT_EQ(BookStatus(b), 0);
  b.files.push_back(Fake("b.nuk", 3, 1));
  b.files[1].checks[2].verdict = "NG";
  EXPECT_EQ(BookStatus(b), 1);
  b.files[1].checks[2].verdict = "OK";
  b.files[1].needsRecalculation = true;
  EXPECT_EQ(BookStatus(b), 1);
  b.files.push_back(Fake("c.nuk", 0, 0));
  b.files[2].unreadable = "x";
  EXPECT_EQ(BookStatus(b), 2);
  EXPECT_EQ(b.files[0].largest()->name, "検定2");
}

TEST(SortByName, DigitsByTheirValue) {
  std::vector<std::string> paths = {"/a/X10.nuk", "/b/X2.nuk",  "/a/Y1.bek",
                                    "/a/X1.nuk",  "/c/X02.nuk", "/a/X1a.nuk"};
  SortByName(paths);
  EXPECT_EQ(paths, (std::vector<std::string>{"/a/X1.nuk", "/a/X1a.nuk", "/b/X2.nuk", "/c/X02.nuk",
                                             "/a/X10.nuk", "/a/Y1.bek"}));
  EXPECT_TRUE(NameBefore("通り2", "通り10"));
  EXPECT_FALSE(NameBefore("X10", "X9"));
}

TEST(BookSurvey, AFileWithASurveyBesideItGetsItsPageAfterItsReport) {
  testing::TempDir dir;
  namespace fs = std::filesystem;
  const fs::path data = dir.path() / "X1.nuk", plain = dir.path() / "X2.nuk";
  fs::copy_file(FUNDOLO_TESTDATA "/batch/strip-ok.nuk", data);
  fs::copy_file(FUNDOLO_TESTDATA "/batch/strip-ok.nuk", plain);
  const SwsRead b = ReadSwsFile(FUNDOLO_TESTDATA "/sws/B.csv");
  ASSERT_TRUE(b.ok());
  ASSERT_FALSE(WriteSwsCompanion(data, {b.survey, 0, {}, {}}));

  Book book;
  book.files = PrepareBookFiles({data.string(), plain.string()}, 1);
  ASSERT_TRUE(book.files[0].survey);
  EXPECT_FALSE(book.files[1].survey);
  const BookSurvey& s = *book.files[0].survey;
  EXPECT_EQ(s.error, "");
  // Evaluated for the Df of the file's own sheet.
  EXPECT_EQ(s.result.baseDepth, *SwsBaseDepth(std::stold(s.df), 0));
  EXPECT_TRUE(s.result.settlementToExamine);
  const BookLayout l = LayOutBook(book);
  const int reportPages = book.files[0].job->pageCount();
  const BookPage& page = l.pages[static_cast<std::size_t>(l.firstPage[0] - 1 + reportPages)];
  EXPECT_EQ(page.kind, PageKind::Survey);
  EXPECT_EQ(page.file, 0);
  EXPECT_EQ(l.firstPage[1], l.firstPage[0] + reportPages + 1);

  const QImage img = RenderBookPage(book, l, l.firstPage[0] - 1 + reportPages, 100);
  if (const char* shots = std::getenv("FUNDOLO_SHOTS"))
    img.save(QString(shots) + "/sws-book-page.png");
  // The plot is on the page: the warned row's colour below the texts.
  int warned = 0;
  for (int y = img.height() / 2; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) warned += img.pixelColor(x, y) == QColor(215, 30, 30);
  EXPECT_GT(warned, 100);

  // A companion that cannot be read is said on the page rather than dropped.
  std::ofstream(SwsCompanionPath(data), std::ios::binary) << "0.25,1.00,x\r\n";
  const BookFile broken = PrepareBookFile(data.string());
  ASSERT_TRUE(broken.survey);
  EXPECT_NE(broken.survey->error.find("1 行目: 半回転数 Na \"x\""), std::string::npos);
}

}  // namespace
}  // namespace fundolo::book
