// Utilisation ratios: the demand's side follows the relation, two decimals rounded
// up, so that a ratio above 1.00 is exactly a demand above the capacity.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "checks/sheet_checks.h"

namespace fundolo {
namespace {

struct RatioCase {
  const char* left;
  const char* relation;
  const char* right;
  const char* shown;
};

TEST(UtilisationRatio, SidesRoundingAndTies) {
  const RatioCase cases[] = {
      {"26", "≧", "11.11", "0.43"},   // capacity left: 11.11 / 26 = 0.4273…
      {"11.11", "＜", "26", "2.35"},  // failing: 26 / 11.11 = 2.3402… up
      {"0.21", "≦", "1", "0.21"},     // torsion: demand left
      {"1.31", "＞", "1", "1.31"},
      {"50", "≧", "50", "1.00"},      // a tie passes and reads 1.00
      {"50", "＜", "50.01", "1.01"},  // just above: never 1.00
      {"10000", "＜", "10000.001", "1.01"},
      {"0.002", "≧", "0.002", "1.00"},
      {"100", "≧", "7", "0.07"},          // 0.07 exactly, not 0.08
      {"0.00366", "≧", "0.002", "0.55"},  // pw: 0.002 / 0.00366 = 0.5464… up
      {"1E-5", "≦", "1", "0.01"},
      {"26", "≧", "-5", "-0.19"},  // a negative load: toward zero is up
      {"0", "≧", "5", "∞"},        // a demand against no capacity
      {"0", "≧", "0", "-"},        // nothing against nothing
      {"-3", "≧", "5", "-"},       // a negative capacity
      {"-", "≧", "5", "-"},        // not a number
      {"26", "=", "5", "-"},       // no relation
  };
  for (const RatioCase& c : cases)
    EXPECT_EQ(FormatRatio(c.left, c.relation, c.right), c.shown)
        << c.left << " " << c.relation << " " << c.right;
}

TEST(UtilisationRatio, ValueAndAboveOneMeansFailing) {
  EXPECT_DOUBLE_EQ(*UtilisationRatio("26", "≧", "13"), 0.5);
  EXPECT_EQ(*UtilisationRatio("0", "≧", "13"), std::numeric_limits<double>::infinity());
  EXPECT_FALSE(UtilisationRatio("0", "≧", "0"));
  // Over a grid of shown values, "above 1.00" agrees with the tie-passes rule.
  for (int capacity = 1; capacity <= 400; capacity += 7)
    for (int demand = 1; demand <= 400; demand += 3) {
      const std::string c = std::to_string(capacity / 100.0).substr(0, 5);
      const std::string d = std::to_string(demand / 100.0).substr(0, 5);
      const bool fails = std::stod(c) < std::stod(d);
      const std::string shown = FormatRatio(c, fails ? "＜" : "≧", d);
      EXPECT_EQ(std::stod(shown) > 1.0, fails) << d << "/" << c << " reads " << shown;
    }
}

// Sides far apart, where exact integers no longer hold them: every finite pair gives
// a ratio without undefined behaviour, and a demand above its capacity never reads
// 1.00 or less.
TEST(UtilisationRatio, SidesFarApart) {
  const RatioCase cases[] = {
      {"7", "＜", "1E+30", "142857142857142857142857142857.15"},
      {"1E+40", "≧", "1", "0.01"},
      {"1E+300", "≧", "3", "0.01"},
      {"1E+300", "≧", "-3", "0.00"},
      {"100000000000000000000000000000", "＜", "100000000000000000000000000001", "1.01"},
      {"1E+300", "＜", "1.00000000000000000000000000001E+300", "1.01"},
      {"1E+300", "≧", "1E+300", "1.00"},
      {"0", "≧", "1E+300", "∞"},
  };
  for (const RatioCase& c : cases)
    EXPECT_EQ(FormatRatio(c.left, c.relation, c.right), c.shown)
        << c.left << " " << c.relation << " " << c.right;
  EXPECT_EQ(FormatRatio("1", "＜", "1E+40"), "1" + std::string(40, '0') + ".00");
  EXPECT_EQ(FormatRatio("1", "＜", "1E+49"), "1" + std::string(49, '0') + ".00");
  EXPECT_EQ(FormatRatio("1E-300", "＜", "1"), "1" + std::string(300, '0') + ".00");
  const auto huge = UtilisationRatio("1E-300", "＜", "1E+300");
  ASSERT_TRUE(huge);
  EXPECT_EQ(*huge, std::numeric_limits<double>::infinity());
  EXPECT_DOUBLE_EQ(*UtilisationRatio("1", "＜", "1E+49"), 1e49);
}

// A failing verdict reads above 1.00 even where the values shown round to a tie.
TEST(UtilisationRatio, AFailingVerdictReadsAbove1) {
  CheckResult c;
  c.left = "125";
  c.relation = "＜";
  c.right = "125";
  c.verdict = "NG";
  c.ratio = 1.0;
  EXPECT_EQ(FormatRatio(c), "1.01");
  c.verdict = "OK";
  EXPECT_EQ(FormatRatio(c), "1.00");
  c.left = "0";
  c.verdict = "NG";
  c.ratio = std::numeric_limits<double>::infinity();
  EXPECT_EQ(FormatRatio(c), "∞");
}

}  // namespace
}  // namespace fundolo
