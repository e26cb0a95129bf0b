// The judgements of a sheet, as the sheet layer offers them shown, and their ratios.
#include "checks/sheet_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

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

// Both sides as numbers, whatever their signs.
std::optional<Sides> NumberSides(const std::string& left, const std::string& relation,
                                 const std::string& right) {
  const bool demandLeft = relation == "≦" || relation == "＞";
  const bool demandRight = relation == "≧" || relation == "＜";
  if (!demandLeft && !demandRight) return std::nullopt;
  const auto l = ParseDecimal(left), r = ParseDecimal(right);
  if (!l || !r) return std::nullopt;
  return Sides{demandLeft ? *l : *r, demandLeft ? *r : *l};
}

std::optional<Sides> SidesOf(const std::string& left, const std::string& relation,
                             const std::string& right) {
  auto s = NumberSides(left, relation, right);
  if (s && s->capacity.mantissa <= 0) return std::nullopt;
  return s;
}

// A demand against no capacity at all: "∞", and an infinite ratio.
bool NothingAgainstDemand(const std::string& left, const std::string& relation,
                          const std::string& right) {
  const auto s = NumberSides(left, relation, right);
  return s && s->capacity.mantissa == 0 && s->demand.mantissa > 0;
}

long double ToExt(const Decimal& d) {
  return static_cast<long double>(d.mantissa) * std::pow(10.0L, d.exponent);
}

// ⌈100 × demand ÷ capacity⌉ exactly, as decimal digits without leading zeros
// ("0" for none), for any pair of decimals; a negative demand rounds toward zero,
// which is up for it, and sets negative. The capacity is positive.
std::string HundredthsUp(const Sides& s, bool& negative) {
  negative = s.demand.mantissa < 0;
  unsigned __int128 a =
      static_cast<unsigned __int128>(negative ? -s.demand.mantissa : s.demand.mantissa);
  const auto b = static_cast<unsigned __int128>(s.capacity.mantissa);
  // 100 × (a·10^ea) ÷ (b·10^eb) = a·10^shift ÷ b.
  const long shift = static_cast<long>(s.demand.exponent) + 2 - s.capacity.exponent;
  // A negative shift divides a by 10 first: ⌈⌈x / m⌉ / n⌉ = ⌈x / (m·n)⌉, and the same
  // toward zero. a has at most 30 digits, so 31 divisions leave 0 or 1.
  for (long k = shift; k < 0 && a > 1; ++k) a = a / 10 + (!negative && a % 10 != 0);
  // The digits of a, then shift zeros, divided by b digit by digit: the remainder
  // stays below b (at most 10^30), so ten times it plus a digit fits.
  std::string numerator;
  for (unsigned __int128 u = a; u != 0; u /= 10)
    numerator.insert(numerator.begin(), static_cast<char>('0' + static_cast<int>(u % 10)));
  if (shift > 0) numerator.append(static_cast<std::size_t>(shift), '0');
  std::string quotient;
  unsigned __int128 remainder = 0;
  for (const char digit : numerator) {
    remainder = remainder * 10 + static_cast<unsigned>(digit - '0');
    const auto q = static_cast<int>(remainder / b);
    remainder %= b;
    if (!quotient.empty() || q != 0) quotient += static_cast<char>('0' + q);
  }
  if (quotient.empty()) quotient = "0";
  if (remainder != 0 && !negative) {
    // Up: add one to the digits.
    std::size_t i = quotient.size();
    while (i > 0 && quotient[i - 1] == '9') quotient[--i] = '0';
    if (i == 0)
      quotient.insert(quotient.begin(), '1');
    else
      ++quotient[i - 1];
  }
  return quotient;
}

// Hundredths as a decimal with two places: "214" reads "2.14", "7" reads "0.07".
std::string Hundredths(std::string digits, bool negative) {
  while (digits.size() < 3) digits.insert(digits.begin(), '0');
  digits.insert(digits.end() - 2, '.');
  return negative && digits != "0.00" ? "-" + digits : digits;
}

}  // namespace

std::optional<double> UtilisationRatio(const std::string& left, const std::string& relation,
                                       const std::string& right) {
  const auto s = SidesOf(left, relation, right);
  if (!s) {
    if (NothingAgainstDemand(left, relation, right)) return std::numeric_limits<double>::infinity();
    return std::nullopt;
  }
  const long double r = ToExt(s->demand) / ToExt(s->capacity);
  if (!std::isfinite(r)) return std::nullopt;
  // Beyond the range of a double it is an infinite ratio, not a conversion out of range.
  if (std::fabs(r) > std::numeric_limits<double>::max())
    return r > 0 ? std::numeric_limits<double>::infinity()
                 : -std::numeric_limits<double>::infinity();
  return static_cast<double>(r);
}

std::string FormatRatio(const std::string& left, const std::string& relation,
                        const std::string& right) {
  const auto s = SidesOf(left, relation, right);
  if (!s) return NothingAgainstDemand(left, relation, right) ? kInfiniteRatio : "-";
  bool negative = false;
  const std::string up = HundredthsUp(*s, negative);
  return Hundredths(up, negative);
}

std::string FormatRatio(const CheckResult& c) {
  if (!c.computed || !c.ratio) return "-";
  const std::string r = !c.exactLeft.empty() || !c.exactRight.empty()
                            ? FormatRatio(c.exactLeft.empty() ? c.left : c.exactLeft, c.relation,
                                          c.exactRight.empty() ? c.right : c.exactRight)
                            : FormatRatio(c.left, c.relation, c.right);
  // A failing verdict has its demand above its capacity, whatever the rounding of
  // the values shown makes of them: its ratio rounded up is at least 1.01.
  const bool atMostOne = r[0] == '-' ? r != "-" : r.rfind("0.", 0) == 0 || r == "1.00";
  if (!c.ok() && atMostOne) return "1.01";
  return r;
}

}  // namespace fundolo
