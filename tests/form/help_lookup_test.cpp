// Where "help" finds its page: help/help.htm below the start directory first, then
// the page of the installed program; with neither, a box says where it looked.
#include <filesystem>
#include <fstream>

// clang-format off
// The form fixture first: it names ::testing as testing, which fundolo::testing hides.
#include "form_fixture.h"
// clang-format on
#include "files/temp_dir.h"

namespace fundolo::test {
namespace {

namespace fs = std::filesystem;

class HelpLookupTest : public FormTest {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    fs::create_directories(start_.path());
    fs::current_path(start_.path());
    form->FormCreate();  // the start directory is the current one at start
    fs::current_path(previous_);
    fs::create_directories(installed_.path() / "share" / "fundolo" / "help");
    installedPage_ = installed_.path() / "share" / "fundolo" / "help" / "help.htm";
  }
  void TearDown() override { fs::current_path(previous_); }

  static void Touch(const fs::path& p) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "<!DOCTYPE html><meta charset=\"utf-8\"><title>ヘルプ</title>";
  }
  fs::path startPage() const { return start_.path() / "help" / "help.htm"; }

  fundolo::testing::TempDir start_, installed_;
  fs::path previous_, installedPage_;
};

TEST_F(HelpLookupTest, ThePageBelowTheStartDirectoryComesFirst) {
  Touch(startPage());
  Touch(installedPage_);
  form->installedHelpPage = installedPage_.string();
  click("Panel206");
  form->ShowHelp();
  ASSERT_EQ(desk.opened.size(), 2u);
  EXPECT_EQ(fs::path(desk.opened[0]), startPage());
  EXPECT_EQ(fs::path(desk.opened[1]), startPage());
  EXPECT_TRUE(desk.boxes.empty());
}

TEST_F(HelpLookupTest, WithoutItTheInstalledPageOpens) {
  Touch(installedPage_);
  form->installedHelpPage = installedPage_.string();
  click("Panel206");
  ASSERT_EQ(desk.opened.size(), 1u);
  EXPECT_EQ(fs::path(desk.opened[0]), installedPage_);
  // A page put below the start directory later wins from then on.
  Touch(startPage());
  form->ShowHelp();
  ASSERT_EQ(desk.opened.size(), 2u);
  EXPECT_EQ(fs::path(desk.opened[1]), startPage());
}

TEST_F(HelpLookupTest, WithNeitherPageABoxNamesWhereItLooked) {
  const std::string head = "ヘルプ (help.htm) が見つかりません。次の場所を探しました:\n";
  // An installed page that was removed, a folder where the page should be, and no
  // installed page at all: nothing opens, and each time the box names the places.
  form->installedHelpPage = installedPage_.string();
  click("Panel206");
  fs::create_directories(startPage());
  form->ShowHelp();
  form->installedHelpPage.clear();
  click("Panel206");
  EXPECT_TRUE(desk.opened.empty());
  ASSERT_EQ(desk.boxes.size(), 3u);
  const std::string both = head + startPage().string() + "\n" + installedPage_.string();
  EXPECT_EQ(desk.boxes[0].text, both);
  EXPECT_EQ(desk.boxes[1].text, both);
  EXPECT_EQ(desk.boxes[2].text, head + startPage().string());
  for (const Message& box : desk.boxes) {
    EXPECT_EQ(box.icon, MessageIcon::Information);
    EXPECT_EQ(box.caption, "ヘルプ");
  }
}

}  // namespace
}  // namespace fundolo::test
