// What every listing shares: the footer with its date and time, the window widths
// of the text view, and the names the listings read, held against the sheets.
#include "listing/listing.h"

#include <gtest/gtest.h>

#include "listing/text_view.h"
#include "listing_fixture.h"

namespace fundolo::test {
namespace {

std::tm At(const char* text) {
  std::tm t{};
  EXPECT_TRUE(Clock::Parse(text, t)) << text;
  return t;
}

TEST(ListingDateTime, JapaneseShortDateAndLongTime) {
  struct Case {
    const char* at;
    const char* shown;
  } cases[] = {
      {"2016-04-05 09:05:07", "2016/04/05 9:05:07"},  // the hour alone is not padded
      {"2016-04-05 00:00:00", "2016/04/05 0:00:00"},
      {"1999-12-31 23:59:59", "1999/12/31 23:59:59"},
      {"2024-02-29 10:09:08", "2024/02/29 10:09:08"},
  };
  for (const auto& c : cases) EXPECT_EQ(ListingDateTime(At(c.at)), c.shown) << c.at;
}

TEST(ListingFooter, TwoBlankLinesTheProductLineAndABlankLine) {
  EXPECT_EQ(
      ListingFooter(At("2016-04-05 09:05:07")),
      (std::vector<std::string>{"", "", "\t\tFundolo07l\u3000\u3000 2016/04/05 9:05:07", ""}));
}

TEST(TextViewWidth, FollowsThePlatformVersionALaterTestWinning) {
  struct Case {
    int major, minor;
    int open, closed;  // 0: the width stays
  } cases[] = {
      {5, 1, 917, 567},  // XP
      {6, 0, 926, 576},  {6, 1, 926, 576},  {6, 2, 926, 576},
      {6, 3, 926, 576},  {5, 0, 916, 566},  // 2000
      {4, 0, 916, 566},  {4, 10, 916, 566}, {4, 90, 916, 566},
      {6, 10, 916, 566},  // minor 10 overrides major 6
      {5, 2, 0, 0},      {10, 0, 0, 0},     {3, 51, 0, 0},
  };
  for (const auto& c : cases) {
    int open = 0, closed = 0;
    const bool covered = TextViewWidth({c.major, c.minor}, true, open);
    EXPECT_EQ(TextViewWidth({c.major, c.minor}, false, closed), covered);
    EXPECT_EQ(covered, c.open != 0) << c.major << "." << c.minor;
    if (!covered) continue;
    EXPECT_EQ(open, c.open) << c.major << "." << c.minor;
    EXPECT_EQ(closed, c.closed) << c.major << "." << c.minor;
  }
}

// A misspelt name would silently print nothing, so every name a listing reads must
// be a control of its own sheet or a remembered value the sheets declare.
class ListingNames : public ListingTest {
 protected:
  bool OnSheet(const std::string& name, const char* sheet) {
    const Control* c = m().controls.find(name);
    for (int depth = 0; c && depth < 16; ++depth) {
      const std::string parent = c->spec().parent ? c->spec().parent : "";
      if (parent == sheet) return true;
      c = m().controls.find(parent);
    }
    return false;
  }
  void Expect(const std::vector<Piece>& refs, const char* sheet, const char* prefix) {
    EXPECT_FALSE(refs.empty());
    for (const Piece& p : refs) {
      if (p.kind == Piece::Kind::Text)
        EXPECT_TRUE(OnSheet(p.s, sheet)) << p.s << " is no control of " << sheet;
      else
        EXPECT_TRUE(m().memory.has(p.s) && std::string(p.s).rfind(prefix, 0) == 0)
            << p.s << " is no remembered value of " << sheet;
    }
  }
};

TEST_F(ListingNames, StripListingReadsStripControlsAndValues) {
  Expect(StripListingReferences(), "Panel1", "Strip");
}

TEST_F(ListingNames, MatListingReadsMatControlsAndValues) {
  Expect(MatListingReferences(), "Panel2", "Mat");
}

TEST_F(ListingTest, TheListingIsThatOfTheSheetShown) {
  type("Edit34", "布の題");
  type("Edit41", "べたの題");
  // On the start screen neither sheet is shown; the mat listing is the fallback.
  EXPECT_EQ(BuildListing(m(), ListingForm::View)[0], "べた基礎計算 ： べたの題");
  click("Panel3");
  EXPECT_EQ(BuildListing(m(), ListingForm::View)[0], "布基礎計算 ： 布の題");
  EXPECT_EQ(BuildListing(m(), ListingForm::View)[1], std::string(63, '-'));
  click("Panel201");
  EXPECT_EQ(BuildListing(m(), ListingForm::Saving)[0], "べた基礎計算 ： べたの題");
  EXPECT_EQ(BuildListing(m(), ListingForm::Saving)[1], std::string(63, '-'));
}

}  // namespace
}  // namespace fundolo::test
