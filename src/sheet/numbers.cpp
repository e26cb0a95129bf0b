#include "sheet/numbers.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdlib>

#include "platform/platform.h"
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

bool TryParse(std::string_view text, Ext& value) {
  std::string plain;
  if (!Normalise(text, plain)) return false;
  char* end = nullptr;
  Ext v = platform::StrToLongDoubleC(plain.c_str(), &end);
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

bool AboveBound(std::string_view text, std::string_view bound) {
  Ext v, limit;
  return TryParse(text, v) && TryParse(bound, limit) && v > limit;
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

namespace {

using U128 = unsigned __int128;

int BitLength(U128 x) {
  const auto high = static_cast<std::uint64_t>(x >> 64), low = static_cast<std::uint64_t>(x);
  if (high) return 128 - __builtin_clzll(high);
  return low ? 64 - __builtin_clzll(low) : 0;
}

// floor(a * 10^s) for a = m * 2^e, with the remainder over the denominator; false
// when a number does not fit in 128 bits.
bool Scale(std::uint64_t m, int e, int s, U128& q, U128& rem, U128& den) {
  static constexpr auto kPow10 = [] {
    std::array<U128, 39> p{};
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
  }();
  if (s > 38 || s < -38) return false;
  const int mBits = BitLength(m);
  if (s >= 0) {
    const U128 p = kPow10[s];
    if (mBits + BitLength(p) > 128) return false;
    const U128 n = static_cast<U128>(m) * p;
    if (e >= 0) {
      if (BitLength(n) + e > 127) return false;
      q = n << e, rem = 0, den = 1;
    } else {
      if (-e > 127) return false;
      den = static_cast<U128>(1) << -e;
      q = n >> -e, rem = n & (den - 1);
    }
  } else {
    const U128 p = kPow10[-s];
    if (e >= 0) {
      if (mBits + e > 128) return false;
      const U128 n = static_cast<U128>(m) << e;
      q = n / p, rem = n % p, den = p;
    } else {
      if (BitLength(p) - e > 127) return false;
      den = p << -e;
      q = m / den, rem = m % den;
    }
  }
  return true;
}

// The first 16 significant digits of a > 0 as 25-digit rounding shows them, and
// its decimal exponent, exactly, by integer arithmetic. False when the rounding
// could carry into the 16th digit or the numbers do not fit: the caller then
// asks the C library.
bool FastDigits(Ext a, char (&digits)[17], int& exp10) {
  int ex = 0;
  const Ext fr = std::frexp(a, &ex);  // a = fr * 2^ex, 0.5 <= fr < 1
  std::uint64_t m = static_cast<std::uint64_t>(std::ldexp(fr, 64));
  int e = ex - 64;
  if (m == 0) return false;
  const int tz = __builtin_ctzll(m);
  m >>= tz;
  e += tz;
  constexpr std::uint64_t kLow = 1000000000000000ull, kHigh = 10000000000000000ull;
  // 2^(ex-1) <= a < 2^ex: the decimal exponent is this or one more.
  int k = static_cast<int>(std::floor((ex - 1) * 0.30102999566398119521L));
  for (int attempt = 0; attempt < 3; ++attempt) {
    U128 q, rem, den;
    if (!Scale(m, e, 15 - k, q, rem, den)) return false;
    if (q >= kHigh) {
      ++k;
      continue;
    }
    if (q < kLow) {
      --k;
      continue;
    }
    // Digits 17 to 25 all nines and rounding up would carry: the remainder is
    // within 0.5e-9 of one unit of the 16th digit (2^-29 is a safe margin).
    if (den - rem <= (den >> 29)) return false;
    std::uint64_t v = static_cast<std::uint64_t>(q);
    for (int i = 15; i >= 0; --i, v /= 10) digits[i] = static_cast<char>('0' + v % 10);
    digits[16] = '\0';
    exp10 = k;
    return true;
  }
  return false;
}

// The same digits from the C library's 25-digit scientific form.
void LibraryDigits(Ext a, char (&digits)[17], int& exp10) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf - 1, a, std::chars_format::scientific, 24);
  *res.ptr = '\0';
  int count = 0;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (IsDigit(*p) && count < 16) digits[count++] = *p;
  exp10 = std::atoi(p + 1);
}

}  // namespace

std::string FormatNumber(Ext value) {
  if (value == 0 || std::isnan(value) || std::isinf(value)) return "0";
  const bool negative = value < 0;
  // 25 significant digits are enough to see the 16th digit of the exact value.
  // Printing them is slow, so they are worked out directly where that is exact.
  char digits[17];
  int exp10 = 0;
  if (!FastDigits(std::fabs(value), digits, exp10)) LibraryDigits(std::fabs(value), digits, exp10);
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
  // The value is 0.d1d2... x 10^e with e = exp10 + 1. The text is built in place:
  // at most a sign, 15 digits, a point and 3 leading zeros, or an exponent.
  const int e = exp10 + 1;
  char buf[40];
  char* p = buf;
  if (negative) *p++ = '-';
  if (e > 15 || e < -3) {
    *p++ = digits[0];
    if (n > 1) {
      *p++ = '.';
      for (int i = 1; i < n; ++i) *p++ = digits[i];
    }
    *p++ = 'E';
    if (exp10 < 0) *p++ = '-';
    p = std::to_chars(p, buf + sizeof buf, std::abs(exp10)).ptr;
  } else if (e <= 0) {
    *p++ = '0';
    *p++ = '.';
    for (int i = 0; i < -e; ++i) *p++ = '0';
    for (int i = 0; i < n; ++i) *p++ = digits[i];
  } else if (n <= e) {
    for (int i = 0; i < n; ++i) *p++ = digits[i];
    for (int i = n; i < e; ++i) *p++ = '0';
  } else {
    for (int i = 0; i < e; ++i) *p++ = digits[i];
    *p++ = '.';
    for (int i = e; i < n; ++i) *p++ = digits[i];
  }
  return std::string(buf, p);
}

bool CoverGiven(std::string_view text) { return !text.empty() && text != "-"; }

}  // namespace fundolo
