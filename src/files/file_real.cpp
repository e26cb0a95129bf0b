#include "files/file_real.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace fundolo {

std::string FormatFileReal(double value) {
  // Remembered values are always finite (storing an overflow fails the step); these
  // texts only keep a broken value from passing for a number.
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) value = 0;  // negative zero is written as zero
  // to_chars rounds the 15 significant digits to nearest and, unlike printf, never
  // follows the locale (Qt sets LC_NUMERIC from the environment, and a decimal
  // comma would make the file unreadable); only the exponent's width differs from
  // the written form.
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value),
                           std::chars_format::scientific, 14);
  *res.ptr = '\0';
  std::string s = buf;  // "1.50000000000000e+00"
  const std::size_t e = s.find('e');
  const int exponent = std::atoi(s.c_str() + e + 1);
  char tail[16];
  std::snprintf(tail, sizeof tail, "E%c%04d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return std::string(value < 0 ? "-" : " ") + s.substr(0, e) + tail;
}

}  // namespace fundolo
