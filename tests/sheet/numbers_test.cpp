// The number rules every step shares, as tables.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "sheet/failure.h"
#include "sheet/numbers.h"

namespace fundolo {
namespace {

struct ParseCase {
  const char* text;
  // Held in extended precision, so the comparison would notice a parser that went through double.
  long double value;
};

// Outer spaces are ignored, a lone point counts as 0, and an exponent mark without digits adds
// nothing: "1E" is 1.
TEST(ParseNumber, AcceptsWhatTheUserMayType) {
  const ParseCase cases[] = {
      {" 12.5 ", 12.5L}, {"1e3", 1000.0L}, {".", 0.0L},     {"5.", 5.0L},     {".5", 0.5L},
      {"+7", 7.0L},      {"-7", -7.0L},    {"1E", 1.0L},    {"1e+2", 100.0L}, {"2.5e-1", 0.25L},
      {"-.", 0.0L},      {"007", 7.0L},    {"1e0002", 100.0L}, {"  3", 3.0L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseNumber(c.text), c.value);
  }
}

TEST(ParseNumber, KeepsExtendedPrecision) {
  // 0.1 read as extended is not the double 0.1.
  EXPECT_EQ(ParseNumber("0.1"), 0.1L);
  // Widening the double 0.1 keeps its rounding error, so it differs from 0.1L, which is rounded
  // once to the longer format.
  EXPECT_NE(ParseNumber("0.1"), static_cast<long double>(0.1));
}

// Spaces around a number are accepted but tabs are not, and full-width digits are refused here.
// "1e400000" exceeds even the extended range and fails as a conversion, not as an overflow.
TEST(ParseNumber, RejectsWithTheTextInTheMessage) {
  const char* bad[] = {"", "-", "+", "1,5", "１２", "\t1", "1\t", "e5", "1.2.3", "abc", "1e5x",
                       "1 2", "--1", "1e--2", "1e400000"};
  for (const char* t : bad) {
    SCOPED_TRACE(t);
    try {
      ParseNumber(t);
      ADD_FAILURE() << "accepted";
    } catch (const StepFailure& f) {
      EXPECT_EQ(f.kind(), FailureKind::Conversion);
      // The box quotes the text exactly as typed, tabs included.
      EXPECT_EQ(f.boxText(), std::string("'") + t + "' は浮動小数点数ではありません.");
    }
  }
}

TEST(ParseNumber, HugeButExtendedValuesParseAndOverflowWhenStored) {
  // 1e400 fits the extended range but not a double, which ends near 1.8e308, so the failure comes
  // at Store and not while parsing.
  long double v = ParseNumber("1e400");
  EXPECT_GT(v, 1e300L);
  try {
    Store(v);
    ADD_FAILURE();
  } catch (const StepFailure& f) {
    EXPECT_EQ(f.boxText(), "浮動小数点数のオーバーフロー.");
  }
}

struct FormatCase {
  long double value;
  const char* text;
};

// Up to 15 digits before the point are written plainly; 1e15 needs 16 and switches to the exponent
// form. On the small side 0.0001 stays plain and 0.00001 becomes 1E-5. A negative zero loses its
// sign.
TEST(FormatNumber, GeneralFormWithFifteenDigits) {
  const FormatCase cases[] = {
      {0.9, "0.9"},
      {70, "70"},
      {200.0L / 3, "66.6666666666667"},
      {static_cast<double>(200.0L / 3), "66.6666666666667"},
      {0.0001, "0.0001"},
      {0.00001, "1E-5"},
      {999999999999999.0L, "999999999999999"},
      {1e15L, "1E15"},
      {1.5e20L, "1.5E20"},
      {-12.5, "-12.5"},
      {0.1 + 0.2, "0.3"},
      {0, "0"},
      {-0.0, "0"},
      {11.11, "11.11"},
      {0.45, "0.45"},
      {25.2, "25.2"},
      {1234567890123455.0L, "1.23456789012346E15"},  // a 5 in the 16th digit rounds up
      {0.99999999999999995L, "1"},                     // the carry reaches the first digit
      {123456.789, "123456.789"},
      {-0.00012, "-0.00012"},
      {1e-300L, "1E-300"},
      {100, "100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatNumber(c.value), c.text);
  }
}

struct RoundCase {
  // A pointer to the rounding function, so one table covers all the numbers of places.
  double (*round)(long double);
  double value;
  double expected;
};

// A positive half goes up, so 2.5 gives 3, while the negative values here lose their fraction:
// -1.239 x 100 = -123.9 is cut to -123, giving -1.23 and not the nearer -1.24.
TEST(Rounding, HalfUpOnTheFractionTowardZeroForNegatives) {
  const RoundCase cases[] = {
      {Round2, 200.0 / 3 / 10, 6.67},
      {Round2, -1.239, -1.23},
      {Round0, 2.5, 3},
      {Round0, -2.5, -2},
      {Round3, 28.4375, 28.438},
      {Round2, 2.675, 2.67},  // the double lies just below 2.675; the extended product keeps it
      {Round2, 11.111111111111111, 11.11},
      {Round2, 25.2, 25.2},
      {Round1, 12.524, 12.5},
      {Round1, 12.55, 12.6},
      {Round5, 0.71 / 300, 0.00237},
      {Round0, 0.49999999999999994, 0},
      {Round0, -0.5, 0},
      {Round2, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(c.round(c.value), c.expected);
  }
}

TEST(Rounding, StoresTheArgumentAsDoubleFirst) {
  // 2.675L is the extended value nearest 2.675, above it; stored as a double it
  // falls below, so the result must be 2.67 either way.
  EXPECT_EQ(Round2(2.675L), 2.67);
  // 0.5 x 34500 x 0.00366 = 63.135 in decimal; as computed it lies on one side.
  EXPECT_EQ(Round2(0.5L * 34500 * 0.00366L), Round2(static_cast<double>(0.5L * 34500 * 0.00366L)));
}

TEST(Arithmetic, DivisionAndOverflowFailWithTheirTexts) {
  // Runs a step and returns the text its failure would show, or a marker no failure uses, so a
  // step that wrongly succeeds also fails the comparison.
  auto text = [](auto fn) {
    try {
      fn();
    } catch (const StepFailure& f) {
      return f.boxText();
    }
    return std::string("no failure");
  };
  // A nonzero number over zero and zero over zero are different failures with different texts.
  EXPECT_EQ(text([] { Div(1, 0); }), "0 による浮動小数点数除算.");
  EXPECT_EQ(text([] { Div(0, 0); }), "不正な浮動小数点数演算命令.");
  EXPECT_EQ(text([] { Store(1e308L * 10); }), "浮動小数点数のオーバーフロー.");
  // 1e309 is a valid extended value; rounding fails because it stores its argument as a double
  // first.
  EXPECT_EQ(text([] { Round2(1e308L * 10); }), "浮動小数点数のオーバーフロー.");
  EXPECT_EQ(text([] { Store(std::nanl("")); }), "不正な浮動小数点数演算命令.");
  EXPECT_EQ(Div(1, 4), 0.25L);
}

// The text is compared as typed, without trimming: a lone minus means the cover is omitted, but a
// minus with a blank beside it counts as given.
TEST(Cover, GivenUnlessEmptyOrExactlyMinus) {
  EXPECT_TRUE(CoverGiven("6"));
  EXPECT_TRUE(CoverGiven(" -"));
  EXPECT_TRUE(CoverGiven("- "));
  EXPECT_FALSE(CoverGiven("-"));
  EXPECT_FALSE(CoverGiven(""));
}

}  // namespace
}  // namespace fundolo
