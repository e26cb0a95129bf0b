// Typed numbers and comma text.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "fuzz_bodies.h"
#include "files/comma_text.h"
#include "sheet/failure.h"
#include "sheet/numbers.h"
#include "platform/platform.h"

namespace fundolo::fuzz {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The grammar of a typed number read afresh from its description: blanks, a sign,
// a mantissa of digits with at most one point (not empty), an exponent "E" or "e"
// with an optional sign and digits (none count as 0), blanks, the end. On success
// `plain` is a form strtold reads.
bool Grammar(std::string_view t, std::string& plain) {
  std::size_t i = 0;
  const std::size_t n = t.size();
  while (i < n && t[i] == ' ') ++i;
  if (i < n && (t[i] == '+' || t[i] == '-')) plain += t[i++];
  std::string mantissa;
  bool point = false;
  while (i < n && (IsDigit(t[i]) || (t[i] == '.' && !point))) {
    point = point || t[i] == '.';
    mantissa += t[i++];
  }
  if (mantissa.empty()) return false;
  plain += "0" + mantissa;
  if (i < n && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    std::string exponent = "e";
    if (i < n && (t[i] == '+' || t[i] == '-')) exponent += t[i++];
    std::string digits;
    while (i < n && IsDigit(t[i])) digits += t[i++];
    plain += exponent + (digits.empty() ? "0" : digits);
  }
  while (i < n && t[i] == ' ') ++i;
  return i == n;
}

bool Rejects(std::string_view text, Ext& value) {
  try {
    value = ParseNumber(text);
    return false;
  } catch (const StepFailure& f) {
    Require(f.kind() == FailureKind::Conversion, "ParseNumber failed with another kind");
    // The failure keeps its text as a C string: a NUL (which no one types) ends it.
    const std::string expected = "'" + std::string(text) + "' は浮動小数点数ではありません";
    Require(std::string(f.what()) == expected.c_str(),
            "the conversion message does not quote the text as it stands");
    return true;
  }
}

// Runs an arithmetic rule that may fail only with one of the arithmetic failures.
template <class F>
bool Arithmetic(F&& f) {
  try {
    f();
    return true;
  } catch (const StepFailure& e) {
    Require(e.kind() != FailureKind::Conversion, "an arithmetic rule failed with a conversion");
    return false;
  }
}

}  // namespace

void ParseNumberBody(std::string_view input) {
  Ext value = 0;
  const bool rejected = Rejects(input, value);
  Require(IsNumber(input) == !rejected, "IsNumber and ParseNumber disagree");

  std::string plain;
  if (!Grammar(input, plain)) {
    Require(rejected, "ParseNumber accepts a text outside the grammar");
    return;
  }
  const Ext expected = fundolo::platform::StrToLongDoubleC(plain.c_str(), nullptr);
  if (std::isinf(expected)) {
    // Beyond the extended range a number cannot be read at all.
    Require(rejected, "ParseNumber accepts a number beyond the extended range");
    return;
  }
  Require(!rejected, "ParseNumber rejects a text of the grammar");
  Require(std::isfinite(value), "ParseNumber returned an infinity or NaN");
  Require(value == expected && std::signbit(value) == std::signbit(expected),
          "ParseNumber reads another value than the text says");

  // What a step does with it: store, round, show; the shown text reads back.
  double stored = 0;
  if (!Arithmetic([&] { stored = Store(value); })) {
    Require(std::fabs(value) > std::numeric_limits<double>::max(),
            "Store fails on a value within the double range");
    return;
  }
  Require(std::isfinite(stored), "Store returned an infinity or NaN");
  for (double (*round)(Ext) : {Round0, Round1, Round2, Round3, Round5}) {
    double r = 0;
    if (Arithmetic([&] { r = round(value); })) Require(std::isfinite(r), "a rounding gave inf/NaN");
  }
  const std::string shown = FormatNumber(stored);
  Require(shown.find_first_of("InNa") == std::string::npos, "FormatNumber shows INF or NAN");
  Ext back = 0;
  Require(!Rejects(shown, back), "FormatNumber writes a text ParseNumber rejects: " + shown);
  Require(FormatNumber(back) == shown, "FormatNumber of its own text differs: " + shown);
  if (stored != 0 && std::isnormal(stored)) {
    const Ext relative = std::fabs((back - stored) / static_cast<Ext>(stored));
    Require(relative <= 6e-15L, "FormatNumber loses more than its 15 digits: " + shown);
  }
}

void CommaTextBody(std::string_view input) {
  const std::vector<std::string> fields = SplitCommaText(input);
  bool blanksOnly = true;
  for (char ch : input) blanksOnly = blanksOnly && ch >= 1 && ch <= 32;
  if (blanksOnly) Require(fields.empty(), "a line of blanks gives fields");
  const std::string joined = JoinCommaText(fields);
  Require(SplitCommaText(joined) == fields, "JoinCommaText does not split back: " + joined);
  for (const std::string& f : fields) {
    if (f.empty()) continue;  // a lone empty field is JoinCommaText's own case
    const std::string q = QuoteCommaField(f);
    const std::vector<std::string> one = SplitCommaText(q);
    Require(one.size() == 1 && one[0] == f, "a quoted field does not read back: " + q);
  }
}

}  // namespace fundolo::fuzz
