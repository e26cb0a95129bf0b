#include "sheet/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>

#include "sheet/failure.h"

namespace fundolo {

[[noreturn]] void FailConversion(const std::string& text) {
  throw StepFailure(FailureKind::Conversion, "'" + text + "' は浮動小数点数ではありません");
}
[[noreturn]] void FailZeroDivide() { throw StepFailure(FailureKind::ZeroDivide, kZeroDivideText); }
[[noreturn]] void FailInvalidOp() { throw StepFailure(FailureKind::InvalidOp, kInvalidOpText); }
[[noreturn]] void FailOverflow() { throw StepFailure(FailureKind::Overflow, kOverflowText); }

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the grammar and builds the plain ASCII form strtold reads; false when the
// text is not a number.
bool Normalise(std::string_view t, std::string& out) {
  size_t i = 0, n = t.size();
  while (i < n && t[i] == ' ') ++i;
  if (i < n && (t[i] == '+' || t[i] == '-')) out += t[i++];
  size_t mantissa = 0;
  bool point = false;
  std::string digits;
  while (i < n && (IsDigit(t[i]) || (t[i] == '.' && !point))) {
    if (t[i] == '.') point = true;
    digits += t[i++];
    ++mantissa;
  }
  if (mantissa == 0) return false;
  // strtold wants a digit in the mantissa: a leading zero makes "." read as 0.
  out += '0';
  out += digits;
  if (i < n && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    std::string exp = "e";
    if (i < n && (t[i] == '+' || t[i] == '-')) exp += t[i++];
    size_t expDigits = 0;
    while (i < n && IsDigit(t[i])) {
      // Leading zeros carry no value; keep the exponent short so that a run of
      // zeros cannot make it look huge.
      if (!(expDigits == 0 && t[i] == '0')) {
        exp += t[i];
        ++expDigits;
      }
      ++i;
    }
    if (expDigits == 0) exp += '0';
    // Beyond six digits the exponent only says "too large" or "too small".
    if (expDigits > 6) exp = exp.substr(0, exp.size() - expDigits) + "999999";
    out += exp;
  }
  while (i < n && t[i] == ' ') ++i;
  return i == n;
}

locale_t CLocale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", nullptr);
  return loc;
}

bool TryParse(std::string_view text, Ext& value) {
  std::string plain;
  if (!Normalise(text, plain)) return false;
  char* end = nullptr;
  Ext v = strtold_l(plain.c_str(), &end, CLocale());
  // A number beyond the extended range cannot be read at all.
  if (!std::isfinite(v)) return false;
  value = v;
  return true;
}

}  // namespace

Ext ParseNumber(std::string_view text) {
  Ext v;
  if (!TryParse(text, v)) FailConversion(std::string(text));
  return v;
}

bool IsNumber(std::string_view text) {
  Ext v;
  return TryParse(text, v);
}

double Store(Ext value) {
  if (std::isnan(value)) FailInvalidOp();
  if (std::isinf(value) || std::fabs(value) > std::numeric_limits<double>::max()) FailOverflow();
  double d = static_cast<double>(value);
  // Rounding to double can carry a value just under the limit over it.
  if (std::isinf(d)) FailOverflow();
  return d;
}

Ext Checked(Ext value) {
  if (std::isnan(value)) FailInvalidOp();
  if (std::isinf(value)) FailOverflow();
  return value;
}

Ext Div(Ext a, Ext b) {
  if (std::isnan(a) || std::isnan(b)) FailInvalidOp();
  if (b == 0) {
    if (a == 0) FailInvalidOp();
    FailZeroDivide();
  }
  Ext r = a / b;
  if (std::isinf(r)) FailOverflow();
  return r;
}

namespace {

double RoundTo(Ext x, Ext scale) {
  Ext y = static_cast<Ext>(Store(x)) * scale;
  Ext whole = std::trunc(y);
  Ext frac = y - whole;
  Ext r = frac >= 0.5L ? (whole + 1) / scale : whole / scale;
  return Store(r);
}

}  // namespace

double Round0(Ext x) { return RoundTo(x, 1.0L); }
double Round1(Ext x) { return RoundTo(x, 10.0L); }
double Round2(Ext x) { return RoundTo(x, 100.0L); }
double Round3(Ext x) { return RoundTo(x, 1000.0L); }
double Round5(Ext x) { return RoundTo(x, 100000.0L); }

std::string FormatNumber(Ext value) {
  if (value == 0 || std::isnan(value) || std::isinf(value)) return "0";
  const bool negative = value < 0;
  // 25 significant digits are enough to see the 16th digit of the exact value.
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value),
                           std::chars_format::scientific, 24);
  *res.ptr = '\0';
  char digits[17];
  int count = 0;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (IsDigit(*p) && count < 16) digits[count++] = *p;
  int exp10 = std::atoi(p + 1);
  // Round to 15 significant digits, a 5 in the 16th digit rounding up.
  int n = 15;
  if (digits[15] >= '5') {
    int i = 14;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i < 0) {
      digits[0] = '1';
      for (int k = 1; k < 15; ++k) digits[k] = '0';
      ++exp10;
    } else {
      ++digits[i];
    }
  }
  while (n > 1 && digits[n - 1] == '0') --n;
  const std::string sig(digits, digits + n);
  // The value is 0.d1d2... x 10^e with e = exp10 + 1.
  const int e = exp10 + 1;
  std::string out = negative ? "-" : "";
  if (e > 15 || e < -3) {
    out += sig[0];
    if (n > 1) out += "." + sig.substr(1);
    out += "E";
    if (exp10 < 0) out += "-";
    out += std::to_string(std::abs(exp10));
  } else if (e <= 0) {
    out += "0." + std::string(-e, '0') + sig;
  } else if (n <= e) {
    out += sig + std::string(e - n, '0');
  } else {
    out += sig.substr(0, e) + "." + sig.substr(e);
  }
  return out;
}

bool CoverGiven(std::string_view text) { return !text.empty() && text != "-"; }

}  // namespace fundolo
