// Utilisation ratios: the demand's side follows the relation, two decimals rounded
// up, so that a ratio above 1.00 is exactly a demand above the capacity.
#include <gtest/gtest.h>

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
      {"26", "≧", "11.11", "0.43"},          // capacity left: 11.11 / 26 = 0.4273…
      {"11.11", "＜", "26", "2.35"},         // failing: 26 / 11.11 = 2.3402… up
      {"0.21", "≦", "1", "0.21"},            // torsion: demand left
      {"1.31", "＞", "1", "1.31"},
      {"50", "≧", "50", "1.00"},             // a tie passes and reads 1.00
      {"50", "＜", "50.01", "1.01"},         // just above: never 1.00
      {"10000", "＜", "10000.001", "1.01"},
      {"0.002", "≧", "0.002", "1.00"},
      {"100", "≧", "7", "0.07"},             // 0.07 exactly, not 0.08
      {"0.00366", "≧", "0.002", "0.55"},     // pw: 0.002 / 0.00366 = 0.5464… up
      {"1E-5", "≦", "1", "0.01"},
      {"26", "≧", "-5", "-0.19"},            // a negative load: toward zero is up
      {"0", "≧", "5", "-"},                  // no positive capacity
      {"-", "≧", "5", "-"},                  // not a number
      {"26", "=", "5", "-"},                 // no relation
  };
  for (const RatioCase& c : cases)
    EXPECT_EQ(FormatRatio(c.left, c.relation, c.right), c.shown)
        << c.left << " " << c.relation << " " << c.right;
}

TEST(UtilisationRatio, ValueAndAboveOneMeansFailing) {
  EXPECT_DOUBLE_EQ(*UtilisationRatio("26", "≧", "13"), 0.5);
  EXPECT_FALSE(UtilisationRatio("0", "≧", "13"));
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

}  // namespace
}  // namespace fundolo
