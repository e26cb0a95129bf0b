// The report on paper: pages, texts and their places in the PDF, the figures,
// the figure files, and the command-line ways to a PDF. The text checks read the
// PDF back with pdftotext (poppler-utils) and skip when it is not installed.
#include <unistd.h>

#include <QImage>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "cli/script.h"
#include "cli/script_report.h"
#include "paint/report_page.h"
#include "report_fixture.h"

namespace fundolo::test {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps PDF and BMP bytes unchanged. A file that cannot be opened gives an empty
// string, so a missing PDF counts as zero pages instead of throwing.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Counts page objects by searching the raw bytes, so it sees only dictionaries that are stored
// uncompressed. The character after "/Page" must not be "s", which keeps the "/Type /Pages" tree
// node out of the count.
int PageCount(const fs::path& pdf) {
  const std::string bytes = Slurp(pdf);
  const std::regex page(R"(/Type\s*/Page[^s])");
  return static_cast<int>(
      std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), {}));
}

// Called after the PDF is written and, where a test has one, after the page count: GTEST_SKIP
// leaves the test body, so those earlier checks still run on a machine without the tool.
bool HavePdftotext() { return std::system("command -v pdftotext >/dev/null 2>&1") == 0; }

// Returns standard output only; the exit status is dropped, and a command that cannot start gives
// an empty string.
std::string Run(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

// The text of one page (from 1), or of all pages, with every blank removed: the
// extraction spaces words its own way.
std::string PdfText(const fs::path& pdf, int page = 0) {
  // Page 2 becomes " -f 2 -l 2", the same first and last page; page 0 leaves the range off and
  // reads the whole file.
  std::string range = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
  // The single quotes keep a path with blanks in one piece for the shell, and the final "-" sends
  // the text to standard output, where Run collects it.
  std::string text = Run("pdftotext -enc UTF-8" + range + " '" + pdf.string() + "' -");
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ' || text[i] == '\n' || text[i] == '\f' || text[i] == '\t' || text[i] == '\r')
      continue;
    // This space takes three bytes in UTF-8: two are skipped here and the loop's own step skips
    // the third. Near the end of the text compare sees fewer bytes and simply does not match.
    if (text.compare(i, 3, "　") == 0) {  // a full-width space
      i += 2;
      continue;
    }
    out += text[i];
  }
  return out;
}

// Brings an expected line into the form PdfText returns, so both sides of a search lack the same
// blanks. Line breaks and tabs need no handling because the expected lines hold none.
std::string NoBlanks(std::string s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == ' ') continue;
    if (s.compare(i, 3, "　") == 0) {
      i += 2;
      continue;
    }
    out += s[i];
  }
  return out;
}

struct Word {
  std::string text;
  double xMin, yMin;  // points from the top-left corner of the page
};

// Reads word boxes from the -bbox output, in the order the tool lists them. The text is taken as
// it stands in the markup, so an escaped character such as &amp; stays escaped.
std::vector<Word> PdfWords(const fs::path& pdf, int page) {
  const std::string html = Run("pdftotext -bbox -enc UTF-8 -f " + std::to_string(page) + " -l " +
                               std::to_string(page) + " '" + pdf.string() + "' -");
  std::vector<Word> out;
  // Groups 1 and 2 are the coordinates and group 3 the text; [^>]* passes over the remaining
  // attributes. The raw string needs its own delimiter because the pattern itself contains )".
  const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator();
       ++it)
    out.push_back({(*it)[3], std::stod((*it)[1]), std::stod((*it)[2])});
  return out;
}

// A point is 1/72 inch and an inch 25.4 mm, so 30 mm is about 85.04 points.
constexpr double kPointsPerMm = 72.0 / 25.4;

// Gives each test an empty directory and a stopped clock, so files never carry over from one test
// to the next and the footer's time can be compared literally.
class PdfTest : public ReportTest {
 protected:
  // Runs once, before the first test of the suite: Qt needs an application object before it can
  // paint text.
  static void SetUpTestSuite() { ASSERT_TRUE(EnsurePaintApplication()); }

  PdfTest() {
    // The process id separates test programs running at the same time, and the test name separates
    // the tests within one program.
    dir =
        fs::temp_directory_path() / ("fundolo-report-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run with the same process id may have left, since some tests
    // check that a file does not exist.
    fs::remove_all(dir);
    fs::create_directories(dir);
    m().clock.fix(At0930());
  }
  ~PdfTest() override { fs::remove_all(dir); }

  // tm_year counts from 1900 and tm_mon from 0, so 116 and 3 mean April 2016. The seconds stay
  // zero from the initialiser.
  static std::tm At0930() {
    std::tm t{};
    t.tm_year = 116;
    t.tm_mon = 3;
    t.tm_mday = 5;
    t.tm_hour = 9;
    t.tm_min = 30;
    return t;
  }

  // Uses EXPECT because ASSERT cannot be used in a function that returns a value. The path
  // therefore comes back even after a failed write, and the caller's page count then fails too.
  fs::path writePdf(const std::vector<const ReportJob*>& jobs, const char* name = "report.pdf") {
    const fs::path out = dir / name;
    QString why;
    EXPECT_TRUE(paint::WriteReportPdf(jobs, QString::fromStdString(out.string()), &why))
        << why.toStdString();
    return out;
  }

  // A stand-alone picture whose fill ends at row 125 of 130, leaving a strip at the bottom
  // unpainted. Tests that sample colours must stay above that strip and away from the label near
  // the top.
  static Drawing Section(Color fill) {
    Drawing d;
    d.width = 150;
    d.height = 130;
    d.fill(0, 0, 150, 125, fill);
    d.rect(0, 0, 150, 125, Rgb(4, 162, 95), fill);
    d.text(86, 3, "15");
    return d;
  }

  fs::path dir;
};

// One page of the template, then the page of the rules beside the calculation.
TEST_F(PdfTest, StripReportIsOnePageWithItsLinesAndThePageOfTheRules) {
  // Brings up the strip sheet; without this click the job would be the mat report of the start
  // screen.
  form->click("Panel3");
  type("Edit34", "山田邸");
  type("Edit1", "50");
  // 20 cm is below the 24 cm minimum, so the page of the rules has to print its failing line, "20
  // ＜ 24 → 不適合".
  type("Edit5", "20");
  const ReportJob job = print();
  const fs::path pdf = writePdf({&job});
  EXPECT_EQ(PageCount(pdf), 2);
  if (!HavePdftotext()) GTEST_SKIP() << "pdftotext is not installed";
  const std::string text = PdfText(pdf);
  // Values that were not entered leave nothing between the sign and the unit, as in "fe=kN/㎡"; a
  // zero printed there would fail the search.
  for (const char* line :
       {"布基礎計算 ： 山田邸", "根入深さDf=20cm  鉛直荷重W=50kN  許容地耐力fe=kN/㎡",
        "接地圧σe=W/(L×B)=kN/㎡", "0.5ft(pw-0.002)=0", "概要", "接地圧σeの検討",
        "フーチングの検討", "基礎梁の検討", "Fundolo07l　　   2016/04/05 9:30:00"})
    EXPECT_NE(text.find(NoBlanks(line)), std::string::npos) << line;
  // n23 to n28 are set but printed by no item.
  EXPECT_EQ(PdfText(pdf, 1).find("cmcm"), std::string::npos);
  // Page 2 is read alone, so a rules line that slipped onto the first page would not be found. The
  // footer is expected here as well.
  const std::string rules = PdfText(pdf, 2);
  for (const char* line :
       {"仕様規定・追加の検定", "階数: 2階建て  凍結深度: 指定なし", "根入れの深さ Df（24cm以上）",
        "20 ＜ 24 → 不適合  [平成12年建設省告示第1347号 第1第4項]",
        "Fundolo07l　　   2016/04/05 9:30:00"})
    EXPECT_NE(rules.find(NoBlanks(line)), std::string::npos) << line;
}

TEST_F(PdfTest, EccentricReportHasTheTorsionPage) {
  form->click("Panel3");
  // Set directly on the model after the sheet is chosen; print() then picks the eccentric
  // template, which has two pages of its own.
  m().eccentricMode = "1";
  const ReportJob job = print();
  const fs::path pdf = writePdf({&job});
  EXPECT_EQ(PageCount(pdf), 3);  // the rules follow the torsion page
  if (!HavePdftotext()) GTEST_SKIP() << "pdftotext is not installed";
  // Reading the pages apart shows where the torsion section begins: its heading must be missing
  // from page 1 and present on page 2.
  const std::string page1 = PdfText(pdf, 1), page2 = PdfText(pdf, 2);
  EXPECT_NE(page1.find(NoBlanks("M=(B-b)^2×σe/2×1000=Nm")), std::string::npos);
  EXPECT_EQ(page1.find("ねじりモーメントに対する検討"), std::string::npos);
  EXPECT_NE(page2.find("ねじりモーメントに対する検討"), std::string::npos);
  EXPECT_NE(page2.find("ねじりモーメントによる直交基礎梁主筋の検定"), std::string::npos);
  EXPECT_NE(page2.find(NoBlanks("MekNm ≦MakNm → OK")), std::string::npos);
  // The footer is on both pages.
  EXPECT_NE(page1.find("Fundolo07l"), std::string::npos);
  EXPECT_NE(page2.find("Fundolo07l"), std::string::npos);
}

TEST_F(PdfTest, MatReportIsOnePageAndThePageOfTheRules) {
  form->click("Panel210");
  const ReportJob job = print();
  const fs::path pdf = writePdf({&job});
  EXPECT_EQ(PageCount(pdf), 2);
  if (!HavePdftotext()) GTEST_SKIP() << "pdftotext is not installed";
  const std::string text = PdfText(pdf);
  // Nothing was typed, so the title line ends after its colon and the pressure line has no number.
  for (const char* line :
       {"べた基礎計算 ： ", "接地圧σe=W/(Lx×Ly)=kN/㎡", "スラブの検討", "基礎梁の検討"})
    EXPECT_NE(text.find(NoBlanks(line)), std::string::npos) << line;
}

// Texts stand where the template puts them, in millimetres from the paper's corner.
TEST_F(PdfTest, TextsStandAtTheirPlaces) {
  form->click("Panel3");
  type("Edit34", "X");
  const ReportJob job = print();
  const fs::path pdf = writePdf({&job});
  if (!HavePdftotext()) GTEST_SKIP() << "pdftotext is not installed";
  struct Place {
    const char* word;
    double left, top;
  } places[] = {{"概要", 30.0, 30.0},
                {"基礎梁の検討", 30.0, 151.0},
                {"Fundolo07l", 120.0, 273.0},
                {"布基礎計算", 25.0, 20.0}};
  const std::vector<Word> words = PdfWords(pdf, 1);
  for (const Place& p : places) {
    // The match is exact and takes the first hit. The blank after "布基礎計算" ends that word, so the
    // title is found without its colon and the typed name.
    auto it =
        std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.text == p.word; });
    // Stops the test here, because the iterator is dereferenced next.
    ASSERT_NE(it, words.end()) << p.word;
    EXPECT_NEAR(it->xMin / kPointsPerMm, p.left, 0.5) << p.word;
    // The tolerance is wider than across the page because the top of a word's box depends on the
    // font's metrics, not only on where the text was placed.
    EXPECT_NEAR(it->yMin / kPointsPerMm, p.top, 1.0) << p.word;
  }
}

TEST_F(PdfTest, SeveralReportsInOneFile) {
  form->click("Panel3");
  const ReportJob strip = print();
  m().eccentricMode = "1";
  const ReportJob eccentric = print();
  form->click("Panel210");
  const ReportJob mat = print();
  // 2 + 3 + 2 pages. Each job keeps the state it was printed from: the strip stays at two pages
  // although the eccentric mode was switched on afterwards, and the mat report is not lengthened
  // by it.
  EXPECT_EQ(PageCount(writePdf({&strip, &eccentric, &mat})), 7);  // each with its rules
}

TEST_F(PdfTest, PdfIsReplacedOnlyWhenWritten) {
  form->click("Panel3");
  const ReportJob job = print();
  QString why;
  // The parent directories do not exist, and the writer reports that instead of creating them.
  EXPECT_FALSE(paint::WriteReportPdf(
      {&job}, QString::fromStdString((dir / "no" / "such" / "r.pdf").string()), &why));
  // The reason in the program's own words, not the system's English.
  EXPECT_EQ(why, QStringLiteral("指定されたパスが見つかりません"));
  EXPECT_FALSE(paint::WriteReportPdf({&job}, QString::fromStdString(dir.string()), &why));
  EXPECT_EQ(why, QStringLiteral("ファイルではなくフォルダーです"));
  // Nothing to print leaves an existing file as it was.
  const fs::path keep = dir / "keep.pdf";
  // The temporary stream closes at the end of this statement, so "old" is on disk before the
  // writer is called.
  std::ofstream(keep) << "old";
  // A default job has no layout to print, which makes it the case without pages.
  ReportJob empty;
  EXPECT_FALSE(paint::WriteReportPdf({&empty}, QString::fromStdString(keep.string()), &why));
  EXPECT_EQ(why, QStringLiteral("印刷するページがありません"));
  EXPECT_EQ(Slurp(keep), "old");
}

// Lines that are underlined carry a rule under the whole text; others do not.
TEST_F(PdfTest, UnderlinedItemsAndEmptyParameters) {
  form->click("Panel3");
  const ReportJob job = print();
  constexpr int dpi = 300;
  // Pages count from 0 here, but from 1 in PdfText and PdfWords.
  const QImage page = paint::RenderReportPage(job, 0, dpi);
  // 210 / 25.4 x 300 = 2480.3, so an A4 page is 2480 pixels wide.
  ASSERT_EQ(page.width(), qRound(210 / 25.4 * dpi));
  // Scans each pixel row of a band, from leftMm to the right edge of the page, and returns the
  // longest unbroken dark stretch in millimetres. An underline is one long stretch, while the
  // strokes of letters give only short ones.
  auto longestDarkRun = [&](double leftMm, double topMm, double heightMm) {
    const int x0 = qRound(leftMm / 25.4 * dpi), y0 = qRound(topMm / 25.4 * dpi);
    const int y1 = qRound((topMm + heightMm) / 25.4 * dpi);
    int best = 0;
    for (int y = y0; y < y1; ++y) {
      int run = 0;
      for (int x = x0; x < page.width(); ++x) {
        // One light pixel ends the stretch, so gaps between letters never add up to a false
        // underline.
        run = qGray(page.pixel(x, y)) < 128 ? run + 1 : 0;
        best = std::max(best, run);
      }
    }
    return best / static_cast<double>(dpi) * 25.4;  // mm
  };
  // 30 mm is about 354 pixels in one row at this resolution, far more than a letter's stroke.
  EXPECT_GT(longestDarkRun(40, 82, 5), 30.0) << "n5 is underlined";
  EXPECT_LT(longestDarkRun(40, 77, 4.5), 5.0) << "n4 is not";
  // n12 is not set: its line is blank.
  EXPECT_EQ(longestDarkRun(35, 171, 4.5), 0.0);
}

// A job of stale results carries the red "再計算が必要" line on every page, in the
// top margin where nothing else prints; a current one has nothing red there.
TEST_F(PdfTest, StaleResultsAreMarkedRedOnEveryPage) {
  form->click("Panel3");
  ReportJob job = print();
  constexpr int dpi = 150;
  // Counts clearly red pixels in the top 12 mm, which is 71 rows at 150 dpi. Black text and white
  // paper both fail the test on the colour channels.
  auto redInTopMargin = [&](const ReportJob& j, int page) {
    const QImage image = paint::RenderReportPage(j, page, dpi);
    int red = 0;
    for (int y = 0; y < qRound(12 / 25.4 * dpi); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
      }
    return red;
  };
  // Without a page the loops below would pass without checking anything.
  ASSERT_GE(job.pageCount(), 1);
  for (int page = 0; page < job.pageCount(); ++page) EXPECT_EQ(redInTopMargin(job, page), 0);
  // Set by hand on the finished job, so only the drawing of the mark is tested, not the decision
  // that results are stale.
  job.staleLine = "再計算が必要: ② ③";
  for (int page = 0; page < job.pageCount(); ++page) EXPECT_GT(redInTopMargin(job, page), 50);
}

TEST_F(PdfTest, FiguresFillTheirBoxesOrStayEmpty) {
  form->click("Panel3");
  constexpr Color kMint = Rgb(174, 253, 220);
  // The drawing must be in the model before print(), which takes the figures into the job.
  m().drawings["Image4"] = Section(kMint);
  const ReportJob job = print();
  constexpr int dpi = 150;
  const QImage page = paint::RenderReportPage(job, 0, dpi);
  // Takes millimetres from the paper's corner: (172.5, 249.5) becomes pixel (1019, 1473) at 150
  // dpi.
  auto at = [&](double xMm, double yMm) {
    return page.pixelColor(qRound(xMm / 25.4 * dpi), qRound(yMm / 25.4 * dpi));
  };
  // Figure 2 fills MetaFile2 (150, 230; 45 x 39 mm), stretched over the whole box.
  EXPECT_EQ(at(150 + 22.5, 230 + 19.5), QColor(174, 253, 220));
  // The picture maps at 0.3 mm a pixel both ways, 45 / 150 and 39 / 130. This point comes from
  // about column 148, row 121, still inside the fill that ends at row 125.
  EXPECT_EQ(at(150 + 44.5, 230 + 36.5), QColor(174, 253, 220))
      << "stretched down to the box's bottom";
  EXPECT_EQ(at(150 + 22.5, 230 + 39.5), QColor(Qt::white)) << "nothing below the box";
  // Figure 1 was never drawn: an empty box, and the report is still produced.
  EXPECT_EQ(at(150 + 22.5, 31 + 19.5), QColor(Qt::white));
  EXPECT_EQ(PageCount(writePdf({&job})), 2);
}

TEST_F(PdfTest, FigureFilesAreWrittenForDrawnFigures) {
  form->click("Panel3");
  m().drawings["Image3"] = Section(Rgb(174, 253, 220));
  ReportJob job = print();
  // Redirects the files from the form's start directory to the test's own, keeping names such as
  // zu1.bmp.
  for (ReportFigure& f : job.figures) f.file = (dir / fs::path(f.file).filename()).string();
  // An older zu2.bmp stays when figure 2 holds no picture.
  std::ofstream(dir / "zu2.bmp") << "older";
  // The result lists the files that could not be written; a figure without a picture is passed
  // over and is not a failure.
  EXPECT_TRUE(paint::WriteFigureFiles(job).empty());
  const QImage zu1(QString::fromStdString((dir / "zu1.bmp").string()), "BMP");
  ASSERT_FALSE(zu1.isNull());
  // The file has the drawing's own pixel size, not the size of its box on the page.
  EXPECT_EQ(zu1.size(), QSize(150, 130));
  EXPECT_EQ(zu1.pixelColor(75, 60), QColor(174, 253, 220));
  EXPECT_EQ(Slurp(dir / "zu2.bmp"), "older");
}

// A start directory that cannot take the figure files does not stop the report.
TEST_F(PdfTest, UnwritableStartDirectoryDoesNotStopTheReport) {
  // A plain file used as a directory makes every path below it fail, even for a user whom
  // permissions do not stop.
  const fs::path notADirectory = dir / "plain-file";
  std::ofstream(notADirectory) << "x";
  form->click("Panel3");
  m().drawings["Image3"] = Section(Rgb(174, 253, 220));
  m().drawings["Image4"] = Section(Rgb(170, 213, 213));
  ReportJob job = print();
  for (ReportFigure& f : job.figures)
    f.file = (notADirectory / fs::path(f.file).filename()).string();
  const std::vector<std::string> failed = paint::WriteFigureFiles(job);
  // Both names come back, so the first failure does not keep the second figure from being tried.
  EXPECT_EQ(failed.size(), 2u);
  EXPECT_EQ(PageCount(writePdf({&job})), 2);
}

// The script commands: `report` prints the job as a JSON line, `print PATH`
// writes the PDF.
TEST_F(PdfTest, ScriptCommands) {
  const fs::path pdf = dir / "script.pdf";
  // The runner is given only the two streams, so the script sets its own clock and sheet instead
  // of using the fixture's.
  std::istringstream script("clock 2016-04-05 09:30:00\nsheet strip\nreport\nprint " +
                            pdf.string() + "\n");
  std::ostringstream out, err;
  {
    ScriptRunner runner(out, err);
    EXPECT_EQ(runner.run(script), 0) << err.str();
  }
  std::istringstream lines(out.str());
  std::string reportLine, printLine;
  // The first line already belongs to `report`: `clock` and `sheet` print nothing when they
  // succeed.
  std::getline(lines, reportLine);
  std::getline(lines, printLine);
  const nlohmann::json report = nlohmann::json::parse(reportLine);
  EXPECT_EQ(report["report"], "reportn");
  ASSERT_TRUE(report["params"].is_array());
  EXPECT_EQ(report["params"].back(),
            nlohmann::json::array({"k1", "Fundolo07l　　   2016/04/05 9:30:00"}));
  // The whole object is compared, so an added or missing key fails as well. The two pages include
  // the page of the rules.
  EXPECT_EQ(nlohmann::json::parse(printLine),
            (nlohmann::json{{"print", pdf.string()}, {"report", "reportn"}, {"pages", 2}}));
  EXPECT_EQ(PageCount(pdf), 2);
}

TEST_F(PdfTest, ScriptPrintToAnUnwritablePathFails) {
  std::istringstream script("sheet strip\nprint " + (dir / "no" / "such" / "x.pdf").string() +
                            "\n");
  std::ostringstream out, err;
  ScriptRunner runner(out, err);
  EXPECT_EQ(runner.run(script), 2);
  // Lines of the script count from 1, and `print` is on the second. The reason at the end is the
  // one WriteReportPdf gives for a missing directory.
  EXPECT_EQ(err.str(), "fundolo-cli: 2 行目: " + (dir / "no" / "such" / "x.pdf").string() +
                          " を書き込めません: 指定されたパスが見つかりません\n");
}

TEST_F(PdfTest, BatchCommandUsage) {
  std::ostringstream out, err;
  // Status 2 stands for a command line that cannot be used; status 1, further down, for a data
  // file that cannot be opened.
  EXPECT_EQ(RunReportCommand({}, out, err), 2);
  EXPECT_EQ(RunReportCommand({"a.nuk"}, out, err), 2) << "an output is needed";
  EXPECT_EQ(RunReportCommand({"a.nuk", "-o"}, out, err), 2);
  // -o and --out-dir exclude each other.
  EXPECT_EQ(RunReportCommand({"a.nuk", "-o", "x.pdf", "--out-dir", "d"}, out, err), 2);
  EXPECT_EQ(RunReportCommand({"a.nuk", "--pages", "x"}, out, err), 2);
  const fs::path missing = dir / "missing.nuk";
  // Drops the messages of the calls above, so the path searched for below must come from this run.
  err.str("");
  EXPECT_EQ(RunReportCommand({missing.string(), "-o", (dir / "x.pdf").string()}, out, err), 1);
  EXPECT_NE(err.str().find(missing.string()), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "x.pdf"));
}

// A desktop whose save dialog answers with a path: writes the data files the
// batch command then opens.
class SavingDesk : public ReportDesk {
 public:
  std::string path;
  // Ignores the request, so path has to be set before each Save As.
  std::string askSaveFile(const FileDialogRequest&) override { return path; }
};

TEST_F(PdfTest, BatchCommandReportsDataFiles) {
  SavingDesk saving;
  // One desk serves both of the form's parameters. This form is separate from the fixture's and
  // only produces the input files.
  Form author(saving, saving);
  author.FormCreate();
  author.click("Panel3");
  author.model["Edit34"].setText("布の家");
  author.model["Edit1"].setText("50");
  saving.path = (dir / "plan.nuk").string();
  author.runAction("SaveAsAction");
  author.click("Panel210");
  author.model["Edit41"].setText("べたの家");
  saving.path = (dir / "plan.bek").string();
  author.runAction("SaveAsAction");
  // The rest of the test needs both files, so it stops here if either is missing.
  ASSERT_TRUE(fs::exists(dir / "plan.nuk")) << "Save As wrote no strip file";
  ASSERT_TRUE(fs::exists(dir / "plan.bek")) << "Save As wrote no mat file";

  std::ostringstream out, err;
  const fs::path all = dir / "all.pdf";
  EXPECT_EQ(
      RunReportCommand(
          {(dir / "plan.nuk").string(), (dir / "plan.bek").string(), "-o", all.string()}, out, err),
      0)
      << err.str();
  // Two reports of two pages each, in the order of the arguments, as the two JSON lines below
  // confirm.
  EXPECT_EQ(PageCount(all), 4);
  std::istringstream lines(out.str());
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(nlohmann::json::parse(line)["report"], "reportn");
  std::getline(lines, line);
  EXPECT_EQ(nlohmann::json::parse(line)["report"], "reportb");

  // One PDF per file; the same name twice gets a number.
  const fs::path outDir = dir / "out";
  out.str("");
  EXPECT_EQ(RunReportCommand({(dir / "plan.nuk").string(), (dir / "plan.bek").string(), "--out-dir",
                              outDir.string()},
                             out, err),
            0)
      << err.str();
  // plan.nuk and plan.bek share the stem "plan", so the first keeps the name and the second
  // becomes plan-2.pdf instead of overwriting it.
  EXPECT_EQ(PageCount(outDir / "plan.pdf"), 2);
  EXPECT_EQ(PageCount(outDir / "plan-2.pdf"), 2);
  if (!HavePdftotext()) GTEST_SKIP() << "pdftotext is not installed";
  // The names typed into each sheet show that neither file holds the other's report.
  EXPECT_NE(PdfText(outDir / "plan.pdf").find("布の家"), std::string::npos);
  EXPECT_NE(PdfText(outDir / "plan-2.pdf").find("べたの家"), std::string::npos);
}

}  // namespace
}  // namespace fundolo::test
