// SOURCE_DATE_EPOCH: which values fix the clock, what a fixed clock reads, and the
// word for a value that cannot be used.
#include "sheet/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/platform.h"

namespace fundolo {
namespace {

// Changes the environment of the whole process, so a test that calls this holds an EpochGuard;
// null removes the variable.
void SetEpoch(const char* value) {
#ifdef _WIN32
  // _putenv_s removes the variable when given an empty string, so null and "" end alike here,
  // while setenv keeps an empty value set.
  _putenv_s("SOURCE_DATE_EPOCH", value ? value : "");
#else
  if (value)
    setenv("SOURCE_DATE_EPOCH", value, 1);
  else
    unsetenv("SOURCE_DATE_EPOCH");
#endif
}

// The destructor also runs when a failed ASSERT returns early, so the value never reaches the next
// test.
struct EpochGuard {
  ~EpochGuard() { SetEpoch(nullptr); }
};

TEST(SourceDateEpoch, DigitsOnlyWithinFourDigitYears) {
  // The last accepted row and the year 10000 lie 86400 seconds, one day, apart; the row of nines
  // is too large for 64 bits.
  struct Case {
    const char* text;
    bool valid;
  } cases[] = {
      {"0", true},
      {"1775379907", true},
      {"0001775379907", true},  // leading zeros are still the same number
      {"253402214400", true},   // 9999-12-31 00:00:00 UTC
      {"", false},
      {"-1", false},
      {"+5", false},
      {" 5", false},
      {"5 ", false},
      {"1e9", false},
      {"1775379907.5", false},
      {"0x10", false},
      {"253402300800", false},  // the year 10000
      {"99999999999999999999999999", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Clock::ParseEpoch(c.text).has_value(), c.valid) << "'" << c.text << "'";
  EXPECT_EQ(*Clock::ParseEpoch("1775379907"), 1775379907);
  EXPECT_FALSE(Clock::ParseEpoch(nullptr));
}

TEST(SourceDateEpoch, FixesTheSystemClockButNotAClockFixedByAScript) {
  EpochGuard guard;
  SetEpoch("1775379907");
  // Taking the expected fields from LocalTime keeps the test independent of the machine's time
  // zone.
  const std::tm expected = platform::LocalTime(1775379907);
  const std::tm now = Clock::SystemNow();
  EXPECT_EQ(std::mktime(const_cast<std::tm*>(&now)), std::mktime(const_cast<std::tm*>(&expected)));
  Clock clock;
  EXPECT_EQ(clock.now().tm_year, expected.tm_year);
  std::tm fixed{};
  ASSERT_TRUE(Clock::Parse("2016-04-05 09:05:07", fixed));
  clock.fix(fixed);
  // tm_year counts from 1900, so 116 is 2016, although the variable is still set.
  EXPECT_EQ(clock.now().tm_year, 116);
  EXPECT_FALSE(Clock::SourceDateEpochProblem());
}

TEST(SourceDateEpoch, AMalformedValueIsSaidAndTheWallClockUsed) {
  EpochGuard guard;
  SetEpoch("yesterday");
  const auto problem = Clock::SourceDateEpochProblem();
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->find("SOURCE_DATE_EPOCH 'yesterday'"), std::string::npos) << *problem;
  // Read first, so a wall clock reading in the same second still passes.
  const std::time_t before = std::time(nullptr);
  std::tm now = Clock::SystemNow();
  EXPECT_GE(std::mktime(&now), before);
  // Unset and empty say nothing.
  SetEpoch(nullptr);
  EXPECT_FALSE(Clock::SourceDateEpochProblem());
}

}  // namespace
}  // namespace fundolo
