// The main window: start screen, switching between the sheets with their window
// sizes, the help page, the version box, the exit question and the clipboard.
#include <filesystem>
#include <fstream>

#include "form_fixture.h"

namespace fundolo::test {
namespace {

namespace fs = std::filesystem;

// Nothing is clicked here: the values are those the form has once the fixture has set it up, so a
// changed default in form creation shows up in this test first.
TEST_F(FormTest, StartsOnTheStartScreen) {
  EXPECT_EQ(form->screen(), Screen::Start);
  EXPECT_TRUE(m()["Panel205"].visible());
  EXPECT_FALSE(m()["Panel1"].visible());
  EXPECT_FALSE(m()["Panel2"].visible());
  EXPECT_EQ(text("Label5"), "ver.0.7l");
  EXPECT_EQ(text("TForm1"), "Fundolo");
  EXPECT_EQ(size(), std::make_pair(314, 214));
  EXPECT_EQ(m().eccentricMode, "0");
}

// Each sheet is hidden at least once after its field is typed, and Edit1 is read while the mat
// sheet is in front. Hiding a panel must therefore leave its texts alone, and reopening a sheet
// must not clear them.
TEST_F(FormTest, SheetsTakeTheirWindowSizesAndKeepTheirInputs) {
  click("Panel3");
  EXPECT_EQ(form->screen(), Screen::Strip);
  EXPECT_EQ(size(), std::make_pair(576, 619));
  EXPECT_TRUE(m()["Panel1"].visible());
  EXPECT_FALSE(m()["Panel205"].visible());
  type("Edit1", "50");
  click("Panel201");
  EXPECT_EQ(form->screen(), Screen::Mat);
  EXPECT_EQ(size(), std::make_pair(576, 711));
  EXPECT_FALSE(m()["Panel1"].visible());
  type("Edit41", "べた");
  click("Panel204");
  EXPECT_EQ(form->screen(), Screen::Strip);
  click("Panel201");
  EXPECT_EQ(text("Edit1"), "50");
  EXPECT_EQ(text("Edit41"), "べた");
}

// The mode is read when the sheet is opened, so setting it has no effect until Panel3 is clicked.
// The second click comes with the strip sheet already open and must undo each shift: Panel5
// shrinks from 241 to 148 and Button5 rises from 206 to 113, both by 93, while the window loses
// 92.
TEST_F(FormTest, StripLayoutFollowsEccentricMode) {
  m().eccentricMode = "1";
  click("Panel3");
  EXPECT_EQ(size(), std::make_pair(576, 711));
  EXPECT_EQ(m()["Panel5"].height(), 241);
  EXPECT_EQ(m()["Button5"].top(), 206);
  EXPECT_EQ(m()["Button4"].top(), 171);
  EXPECT_EQ(m()["Button14"].top(), 125);
  EXPECT_EQ(m()["Button14"].left(), 493);
  EXPECT_EQ(m()["Label9"].left(), 120);
  EXPECT_EQ(text("Label8"), "M= (          -         ) 　 ×            /2×1000=           Nm");
  // The count is asserted because the next line indexes the list. Both modes draw three items, so
  // only the outline's point count, seven here against nine below, tells the sketches apart.
  ASSERT_EQ(m().drawings["Image1"].items.size(), 3u);
  EXPECT_EQ(m().drawings["Image1"].items[1].points.size(), 7u);  // the L shape

  m().eccentricMode = "0";
  click("Panel3");
  EXPECT_EQ(size(), std::make_pair(576, 619));
  EXPECT_EQ(m()["Panel5"].height(), 148);
  EXPECT_EQ(m()["Button5"].top(), 113);
  EXPECT_EQ(m()["Button14"].left(), 435);
  EXPECT_EQ(m()["Label9"].left(), 139);
  EXPECT_EQ(text("Label8"), "M={(          -         ) /2}　×          /2×1000=           Nm");
  const Drawing& d = m().drawings["Image1"];
  ASSERT_EQ(d.items.size(), 3u);
  EXPECT_EQ(d.items[0].kind, PrimitiveKind::Rect);
  EXPECT_EQ(d.items[0].brush, Rgb(174, 253, 220));
  EXPECT_EQ(d.items[0].pen, Rgb(4, 162, 95));
  EXPECT_EQ(d.items[1].points.size(), 9u);  // the inverted T
  EXPECT_EQ(d.items[1].points[0], (Point{53, 10}));
  // The last item is a level line at y = 50, from x = 10 to x = 110.
  EXPECT_EQ(d.items[2].points, (std::vector<Point>{{10, 50}, {110, 50}}));
}

// Version 6.1 first gives the strip size, 576 by 619. Under an unlisted version the mat sheet
// still appears, but the window stays at 619 instead of growing to the mat's 711.
TEST_F(FormTest, UnknownPlatformVersionKeepsTheWindowSize) {
  for (PlatformVersion v : {PlatformVersion{5, 2}, PlatformVersion{10, 0}}) {
    m().version = PlatformVersion{6, 1};
    click("Panel3");
    m().version = v;
    click("Panel210");
    EXPECT_EQ(size(), std::make_pair(576, 619));
    EXPECT_TRUE(m()["Panel2"].visible());
  }
  // A known version sizes the window again, with its own smaller measures, so the version is
  // looked up at each switch and not once at start.
  m().version = PlatformVersion{5, 1};
  click("Panel204");
  EXPECT_EQ(size(), std::make_pair(567, 615));
}

// The captions are set by hand, with no text file opened. Opening the strip sheet resets Button13
// and opening the mat sheet resets Button14.
TEST_F(FormTest, SwitchingSheetsResetsTheOtherTextButton) {
  click("Panel3");
  m()["Button13"].setText("←txt");
  click("Panel3");
  EXPECT_EQ(text("Button13"), "txt→");
  m()["Button14"].setText("←txt");
  click("Panel210");
  EXPECT_EQ(text("Button14"), "txt→");
}

class HelpTest : public FormTest {
 protected:
  void SetUp() override {
    old_ = fs::current_path();
    // The process id keeps test programs running side by side out of each other's folder.
    dir_ = fs::temp_directory_path() / ("fundolo-help-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    fs::current_path(dir_);
    // This must follow the change of directory, or the form would remember the old one.
    form->FormCreate();  // the start directory is the current one at start
  }
  // The directory is left before it is deleted, so the next test starts in one that exists.
  // Removing a folder that a test has already deleted is no error.
  void TearDown() override {
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  fs::path old_, dir_;
};

TEST_F(HelpTest, OpensThePageOnlyWhenItExists) {
  click("Panel206");
  EXPECT_TRUE(desk.opened.empty());
  ASSERT_EQ(desk.boxes.size(), 1u);
  EXPECT_NE(desk.boxes[0].text.find((dir_ / "help" / "help.htm").string()), std::string::npos);
  fs::create_directories(dir_ / "help");
  // The temporary stream closes at the end of this statement, so the page is complete before help
  // is asked for.
  std::ofstream(dir_ / "help" / "help.htm") << "<html></html>";
  fs::current_path(old_);  // the start directory is made current again first
  form->ShowHelp();
  ASSERT_EQ(desk.opened.size(), 1u);
  EXPECT_EQ(fs::path(desk.opened[0]), dir_ / "help" / "help.htm");
}

// The failure must end as a box inside the click; an exception that got out would fail the test.
TEST_F(HelpTest, AGoneStartDirectoryShowsAnErrorAndEndsTheCommand) {
  fs::current_path(old_);
  fs::remove_all(dir_);
  click("Panel206");
  ASSERT_EQ(desk.boxes.size(), 1u);
  EXPECT_EQ(desk.boxes[0].icon, MessageIcon::Error);
  EXPECT_TRUE(desk.opened.empty());
}

TEST_F(FormTest, VersionBoxAndExitQuestion) {
  EXPECT_TRUE(form->runAction("AboutAction"));
  ASSERT_EQ(desk.boxes.size(), 1u);
  EXPECT_EQ(desk.boxes[0].text, "Fundolo　ver0.7l");
  EXPECT_EQ(desk.boxes[0].caption, "バージョン情報");
  EXPECT_EQ(desk.boxes[0].icon, MessageIcon::Information);

  // The desktop's answer stands in for the user's reply: a refusal still shows the question but
  // leaves the window open.
  desk.answer = false;
  form->runAction("ExAction");
  EXPECT_EQ(desk.boxes.back().text, "本当に終了してもよろしいですか？");
  EXPECT_EQ(desk.boxes.back().icon, MessageIcon::Question);
  EXPECT_FALSE(desk.closed);
  desk.answer = true;
  form->runAction("ExAction");
  EXPECT_TRUE(desk.closed);
  EXPECT_FALSE(form->runAction("NoSuchAction"));
}

TEST_F(FormTest, EitherFigureCopiesTheFootingSketch) {
  click("Panel3");
  click("Image3");
  click("Image4");
  ASSERT_EQ(desk.copied.size(), 2u);
  // Both copies are measured against Image1, not against the figure clicked.
  for (const Drawing& d : desk.copied) {
    EXPECT_EQ(d.width, 120);
    EXPECT_EQ(d.items.size(), m().drawings["Image1"].items.size());
  }
}

// A refused event returns its reason. Panel10 is a result cell, so typing into it is the wrong
// kind, and index 3 lies past the end of ComboBox13's list.
TEST_F(FormTest, EventsNameRealControlsOfTheRightKind) {
  EXPECT_EQ(form->click("NoSuchControl"), EventError::UnknownName);
  EXPECT_EQ(form->type("Panel10", "1"), EventError::WrongKind);
  EXPECT_EQ(form->choose("Edit1", 0), EventError::WrongKind);
  EXPECT_EQ(form->choose("ComboBox13", 3), EventError::BadIndex);
  EXPECT_EQ(form->check("Edit1", true), EventError::WrongKind);
  EXPECT_EQ(form->type("~c1", "x"), EventError::UnknownName);
}

}  // namespace
}  // namespace fundolo::test
