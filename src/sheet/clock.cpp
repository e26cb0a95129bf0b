/*
 * Gives the local time, a fixed one if set, otherwise the system's, and reads such a time from
 * text.
 */
#include "sheet/clock.h"

#include <cstdio>

#include "platform/platform.h"

namespace fundolo {

std::tm Clock::now() const {
  if (fixed_) return *fixed_;
  return platform::LocalTime(std::time(nullptr));
}

bool Clock::Parse(const std::string& text, std::tm& out) {
  int y, mo, d, h, mi, s;
  char tail;
  // The final %c catches leftover text: one extra character makes the count 7, so the text is
  // refused.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
    return false;
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 ||
      s > 60)
    return false;
  out = std::tm{};
  out.tm_year = y - 1900;
  out.tm_mon = mo - 1;
  out.tm_mday = d;
  out.tm_hour = h;
  out.tm_min = mi;
  out.tm_sec = s;
  return true;
}

}  // namespace fundolo
