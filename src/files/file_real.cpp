#include "files/file_real.h"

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
  // printf rounds the 15 significant digits to nearest; only the exponent's width
  // differs from the written form.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14E", std::fabs(value));
  std::string s = buf;  // "1.50000000000000E+00"
  const std::size_t e = s.find('E');
  const int exponent = std::atoi(s.c_str() + e + 1);
  char tail[16];
  std::snprintf(tail, sizeof tail, "E%c%04d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return std::string(value < 0 ? "-" : " ") + s.substr(0, e) + tail;
}

}  // namespace fundolo
