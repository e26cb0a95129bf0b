// The name tables every window builds: controls and remembered values, and the
// digits FormatNumber works out without asking the C library.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>

#include "sheet/control.h"
#include "sheet/memory.h"
#include "sheet/numbers.h"

namespace fundolo {
namespace {

TEST(ControlSetTable, FindsEveryControlAcrossTablesAndRefusesADuplicate) {
  // Many names, added in several tables as the sheets do, so the index grows.
  std::vector<std::string> names;
  for (int i = 0; i < 700; ++i) names.push_back((i % 3 ? "Panel" : "Edit") + std::to_string(i));
  std::vector<ControlSpec> specs;
  for (const auto& n : names) specs.push_back({n.c_str(), ControlKind::Cell, "", "design"});
  ControlSet set;
  set.add(specs.data(), 10);
  set.add(specs.data() + 10, 300);
  Control* early = set.find("Edit0");
  set.add(specs.data() + 310, specs.size() - 310);
  ASSERT_EQ(set.all().size(), names.size());
  EXPECT_EQ(set.find("Edit0"), early) << "a control moved when the set grew";
  for (size_t i = 0; i < names.size(); ++i) {
    ASSERT_EQ(set.find(names[i]), set.all()[i]) << names[i];
    EXPECT_EQ(set[names[i]].text(), "design");
  }
  EXPECT_EQ(set.find("Edit"), nullptr);
  EXPECT_EQ(set.find(""), nullptr);
  EXPECT_THROW(set["Panel7000"], std::logic_error);

  const ControlSpec again[] = {{"Zero", ControlKind::Cell, "", ""}, {"Panel1", ControlKind::Cell, "", ""}};
  EXPECT_THROW(set.add(again), std::logic_error);
  // The table with the duplicate left nothing behind; the set works as before.
  EXPECT_EQ(set.find("Zero"), nullptr);
  EXPECT_EQ(set.all().size(), names.size());
  EXPECT_EQ(set.find("Panel1"), set.all()[1]);
  const ControlSpec more[] = {{"Zero", ControlKind::Cell, "", "z"}};
  set.add(more);
  EXPECT_EQ(set["Zero"].text(), "z");
}

// Names that agree in length and in their first and last eight bytes are still told
// apart, and so are the short ones that share every byte the index keeps of them.
TEST(ControlSetTable, TellsApartNamesThatLookAlike) {
  const ControlSpec specs[] = {
      {"Panel_long_A_name_end", ControlKind::Cell, "", "A"},
      {"Panel_long_B_name_end", ControlKind::Cell, "", "B"},
      {"abc", ControlKind::Cell, "", "abc"},
      {"acc", ControlKind::Cell, "", "acc"},
      {"Edit12", ControlKind::Cell, "", "12"},
      {"Edit1X2", ControlKind::Cell, "", "1X2"},
  };
  ControlSet set;
  set.add(specs);
  for (const ControlSpec& s : specs) EXPECT_EQ(set[s.name].text(), s.text) << s.name;
  EXPECT_EQ(set.find("Panel_long_C_name_end"), nullptr);
  EXPECT_EQ(set.find("aac"), nullptr);
  EXPECT_EQ(set.find("Edit1"), nullptr);
}

// Windows made from the same program tables share the design, never the state.
const ControlSpec kProgramA[] = {{"Edit1", ControlKind::Edit, "", "a"},
                                 {"Box1", ControlKind::Selector, "", "", 0, 0, 0, 0, "x|y"}};
const ControlSpec kProgramB[] = {{"Edit2", ControlKind::Edit, "", "b"}};

TEST(ControlSetTable, WindowsOfTheSameTablesKeepTheirOwnState) {
  ControlSet one, two;
  for (ControlSet* s : {&one, &two}) {
    s->addProgramTable(kProgramA, 2);
    s->addProgramTable(kProgramB, 1);
  }
  one["Edit1"].setText("changed");
  one["Box1"].setIndex(1);
  EXPECT_EQ(one["Edit1"].text(), "changed");
  EXPECT_EQ(two["Edit1"].text(), "a");
  EXPECT_EQ(one["Box1"].text(), "y");
  EXPECT_EQ(two["Box1"].text(), "");
  EXPECT_EQ(two["Box1"].items(), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(&two["Edit2"], two.all()[2]);
  // Another sequence of the same tables is indexed on its own.
  ControlSet other;
  other.addProgramTable(kProgramB, 1);
  other.addProgramTable(kProgramA, 2);
  EXPECT_EQ(other.find("Edit1"), other.all()[1]);
  EXPECT_EQ(other.find("Edit2"), other.all()[0]);
  // A table of the test's own after program tables.
  const ControlSpec local[] = {{"Edit3", ControlKind::Edit, "", "c"}};
  other.add(local);
  EXPECT_EQ(other["Edit3"].text(), "c");
  EXPECT_EQ(other.find("Edit1"), other.all()[1]);
}

TEST(MemoryTable, DeclaredValuesStartAtZeroAndKeepTheirValueWhenDeclaredAgain) {
  Memory m;
  EXPECT_FALSE(m.has("A"));
  EXPECT_THROW(m["A"], std::logic_error);
  std::vector<std::string> first, second{"Shared", "Late", "Late"};
  for (int i = 0; i < 100; ++i) first.push_back("Value" + std::to_string(i));
  first.push_back("Shared");
  m.declare(first);
  m["Shared"] = 2.5;
  m["Value7"] = -1;
  m.declare(second);
  EXPECT_EQ(m["Shared"], 2.5);
  EXPECT_EQ(m["Late"], 0.0);
  EXPECT_EQ(m["Value7"], -1.0);
  const auto all = m.all();
  EXPECT_EQ(all.size(), 102u);
  EXPECT_EQ(all.begin()->first, "Late");  // by name
  EXPECT_EQ(all.at("Value7"), -1.0);
  EXPECT_FALSE(m.has("Value100"));
}

// Windows declaring the same program lists share the names, never the values.
const std::vector<std::string> kListA = {"Alpha", "Shared", "A_rather_long_remembered_name"};
const std::vector<std::string> kListB = {"Shared", "Beta"};

TEST(MemoryTable, WindowsOfTheSameListsKeepTheirOwnValues) {
  Memory one, two;
  for (Memory* m : {&one, &two}) {
    m->declareProgramList(kListA);
    m->declareProgramList(kListB);
  }
  one["Shared"] = 4;
  one["A_rather_long_remembered_name"] = 1.5;
  two["Beta"] = -2;
  EXPECT_EQ(two["Shared"], 0.0);
  EXPECT_EQ(two["A_rather_long_remembered_name"], 0.0);
  EXPECT_EQ(one["Beta"], 0.0);
  EXPECT_EQ(one.all().size(), 4u);
  EXPECT_EQ(two.all().at("Beta"), -2.0);
  EXPECT_FALSE(one.has("A_rather_long_remembered_nam"));
  // A list of one's own after them keeps what was declared.
  one.declare({"Gamma", "Shared"});
  EXPECT_EQ(one["Shared"], 4.0);
  EXPECT_EQ(one["Gamma"], 0.0);
  EXPECT_FALSE(two.has("Gamma"));
}

// The 16 leading digits of the 25-digit scientific form and its exponent, from the
// C library, rounded to 15 digits half up as FormatNumber rounds: the reference.
std::string LibraryForm(long double a) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.24Le", a);
  std::string digits;
  const char* p = buf;
  for (; *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9' && digits.size() < 16) digits += *p;
  int exp10 = std::atoi(p + 1);
  const bool up = digits[15] >= '5';
  digits.resize(15);
  if (up) {
    int i = 14;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i < 0) {
      digits = "1" + std::string(14, '0');
      ++exp10;
    } else {
      ++digits[i];
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return digits + "e" + std::to_string(exp10);
}

// FormatNumber's text as significant digits and exponent, as LibraryForm writes them.
std::string Significant(std::string text) {
  if (text[0] == '-') text.erase(0, 1);
  int exp10 = 0;
  if (auto e = text.find('E'); e != std::string::npos) {
    exp10 = std::stoi(text.substr(e + 1));
    text.resize(e);
  } else {
    const auto point = text.find('.');
    exp10 = static_cast<int>(point == std::string::npos ? text.size() : point) - 1;
  }
  std::string digits;
  for (char c : text)
    if (c != '.') digits += c;
  const auto lead = digits.find_first_not_of('0');
  exp10 -= static_cast<int>(lead);
  digits.erase(0, lead);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return digits + "e" + std::to_string(exp10);
}

TEST(FormatNumberDigits, AgreeWithTheCLibraryEverywhere) {
  std::mt19937_64 rng(20261221);
  std::uniform_real_distribution<double> unit(0.5, 1.0);
  const auto check = [](long double v) {
    if (v == 0 || !std::isfinite(v)) return;
    const std::string got = FormatNumber(v);
    ASSERT_EQ(Significant(got), LibraryForm(std::fabs(v))) << got;
    EXPECT_EQ(got[0] == '-', v < 0) << got;
  };
  for (int i = 0; i < 20000; ++i) {
    // Doubles and extended values over the whole range of exponents.
    check(std::ldexp(unit(rng), static_cast<int>(rng() % 2100) - 1075));
    check(-std::ldexp(static_cast<long double>(rng() | (1ull << 63)), static_cast<int>(rng() % 400) - 260));
    // Decimal-looking values and what the formulas make of them.
    long double z = static_cast<long double>(rng() % 100000000);
    for (int k = static_cast<int>(rng() % 12); k > 0; --k) z /= 10;
    check(z), check(static_cast<double>(z)), check(z / 3), check(static_cast<double>(z) * 1.05L);
    // A 5 in the 16th digit, and runs of nines that rounding carries.
    long double w = static_cast<long double>(rng() % 900000000000000ull + 100000000000000ull) + 0.5L;
    for (int k = static_cast<int>(rng() % 30); k > 0; --k) w /= 10;
    check(w), check(static_cast<double>(w)), check(std::nextafter(static_cast<double>(w), 0.0));
  }
  for (long double v : {9.99999999999999999999L, 0.999999999999999949L, 999999999999999.5L,
                        9999999999999999.0L, 1e15L, 1e16L, 1e-4L, 1e-5L, 0.1L, 1.0L / 3,
                        5e-324L, 1.7976931348623157e308L, 1e4000L, 1e-4000L})
    check(v);
}

}  // namespace
}  // namespace fundolo
