// The print command as a whole: which branch runs for the screen shown, the
// figures it takes, the footer k1 and the template it hands over.
#include <filesystem>
#include <map>
#include <set>

#include "report/template.h"
#include "report_fixture.h"

namespace fundolo::test {
namespace {

// Takes calendar values and converts them to what std::tm stores: 2016 becomes 116 and month 4
// becomes 3. The weekday and the day of the year stay zero, as no mktime call fills them in.
std::tm Time(int y, int mo, int d, int h, int mi, int s) {
  std::tm t{};
  t.tm_year = y - 1900;
  t.tm_mon = mo - 1;
  t.tm_mday = d;
  t.tm_hour = h;
  t.tm_min = mi;
  t.tm_sec = s;
  return t;
}

// The hour has no leading zero while minutes and seconds have two digits, as in "9:30:00". The
// last two cases show that one second past midnight is enough to bring the time back.
TEST(Footer, DateAndTime) {
  struct Case {
    std::tm at;
    const char* text;
  } cases[] = {
      {Time(2016, 4, 5, 9, 30, 0), "Fundolo07l　　   2016/04/05 9:30:00"},
      {Time(2016, 12, 31, 23, 59, 59), "Fundolo07l　　   2016/12/31 23:59:59"},
      // Exactly midnight prints the date alone.
      {Time(2016, 4, 5, 0, 0, 0), "Fundolo07l　　   2016/04/05"},
      {Time(2016, 4, 5, 0, 0, 1), "Fundolo07l　　   2016/04/05 0:00:01"},
  };
  for (const auto& c : cases) EXPECT_EQ(report::FooterText(c.at), c.text);
}

TEST_F(ReportTest, FooterIsTheLastParameter) {
  form->click("Panel3");
  m().clock.fix(Time(2016, 4, 5, 9, 30, 0));
  const ReportJob job = print();
  // Calling back() on an empty vector is undefined, so the test must stop here if there are no
  // parameters.
  ASSERT_FALSE(job.params.empty());
  EXPECT_EQ(job.params.back(),
            (std::pair<std::string, std::string>{"k1", "Fundolo07l　　   2016/04/05 9:30:00"}));
}

TEST_F(ReportTest, ReportFollowsTheScreenShown) {
  form->click("Panel3");
  ReportJob job = print();
  EXPECT_EQ(job.report, "reportn");
  // Guards the dereference of layout in the next check.
  ASSERT_NE(job.layout, nullptr);
  EXPECT_STREQ(job.layout->name, "Reportn");
  EXPECT_EQ(job.pageCount(), 2);  // and the page of the rules

  // The same form is printed again with only the mode changed, so the template is chosen anew at
  // each print.
  m().eccentricMode = "1";
  job = print();
  EXPECT_EQ(job.report, "report_hn");
  EXPECT_STREQ(job.layout->name, "Report_hn");
  // The two template pages of the eccentric report and the page of the rules.
  EXPECT_EQ(job.pageCount(), 3);
}

TEST_F(ReportTest, StartScreenPrintsTheMatReport) {
  // No panel has been clicked, so this is the state the form starts in.
  const ReportJob job = print();
  EXPECT_EQ(job.report, "reportb");
  ASSERT_NE(job.layout, nullptr);
  EXPECT_STREQ(job.layout->name, "Reportb");
  EXPECT_EQ(job.pageCount(), 2);
}

// The figures are the images as they stand, whichever sheet drew them.
TEST_F(ReportTest, FiguresAreTheImagesAsTheyStand) {
  form->click("Panel3");
  ReportJob job = print();
  // The entries exist even when nothing was drawn; only their drawn flag is false.
  for (const ReportFigure& f : job.figures) EXPECT_FALSE(f.drawn) << f.image;

  Drawing section;
  section.width = 150;
  section.height = 130;
  section.fill(0, 0, 150, 125, Rgb(174, 253, 220));
  // Placed straight into the model without any calculation, to show that print() takes whatever
  // picture is there.
  m().drawings["Image4"] = section;
  job = print();
  // The position in the list is fixed: a drawing in Image4 fills the second entry and leaves the
  // first one undrawn.
  EXPECT_FALSE(job.figures[0].drawn);
  ASSERT_TRUE(job.figures[1].drawn);
  EXPECT_EQ(job.figures[1].image, "Image4");
  EXPECT_EQ(job.figures[1].field, "chart2");
  // The single fill call above is the one item, so the picture arrived complete and with nothing
  // added.
  EXPECT_EQ(job.figures[1].picture.items.size(), 1u);

  namespace fs = std::filesystem;
  // The file name is set for the undrawn figure too.
  EXPECT_EQ(fs::path(job.figures[0].file), fs::path(form->startDirectory()) / "zu1.bmp");
  EXPECT_EQ(fs::path(job.figures[1].file), fs::path(form->startDirectory()) / "zu2.bmp");
}

// Case is ignored but the whole name must match: the prefix "report", a trailing blank and the
// empty name all give null, with no default report.
TEST(Template, ReportsAreFoundWithoutRegardToCase) {
  EXPECT_STREQ(report::FindReport("reportn")->name, "Reportn");
  EXPECT_STREQ(report::FindReport("REPORT_HN")->name, "Report_hn");
  EXPECT_STREQ(report::FindReport("ReportB")->name, "Reportb");
  EXPECT_EQ(report::FindReport("report"), nullptr);
  EXPECT_EQ(report::FindReport("reportn "), nullptr);
  EXPECT_EQ(report::FindReport(""), nullptr);
}

TEST(Template, PagesAndPlaces) {
  const report::TemplateReport* n = report::FindReport("reportn");
  const report::TemplateReport* hn = report::FindReport("report_hn");
  ASSERT_EQ(n->pages.size(), 1u);
  ASSERT_EQ(hn->pages.size(), 2u);
  // The eccentric report's first page is the ordinary one, item for item.
  EXPECT_EQ(hn->pages[0].items.data(), n->pages[0].items.data());
  // The checks below hold for each registered report: A4 paper, 45 x 39 mm pictures and text of 10
  // or 11 points.
  for (const report::TemplateReport& r : report::Reports()) {
    EXPECT_DOUBLE_EQ(r.setup.widthMm, 210.0);
    EXPECT_DOUBLE_EQ(r.setup.heightMm, 297.0);
    for (const report::TemplatePage& page : r.pages)
      for (const report::TemplateItem& item : page.items) {
        // Every item lies on the paper.
        EXPECT_GE(item.left, 0) << r.name << " " << item.name;
        EXPECT_LE(item.left + item.width, 210.0) << r.name << " " << item.name;
        EXPECT_LE(item.top + item.height, 297.0) << r.name << " " << item.name;
        if (item.kind == report::ItemKind::Picture) {
          EXPECT_DOUBLE_EQ(item.width, 45.0);
          EXPECT_DOUBLE_EQ(item.height, 39.0);
        } else {
          EXPECT_TRUE(item.points == 10 || item.points == 11) << r.name << " " << item.name;
        }
      }
  }
}

// Every line the branches set is printed by one item, except the few the template
// has never printed; and no item waits for a line nobody sets.
TEST_F(ReportTest, TemplatePrintsWhatTheBranchesSet) {
  form->click("Panel3");
  m().eccentricMode = "1";
  checked("CheckBox1", true);
  // Sets values the optional lines depend on, because below each parameter item of the template
  // must find its line in the job.
  m().memory["StripLeftSpan"] = m().memory["StripLeftClear"] = 1;
  m().memory["StripRightSpan"] = m().memory["StripRightClear"] = 1;
  std::vector<ReportJob> jobs = {print()};
  form->click("Panel210");
  checked("CheckBox2", true);
  jobs.push_back(print());

  // The n names belong to the strip report and the b names to the mat report; one set serves both
  // jobs.
  const std::set<std::string> neverPrinted = {"n23", "n24", "n25", "n26", "n27",
                                              "n28", "b32", "b33", "b34", "b35"};
  for (const ReportJob& job : jobs) {
    ASSERT_NE(job.layout, nullptr);
    // Counts how many items print each parameter, over all pages of the template.
    std::map<std::string, int> printedBy;
    for (const report::TemplatePage& page : job.layout->pages)
      for (const report::TemplateItem& item : page.items)
        if (item.kind == report::ItemKind::Parameter) {
          ++printedBy[item.prints];
          // One direction of the match: no item may ask for a parameter the job lacks. The loop
          // below checks the other, from parameters to items.
          EXPECT_TRUE(job.param(item.prints))
              << job.report << ": " << item.name << " prints " << item.prints;
        }
    for (const auto& [name, text] : job.params) {
      // The footer k1 is wanted once on each template page, so twice for the eccentric report. The
      // page of the rules is not part of layout->pages and does not count.
      const int want = neverPrinted.count(name) ? 0
                       : name == "k1"           ? static_cast<int>(job.layout->pages.size())
                                                : 1;
      // Looking up a name that no item prints inserts a zero, which is the count wanted for the
      // lines never printed. A line printed by two items would give 2 and fail.
      EXPECT_EQ(printedBy[name], want) << job.report << ": " << name;
    }
  }
}

}  // namespace
}  // namespace fundolo::test
