// The judgements of a sheet, as the sheet layer offers them shown, and their ratios.
#include "checks/sheet_checks.h"

#include <cmath>

#include "mat/mat_results.h"
#include "sheet/numbers.h"
#include "strip/strip_results.h"

namespace fundolo {

namespace {

std::vector<ShownJudgement> ShownResults(const Model& m, Screen sheet) {
  if (sheet == Screen::Strip) return ShownStripResults(m);
  if (sheet == Screen::Mat) return ShownMatResults(m);
  return {};
}

}  // namespace

// Walks the judgements in the order the sheet layer gives them and moves their texts into the
// results. One that does not apply is left out altogether, even when its step failed.
std::vector<CheckResult> SheetChecks(const Model& m, Screen sheet, int failedStep) {
  std::vector<CheckResult> out;
  for (ShownJudgement& j : ShownResults(m, sheet)) {
    if (!j.applies) continue;
    CheckResult r;
    r.step = j.step;
    r.cell = j.verdictControl;
    r.name = std::move(j.name);
    // With failedStep 2, the judgements of step 1 keep their values and those of steps 2 and 3
    // become "-". This stands before the test of `shown`, so that checks of steps that were not
    // completed are still listed.
    if (failedStep != 0 && j.step >= failedStep) {
      r.computed = false;
      r.left = r.relation = r.right = "-";
      r.verdict = kNotComputed;
      out.push_back(std::move(r));
      continue;
    }
    if (!j.shown) continue;
    r.left = std::move(j.left);
    r.relation = std::move(j.relation);
    r.right = std::move(j.right);
    r.verdict = std::move(j.verdict);
    r.exactLeft = std::move(j.exactLeft);
    r.exactRight = std::move(j.exactRight);
    // Each side is chosen by itself: the exact text where there is one, otherwise the shown one.
    // FormatRatio(const CheckResult&) chooses the same way, so the number and its text rest on the
    // same values; keep the two in step.
    if (!r.exactLeft.empty() || !r.exactRight.empty())
      r.ratio = UtilisationRatio(r.exactLeft.empty() ? r.left : r.exactLeft, r.relation,
                                 r.exactRight.empty() ? r.right : r.exactRight);
    else
      r.ratio = UtilisationRatio(r.left, r.relation, r.right);
    out.push_back(std::move(r));
  }
  return out;
}

std::vector<std::string> VerdictControls(Screen sheet) {
  std::vector<const char*> names;
  if (sheet == Screen::Strip) names = StripVerdictControls();
  if (sheet == Screen::Mat) names = MatVerdictControls();
  return {names.begin(), names.end()};
}

namespace {

// Takes off ASCII spaces only; a tab or a full-width space left at either end makes ParseDecimal
// refuse the text.
std::string Trim(std::string s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// A shown value as an exact decimal: mantissa × 10^exponent. Only plain decimal
// texts with an optional exponent ("11.11", "-0.5", "1E-5"); nothing else.
struct Decimal {
  __int128 mantissa = 0;
  int exponent = 0;
};

// Collects the digits into one integer and counts the places after the point in the exponent:
// "11.11" becomes 1111 and -2, "-0.5" becomes -5 and -1, "1E-5" becomes 1 and -5. ".5" and "5."
// are accepted, a lone "." is not.
std::optional<Decimal> ParseDecimal(const std::string& text) {
  const std::string t = Trim(text);
  Decimal d;
  std::size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
  int digits = 0;
  bool point = false;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (c >= '0' && c <= '9') {
      // Thirty digits stay below 10^30, well inside the 127 value bits of the mantissa. Leading
      // zeros count too.
      if (++digits > 30) return std::nullopt;
      d.mantissa = d.mantissa * 10 + (c - '0');
      if (point) --d.exponent;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return std::nullopt;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
    ++i;
    bool negExp = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negExp = t[i++] == '-';
    int e = 0, expDigits = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, ++expDigits) {
      e = e * 10 + (t[i] - '0');
      // Stops before a long run of exponent digits can overflow the int.
      if (e > 400) return std::nullopt;
    }
    if (expDigits == 0) return std::nullopt;
    d.exponent += negExp ? -e : e;
  }
  // Anything left over, such as a unit after the number, makes the whole text no number.
  if (i != t.size()) return std::nullopt;
  if (negative) d.mantissa = -d.mantissa;
  return d;
}

// The sides of a check as demand and capacity, when both are numbers and the
// capacity is positive.
struct Sides {
  Decimal demand, capacity;
};

// The relation tells which side is the demand, whether the limit is kept or passed: "12 ＞ 10" has
// demand 12 on the left, "10 ＜ 12" has demand 12 on the right, and both give 1.2. Any other
// relation has no ratio.
std::optional<Sides> SidesOf(const std::string& left, const std::string& relation,
                             const std::string& right) {
  const bool demandLeft = relation == "≦" || relation == "＞";
  const bool demandRight = relation == "≧" || relation == "＜";
  if (!demandLeft && !demandRight) return std::nullopt;
  const auto l = ParseDecimal(left), r = ParseDecimal(right);
  if (!l || !r) return std::nullopt;
  Sides s{demandLeft ? *l : *r, demandLeft ? *r : *l};
  // The divisions that follow rely on this: the capacity is never zero, and HundredthsUp needs no
  // sign handling for its divisor.
  if (s.capacity.mantissa <= 0) return std::nullopt;
  return s;
}

long double ToExt(const Decimal& d) {
  return static_cast<long double>(d.mantissa) * std::pow(10.0L, d.exponent);
}

// 10^n as an exact integer, or 0 when it does not fit comfortably.
__int128 Pow10(int n) {
  if (n < 0 || n > 36) return 0;
  __int128 p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// ⌈100 × demand ÷ capacity⌉ exactly, when the integers fit; otherwise nothing.
std::optional<__int128> HundredthsUp(const Sides& s) {
  // 100 × (a·10^ea) ÷ (b·10^eb) = a·10^(ea+2) ÷ (b·10^eb): shift both to one scale.
  const int shift = s.demand.exponent + 2 - s.capacity.exponent;
  // "11.11" against "20" is 1111·10^-2 against 20·10^0, so the shift is -2 + 2 - 0 = 0 and the
  // division is 1111 ÷ 20 = 55 remainder 11, rounded up to 56.
  __int128 num = s.demand.mantissa, den = s.capacity.mantissa;
  const __int128 scale = Pow10(shift < 0 ? -shift : shift);
  const __int128 limit = static_cast<__int128>(1) << 100;
  if (scale == 0) return std::nullopt;
  auto fits = [&](__int128 v) { return v < limit && v > -limit; };
  if (shift >= 0) {
    // Compares with limit / scale before multiplying, so the product stays within 2^100 and cannot
    // overflow.
    if (!fits(num) || (num != 0 && (num > 0 ? num : -num) > limit / scale)) return std::nullopt;
    num *= scale;
  } else {
    if (!fits(den) || den > limit / scale) return std::nullopt;
    den *= scale;
  }
  // Rounding up keeps a check that is just over its limit from reading 1.00: 10.01 against 10
  // leaves a remainder and gives 101, while 10 against 10 divides evenly and stays at 100.
  __int128 q = num / den;
  if (num % den != 0 && num > 0) ++q;  // up; a negative quotient is already toward zero, i.e. up
  return q;
}

// Puts the point before the last two digits, padding to three so that one stands in front of it:
// 56 becomes "0.56", 7 becomes "0.07", -5 becomes "-0.05".
std::string Hundredths(__int128 h) {
  const bool negative = h < 0;
  unsigned __int128 u = negative ? static_cast<unsigned __int128>(-h) : h;
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(u % 10)));
    u /= 10;
  } while (u != 0);
  while (digits.size() < 3) digits.insert(digits.begin(), '0');
  digits.insert(digits.end() - 2, '.');
  return negative && digits != "0.00" ? "-" + digits : digits;
}

}  // namespace

// Above 1 means that the demand exceeds the capacity, whichever side of the relation it stands on.
std::optional<double> UtilisationRatio(const std::string& left, const std::string& relation,
                                       const std::string& right) {
  const auto s = SidesOf(left, relation, right);
  if (!s) return std::nullopt;
  const long double r = ToExt(s->demand) / ToExt(s->capacity);
  if (!std::isfinite(r)) return std::nullopt;
  return static_cast<double>(r);
}

std::string FormatRatio(const std::string& left, const std::string& relation,
                        const std::string& right) {
  const auto s = SidesOf(left, relation, right);
  if (!s) return "-";
  // Integers come first because rounding up magnifies a tiny floating-point error: a ratio of
  // exactly 1 computed a hair too high would read 1.01.
  if (const auto h = HundredthsUp(*s)) return Hundredths(*h);
  const long double r = ToExt(s->demand) / ToExt(s->capacity);
  if (!std::isfinite(r)) return "-";
  return Hundredths(static_cast<__int128>(std::ceil(r * 100)));
}

std::string FormatRatio(const CheckResult& c) {
  // The stored ratio only tells whether there is one; the text is worked out again from the
  // decimal strings, since a double could not keep the exact rounding.
  if (!c.computed || !c.ratio) return "-";
  if (!c.exactLeft.empty() || !c.exactRight.empty())
    return FormatRatio(c.exactLeft.empty() ? c.left : c.exactLeft, c.relation,
                       c.exactRight.empty() ? c.right : c.exactRight);
  return FormatRatio(c.left, c.relation, c.right);
}

}  // namespace fundolo
