// The ground survey that goes with a data file: NAME.sws.csv written beside it on
// Save, read back into the sheet's survey on Open, none for a file without one.
#include <gtest/gtest.h>

#include <filesystem>

// clang-format off
#include "form_fixture.h"
// clang-format on
#include "files/temp_dir.h"
#include "ground/sws_csv.h"
#include "started_in_folder.h"

namespace fundolo::test {
namespace {

namespace fs = std::filesystem;
using fundolo::testing::ReadBytes;
using fundolo::testing::WriteBytes;

class GroundCompanionTest : public StartedInFolderTest {
 protected:
  std::string p(const char* name) { return (dir.path() / name).string(); }
};

const GroundSurvey kSurvey = {{{"1", {{0.25, 1.00, 4, "ジャリジャリ"}, {0.50, 0.75, 0, "自沈"}}},
                               {"2", {{0.25, 1.00, 8, ""}}}},
                              0.2,
                              {},
                              {}};

TEST_F(GroundCompanionTest, SaveWritesTheSurveyBesideTheFileAndOpenReadsItBack) {
  start();
  form->click("Panel3");  // the strip sheet
  desk.answers = {p("X1.nuk")};
  form->runAction("SaveAsAction");  // no survey: no companion
  EXPECT_FALSE(fs::exists(dir.path() / "X1.sws.csv"));
  form->stripGround = kSurvey;
  desk.answers = {p("X1.nuk")};
  form->runAction("SaveAsAction");
  EXPECT_TRUE(desk.takeBoxes().empty());
  EXPECT_EQ(ReadBytes(dir.path() / "X1.sws.csv"), SwsCompanionBytes(kSurvey));
  // The data file itself holds no trace of it.
  EXPECT_EQ(ReadBytes(dir.path() / "X1.nuk").find("ジャリ"), std::string::npos);

  // Another file without a survey, then X1 again: its own survey comes back.
  form->stripGround = {};
  desk.answers = {p("Y1.nuk")};
  form->runAction("SaveAsAction");
  desk.answers = {p("X1.nuk")};
  form->runAction("OpenAction");
  EXPECT_TRUE(desk.takeBoxes().empty());
  ASSERT_EQ(form->stripGround.points.size(), 2u);
  EXPECT_EQ(form->stripGround.points[0].rows[1].feel, "自沈");
  EXPECT_EQ(form->stripGround.groundLevel, 0.2);
  EXPECT_TRUE(form->matGround.empty());
  desk.answers = {p("Y1.nuk")};
  form->runAction("OpenAction");
  EXPECT_TRUE(form->stripGround.empty());
  // New starts without one.
  desk.answers = {p("X1.nuk")};
  form->runAction("OpenAction");
  form->runAction("NewAction");
  EXPECT_TRUE(form->stripGround.empty());
}

TEST_F(GroundCompanionTest, ACompanionThatCannotBeReadLeavesNoSurveyAndItsReasonAndStays) {
  start();
  form->click("Panel3");
  desk.answers = {p("B.nuk")};
  form->runAction("SaveAsAction");
  WriteBytes(dir.path() / "B.sws.csv", "0.25,1.00,4\r\n0.20,1.00,4\r\n");
  desk.takeBoxes();
  desk.answers = {p("B.nuk")};
  form->runAction("OpenAction");
  EXPECT_TRUE(desk.takeBoxes().empty());  // the data file opens as ever
  EXPECT_TRUE(form->stripGround.empty());
  EXPECT_NE(form->stripGround.readError.find("B.sws.csv: 2 行目: 深さ 0.20 m"), std::string::npos)
      << form->stripGround.readError;
  // Saving without a survey leaves the file for the user to mend.
  desk.answers = {p("B.nuk")};
  form->runAction("SaveAsAction");
  EXPECT_EQ(ReadBytes(dir.path() / "B.sws.csv"), "0.25,1.00,4\r\n0.20,1.00,4\r\n");
}

TEST_F(GroundCompanionTest, ACompanionThatCannotBeWrittenIsSaidAndTheDataFileStaysWritten) {
  start();
  form->click("Panel3");
  fs::create_directory(dir.path() / "C.sws.csv");
  form->stripGround = kSurvey;
  desk.answers = {p("C.nuk")};
  form->runAction("SaveAsAction");
  const auto boxes = desk.takeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("C.sws.csv\" を作成できません"), std::string::npos) << boxes[0];
  EXPECT_TRUE(fs::is_regular_file(dir.path() / "C.nuk"));
  EXPECT_TRUE(fs::is_directory(dir.path() / "C.sws.csv"));
}

TEST_F(GroundCompanionTest, AnEditedSurveyIsAnUnsavedChangeOfItsSheet) {
  start();
  form->click("Panel3");
  desk.answers = {p("D.nuk")};
  form->runAction("SaveAsAction");
  EXPECT_FALSE(form->modified(DataKind::Strip));
  form->stripGround.points = kSurvey.points;
  EXPECT_TRUE(form->modified(DataKind::Strip));
  EXPECT_FALSE(form->matGround.modified());  // none, as the program started
  desk.answers = {p("D.nuk")};
  form->runAction("SaveAsAction");
  EXPECT_FALSE(form->modified(DataKind::Strip));
  form->stripGround.groundLevel = 0.5;
  EXPECT_TRUE(form->modified(DataKind::Strip));
  // Opened again: as saved.
  desk.answers = {p("D.nuk")};
  form->stripGround.groundLevel = 0;
  form->runAction("OpenAction");
  EXPECT_FALSE(form->modified(DataKind::Strip));
  EXPECT_EQ(form->stripGround.points.size(), 2u);
}

}  // namespace
}  // namespace fundolo::test
