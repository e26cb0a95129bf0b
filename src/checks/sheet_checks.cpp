// The judgements of a sheet read off its cells and captions, and their ratios.
#include "checks/sheet_checks.h"

#include <cmath>
#include <cstdio>

#include "sheet/numbers.h"

namespace fundolo {

namespace {

// Where a value of a check is read from.
enum class From {
  Cell,        // the text of a cell
  Memory,      // a remembered value the step wrote and shows only through its verdict
  ArrowWord,   // the number a caption prints before its arrow ("0.002→")
  SlabMoment,  // a moment of the mat slab, in the block of the support condition
};

struct Source {
  From from;
  const char* name;  // the cell, remembered value or label
  int moment = 0;    // SlabMoment: M1 Lx, M2 Lx, M1 Ly, M2 Ly
};

enum class When { Always, Shear, Stirrups, Eccentric };

struct CheckSpec {
  int step;
  When when;
  const char* nameLabel;   // the caption that names the check
  const char* groupLabel;  // a caption whose "…方向：" heads the name, or nullptr
  Source left;
  Source right;
  // The relation and verdict cells; nullptr when the caption `verdictLabel` says
  // both itself ("≦1 → OK"), as the torsion lines do.
  const char* relation;
  const char* verdict;
  const char* verdictLabel = nullptr;
};

constexpr Source Cell(const char* n) { return {From::Cell, n}; }
constexpr Source Memo(const char* n) { return {From::Memory, n}; }
constexpr Source Arrow(const char* label) { return {From::ArrowWord, label}; }
constexpr Source Slab(int k) { return {From::SlabMoment, nullptr, k}; }
constexpr Source kNone{From::Cell, nullptr};

// clang-format off
// The strip sheet from top to bottom: ①, ②, the shear reinforcement of ③'s
// inputs, ③'s bending and shear, and the three torsion lines.
const CheckSpec kStripChecks[] = {
    {1, When::Always, "Label3", nullptr, Cell("Panel13"), Cell("Panel10"), "Panel14", "Panel15"},
    {2, When::Always, "Label12", nullptr, Cell("Panel26"), Cell("Panel19"), "Panel27", "Panel28"},
    {3, When::Shear, "Label25", nullptr, Cell("Panel74"), Arrow("Label25"), "Panel200", "Panel214"},
    {3, When::Always, "Label22", nullptr, Cell("Panel54"), Cell("Panel36"), "Panel56", "Panel55"},
    {3, When::Always, "Label23", nullptr, Cell("Panel59"), Cell("Panel37"), "Panel58", "Panel57"},
    {3, When::Always, "Label21", nullptr, Cell("Panel67"), Cell("Panel41"), "Panel68", "Panel69"},
    {3, When::Eccentric, "Label87", nullptr, Memo("StripTorsionLeft"), kNone, nullptr, nullptr, "Label84"},
    {3, When::Eccentric, "Label88", nullptr, Memo("StripTorsionRight"), kNone, nullptr, nullptr, "Label94"},
    {3, When::Eccentric, "~e1", nullptr, Cell("Panel244"), Cell("Panel240"), nullptr, nullptr, "Label89"},
};

// The mat sheet likewise: ①, the four bar layers of ②, the stirrups of ③'s
// inputs, ③'s bending and shear.
const CheckSpec kMatChecks[] = {
    {1, When::Always, "Label27", nullptr, Cell("Panel81"), Cell("Panel78"), "Panel82", "Panel83"},
    {2, When::Always, "Label35", nullptr, Cell("Panel120"), Slab(0), "Panel100", "Panel98"},
    {2, When::Always, "Label46", "Label35", Cell("Panel125"), Slab(1), "Panel124", "Panel123"},
    {2, When::Always, "Label45", nullptr, Cell("Panel221"), Slab(2), "Panel121", "Panel122"},
    {2, When::Always, "Label47", "Label45", Cell("Panel225"), Slab(3), "Panel129", "Panel130"},
    {3, When::Stirrups, "Label60", nullptr, Cell("Panel73"), Arrow("Label60"), "Panel215", "Panel216"},
    {3, When::Always, "Label54", nullptr, Cell("Panel153"), Cell("Panel135"), "Panel155", "Panel154"},
    {3, When::Always, "Label55", nullptr, Cell("Panel158"), Cell("Panel136"), "Panel157", "Panel156"},
    {3, When::Always, "Label56", nullptr, Cell("Panel166"), Cell("Panel140"), "Panel167", "Panel168"},
};
// clang-format on

// The moment cells of the four support conditions (blocks Panel86, Panel173,
// Panel183, Panel199): M1 and M2 of the Lx direction, then of the Ly direction.
// Pinned on all four sides has no end moments: its lines read "端部M1=0 Nm".
const char* const kSlabMoments[4][4] = {
    {"Panel101", "Panel99", "Panel95", "Panel116"},
    {"Panel186", "Panel184", "Panel180", "Panel187"},
    {"Panel197", "Panel196", "Panel193", "Panel198"},
    {nullptr, "Panel209", nullptr, "Panel211"},
};

std::string Trim(std::string s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The last blank-separated word of a text.
std::string LastWord(const std::string& s) {
  const std::string t = Trim(s);
  const auto blank = t.find_last_of(' ');
  return blank == std::string::npos ? t : t.substr(blank + 1);
}

// "接地圧σe=…" names "接地圧σe", "@  cm  pw=…" names "pw", a caption without "="
// ("左側ｽﾊﾟﾝ   cm、内法 …") its first word.
std::string NameIn(const std::string& caption) {
  const auto eq = caption.find('=');
  if (eq != std::string::npos) return LastWord(caption.substr(0, eq));
  const std::string t = Trim(caption);
  return t.substr(0, t.find(' '));
}

// "Lx方向：" of "Lx方向：Ma1=…".
std::string GroupIn(const std::string& caption) {
  const std::string colon = "：";
  const auto at = caption.find(colon);
  return at == std::string::npos ? std::string() : caption.substr(0, at + colon.size());
}

// What a caption with its own verdict says: "… ≦1 → OK" gives "≦", "1" and "OK";
// "+   =   ＞   → NG" gives "＞", "" and "NG". Nothing when it has no arrow (a
// torsion side without spans is not checked).
struct CaptionVerdict {
  std::string relation, right, verdict;
};
std::optional<CaptionVerdict> VerdictIn(const std::string& caption) {
  const std::string arrow = "→";
  const auto at = caption.rfind(arrow);
  if (at == std::string::npos) return std::nullopt;
  CaptionVerdict v;
  v.verdict = Trim(caption.substr(at + arrow.size()));
  const std::string word = LastWord(caption.substr(0, at));
  for (const char* rel : {"≦", "＞", "≧", "＜"}) {
    const std::string r = rel;
    if (word.compare(0, r.size(), r) == 0) {
      v.relation = r;
      v.right = word.substr(r.size());
      return v;
    }
  }
  v.right = word;
  return v;
}

std::string Exact17(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

bool Applies(const Model& m, When when) {
  switch (when) {
    case When::Always:
      return true;
    case When::Shear:
      return m.controls["CheckBox1"].checked();
    case When::Stirrups:
      return m.controls["CheckBox2"].checked();
    case When::Eccentric:
      return m.controls["CheckBox5"].checked();
  }
  return false;
}

std::string ValueOf(const Model& m, const Source& s) {
  switch (s.from) {
    case From::Cell:
      return s.name ? m.text(s.name) : std::string();
    case From::Memory:
      return FormatNumber(m.memory[s.name]);
    case From::ArrowWord: {
      const std::string& caption = m.text(s.name);
      const auto at = caption.rfind("→");
      return LastWord(caption.substr(0, at));
    }
    case From::SlabMoment: {
      // The block step ② computed in: the support condition, no item as the first.
      const int block = m.controls["ComboBox6"].effectiveIndex() % 4;
      const char* cell = kSlabMoments[block][s.moment];
      return cell ? m.text(cell) : "0";
    }
  }
  return {};
}

}  // namespace

std::vector<CheckResult> SheetChecks(const Model& m, Screen sheet, int failedStep) {
  std::vector<CheckResult> out;
  if (sheet == Screen::Start) return out;
  const bool strip = sheet == Screen::Strip;
  const CheckSpec* begin = strip ? std::begin(kStripChecks) : std::begin(kMatChecks);
  const CheckSpec* end = strip ? std::end(kStripChecks) : std::end(kMatChecks);
  for (const CheckSpec* c = begin; c != end; ++c) {
    if (!Applies(m, c->when)) continue;
    CheckResult r;
    r.step = c->step;
    r.cell = c->verdict ? c->verdict : c->verdictLabel;
    r.name = NameIn(m.text(c->nameLabel));
    if (c->groupLabel && r.name.find("：") == std::string::npos)
      r.name = GroupIn(m.text(c->groupLabel)) + r.name;
    if (failedStep != 0 && c->step >= failedStep) {
      r.computed = false;
      r.left = r.relation = r.right = "-";
      r.verdict = kNotComputed;
      out.push_back(std::move(r));
      continue;
    }
    r.left = ValueOf(m, c->left);
    if (c->verdictLabel) {
      const auto v = VerdictIn(m.text(c->verdictLabel));
      if (!v) continue;
      r.relation = v->relation;
      r.right = v->right.empty() ? ValueOf(m, c->right) : v->right;
      r.verdict = v->verdict;
    } else {
      r.relation = m.text(c->relation);
      r.right = ValueOf(m, c->right);
      r.verdict = m.text(c->verdict);
    }
    if (c->verdictLabel && std::string(c->verdictLabel) == "Label89") {
      // The sum row compares the remembered Me and Ma' themselves, and Me is a
      // sum that its cell shows to 15 digits only: 0.1 + 0.2 reads "0.3" but is
      // above an Ma' of 0.3. The ratio takes the values compared, to 17 digits,
      // which tell every two doubles apart and keep their order.
      r.exactLeft = Exact17(m.memory["StripMe"]);
      r.exactRight = Exact17(m.memory["StripMaKn"]);
      r.ratio = UtilisationRatio(r.exactLeft, r.relation, r.exactRight);
    } else {
      r.ratio = UtilisationRatio(r.left, r.relation, r.right);
    }
    out.push_back(std::move(r));
  }
  return out;
}

std::vector<std::string> VerdictControls(Screen sheet) {
  std::vector<std::string> out;
  if (sheet == Screen::Start) return out;
  const bool strip = sheet == Screen::Strip;
  const CheckSpec* begin = strip ? std::begin(kStripChecks) : std::begin(kMatChecks);
  const CheckSpec* end = strip ? std::end(kStripChecks) : std::end(kMatChecks);
  for (const CheckSpec* c = begin; c != end; ++c)
    out.push_back(c->verdict ? c->verdict : c->verdictLabel);
  return out;
}

namespace {

// A shown value as an exact decimal: mantissa × 10^exponent. Only plain decimal
// texts with an optional exponent ("11.11", "-0.5", "1E-5"); nothing else.
struct Decimal {
  __int128 mantissa = 0;
  int exponent = 0;
};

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
      if (e > 400) return std::nullopt;
    }
    if (expDigits == 0) return std::nullopt;
    d.exponent += negExp ? -e : e;
  }
  if (i != t.size()) return std::nullopt;
  if (negative) d.mantissa = -d.mantissa;
  return d;
}

// The sides of a check as demand and capacity, when both are numbers and the
// capacity is positive.
struct Sides {
  Decimal demand, capacity;
};

std::optional<Sides> SidesOf(const std::string& left, const std::string& relation,
                             const std::string& right) {
  const bool demandLeft = relation == "≦" || relation == "＞";
  const bool demandRight = relation == "≧" || relation == "＜";
  if (!demandLeft && !demandRight) return std::nullopt;
  const auto l = ParseDecimal(left), r = ParseDecimal(right);
  if (!l || !r) return std::nullopt;
  Sides s{demandLeft ? *l : *r, demandLeft ? *r : *l};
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
  __int128 num = s.demand.mantissa, den = s.capacity.mantissa;
  const __int128 scale = Pow10(shift < 0 ? -shift : shift);
  const __int128 limit = static_cast<__int128>(1) << 100;
  if (scale == 0) return std::nullopt;
  auto fits = [&](__int128 v) { return v < limit && v > -limit; };
  if (shift >= 0) {
    if (!fits(num) || (num != 0 && (num > 0 ? num : -num) > limit / scale)) return std::nullopt;
    num *= scale;
  } else {
    if (!fits(den) || den > limit / scale) return std::nullopt;
    den *= scale;
  }
  __int128 q = num / den;
  if (num % den != 0 && num > 0) ++q;  // up; a negative quotient is already toward zero, i.e. up
  return q;
}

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
  if (const auto h = HundredthsUp(*s)) return Hundredths(*h);
  const long double r = ToExt(s->demand) / ToExt(s->capacity);
  if (!std::isfinite(r)) return "-";
  return Hundredths(static_cast<__int128>(std::ceil(r * 100)));
}

std::string FormatRatio(const CheckResult& c) {
  if (!c.computed || !c.ratio) return "-";
  if (!c.exactLeft.empty() || !c.exactRight.empty())
    return FormatRatio(c.exactLeft.empty() ? c.left : c.exactLeft, c.relation,
                       c.exactRight.empty() ? c.right : c.exactRight);
  return FormatRatio(c.left, c.relation, c.right);
}

}  // namespace fundolo
