// Typed texts against the items of a selector, and full-width digits in fields.
#include "sheet/item_text.h"

#include <gtest/gtest.h>

namespace fundolo {
namespace {

TEST(ItemText, FoldsFullWidthFormsAndCase) {
  struct Case {
    const char* typed;
    const char* folded;
  } cases[] = {
      {"D13", "D13"},
      {"d13", "D13"},
      {"Ｄ１３", "D13"},  // the input method's full-width forms
      {"ｄ１３", "D13"},
      {"１－ｄ１０", "1-D10"},  // full-width hyphen-minus
      {"D10,D13", "D10,D13"},
      {"ｄ１０，ｄ１３", "D10,D13"},  // full-width comma
      {"４辺固定", "4辺固定"},        // kanji stay
      {"１辺ピン端（外周部）", "1辺ピン端(外周部)"},
      {"D　13", "D 13"},  // the ideographic space is a blank
      {"", ""},
      {"～！", "~!"},            // both ends of the full-width block
      {"\xEF\xBC", "\xEF\xBC"},  // a cut sequence is kept byte for byte
      {"µ", "µ"},                // only ASCII letters change case
  };
  for (const Case& c : cases) EXPECT_EQ(FoldItemText(c.typed), c.folded) << c.typed;
}

TEST(ItemText, ATypedTextNamesTheItemItEqualsOnceFolded) {
  const std::vector<std::string> bars = {"D10", "D13", "D16"};
  const std::vector<std::string> slab = {"D10", "D10,D13", "D13", "D16"};
  const std::vector<std::string> supports = {"４辺固定", "１辺ピン端（外周部）",
                                             "２隣辺ピン端（外周部）", "４辺ピン端（外周部）"};
  struct Case {
    const std::vector<std::string>* items;
    const char* typed;
    int index;
  } cases[] = {
      {&bars, "D13", 1},
      {&bars, "d13", 1},
      {&bars, "Ｄ１３", 1},
      {&bars, "ｄ16", 2},
      {&bars, "D10", 0},
      {&bars, "D19", -1},
      {&bars, " D13", -1},
      {&bars, "D13 ", -1},
      {&bars, "D1", -1},
      {&bars, "", -1},
      {&bars, "13", -1},
      {&slab, "d10,d13", 1},
      {&slab, "D10", 0},
      {&supports, "4辺固定", 0},
      {&supports, "４辺ピン端(外周部)", 3},
      {&supports, "4辺ピン端", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(ItemNamedBy(*c.items, c.typed), c.index) << c.typed;
}

TEST(ItemText, FullWidthDigitsSignsAndPointBecomeAscii) {
  struct Case {
    const char* typed;
    const char* ascii;
  } cases[] = {
      {"１２３", "123"},  {"－５０", "-50"}, {"＋１．５", "+1.5"}, {"１2３", "123"},
      {"50", "50"},       {"", ""},          {"１，５", "1，5"},  // a comma is no part of a number:
                                                                  // it stays and is refused
      {"１　２", "1　2"},                                         // so is a blank
      {"ｅ５", "ｅ5"},                                            // and letters
      {"－", "-"},  // an omitted cover typed full-width
  };
  for (const Case& c : cases) EXPECT_EQ(AsciiDigits(c.typed), c.ascii) << c.typed;
}

}  // namespace
}  // namespace fundolo
