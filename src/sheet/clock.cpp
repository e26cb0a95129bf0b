/*
 * Supplies the current local time, which a fixed value or SOURCE_DATE_EPOCH can replace, and
 * converts times from and to text. A fixed time wins over the environment, and the environment
 * over the system clock. An epoch text that ParseEpoch rejects falls through to the system clock,
 * and SourceDateEpochProblem words the message for that case using the same parser. PdfDate works
 * out the UTC offset itself by comparing local and UTC fields.
 */
#include "sheet/clock.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/platform.h"

namespace fundolo {

namespace {

constexpr const char* kEpochVariable = "SOURCE_DATE_EPOCH";

}  // namespace

std::tm Clock::now() const {
  if (fixed_) return *fixed_;
  return SystemNow();
}

std::tm Clock::SystemNow() {
  if (const auto epoch = ParseEpoch(std::getenv(kEpochVariable)))
    return platform::LocalTime(*epoch);
  return platform::LocalTime(std::time(nullptr));
}

std::optional<std::time_t> Clock::ParseEpoch(const char* text) {
  if (!text || !*text) return std::nullopt;
  unsigned long long seconds = 0;
  for (const char* c = text; *c; ++c) {
    if (*c < '0' || *c > '9') return std::nullopt;
    const unsigned digit = static_cast<unsigned>(*c - '0');
    // The limit keeps the year within four digits long before time_t overflows.
    if (seconds > (253402300799ULL - digit) / 10) return std::nullopt;
    // Cannot overflow after the check above: 25340230079 followed by the digit 9 gives exactly
    // 253402300799, the largest value let through.
    seconds = seconds * 10 + digit;
  }
  // Matters where time_t is narrower than the parsed range, such as 32 bits.
  if (seconds > static_cast<unsigned long long>(std::numeric_limits<std::time_t>::max()))
    return std::nullopt;
  const auto t = static_cast<std::time_t>(seconds);
  const std::tm local = platform::LocalTime(t);
  // The limit above is the last second of 9999 in UTC; in a zone ahead of UTC that instant already
  // falls in year 10000.
  if (local.tm_year + 1900 > 9999) return std::nullopt;
  return t;
}

std::optional<std::string> Clock::SourceDateEpochProblem() {
  const char* text = std::getenv(kEpochVariable);
  // Unset and empty both mean that no time was asked for, so neither is reported.
  if (!text || !*text || ParseEpoch(text)) return std::nullopt;
  std::string shown(text);
  if (shown.size() > 40) shown = shown.substr(0, 40) + "…";
  return std::string(kEpochVariable) + " '" + shown +
         "' は 1970-01-01 00:00:00 UTC からの秒数 (0 から 253402300799 までの整数) ではありません。"
         "現在の時刻を使います";
}

bool Clock::Parse(const std::string& text, std::tm& out) {
  int y, mo, d, h, mi, s;
  char tail;
  // The final %c catches trailing text: anything after the seconds makes the count 7, and the
  // input is refused.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
    return false;
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 ||
      s > 60)
    return false;
  // Reached only once every check has passed, so a failed parse leaves out untouched.
  out = std::tm{};
  out.tm_year = y - 1900;
  out.tm_mon = mo - 1;
  out.tm_mday = d;
  out.tm_hour = h;
  out.tm_min = mi;
  out.tm_sec = s;
  return true;
}

std::string PdfDate(const std::tm& t) {
  // The offset of this local time from UTC: the same fields read as UTC, less the
  // instant they stand for here.
  std::tm local = t;
  // Makes mktime decide whether summer time applies. It also normalises the copy and fills in
  // tm_yday, which the day difference below needs, while t stays as given for printing.
  local.tm_isdst = -1;
  const std::time_t instant = std::mktime(&local);
  long offset = 0;
  if (instant != static_cast<std::time_t>(-1)) {
    const std::tm utc = platform::UtcTime(instant);
    const int dayDiff = local.tm_yday - utc.tm_yday;
    // Across a year's end the day of the year jumps; one day either way is all it can be.
    const int days = dayDiff > 1 ? -1 : dayDiff < -1 ? 1 : dayDiff;
    // On 1 January 08:00 at UTC+9, UTC reads 31 December 23:00: the day difference of -364 becomes
    // 1, and 24 + 8 - 23 = 9 hours gives 32400 seconds.
    offset = ((days * 24L + local.tm_hour - utc.tm_hour) * 60L + local.tm_min - utc.tm_min) * 60L;
  }
  char buf[48];
  std::snprintf(buf, sizeof buf, "D:%04d%02d%02d%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1,
                t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  std::string out = buf;
  if (offset == 0) return out + "Z";
  // The sign is taken off before dividing, so -12600 seconds becomes 210 minutes and prints as
  // -03'30'.
  const long minutes = (offset < 0 ? -offset : offset) / 60;
  std::snprintf(buf, sizeof buf, "%c%02ld'%02ld'", offset < 0 ? '-' : '+', minutes / 60,
                minutes % 60);
  return out + buf;
}

}  // namespace fundolo
