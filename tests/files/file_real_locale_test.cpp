// The number lines of data files never follow the user's locale: Qt sets
// LC_NUMERIC from the environment, and a decimal comma would make a saved file
// unreadable.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "files/file_real.h"
#include "sheet/numbers.h"

namespace fundolo {
namespace {

TEST(FileRealLocale, DecimalCommaLocaleChangesNothing) {
  const char* commaLocales[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"};
  std::string old = std::setlocale(LC_NUMERIC, nullptr);
  const char* found = nullptr;
  for (const char* l : commaLocales)
    if (std::setlocale(LC_NUMERIC, l)) {
      found = l;
      break;
    }
  if (!found) GTEST_SKIP() << "no decimal-comma locale installed";
  const std::string text = FormatFileReal(-0.125);
  const std::string shown = FormatNumber(12.5);
  const long double parsed = ParseNumber("12.5");
  std::setlocale(LC_NUMERIC, old.c_str());
  EXPECT_EQ(text, "-1.25000000000000E-0001") << found;
  EXPECT_EQ(shown, "12.5");
  EXPECT_EQ(parsed, 12.5L);
}

}  // namespace
}  // namespace fundolo
