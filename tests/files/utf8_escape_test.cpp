// Names given as bytes, shown as text: invalid bytes as \xNN, valid UTF-8 kept.
#include <gtest/gtest.h>

#include "files/utf8.h"

namespace fundolo {
namespace {

TEST(EscapeInvalidUtf8Test, InvalidBytesBecomeTheirHexAndValidTextStays) {
  const struct {
    std::string bytes, shown;
  } cases[] = {
      {"plan.nuk", "plan.nuk"},
      {"山田邸.nuk", "山田邸.nuk"},
      {"a\xFF"
       "b",
       "a\\xFFb"},
      {"\xE3\x81", "\\xE3\\x81"},           // a character cut short
      {"\xC0\xAF", "\\xC0\\xAF"},           // an overlong "/"
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},  // a surrogate
      {"\x93\x40", "\\x93@"},               // 邸 in code page 932
      {std::string("a\0b", 3), std::string("a\0b", 3)},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EscapeInvalidUtf8(c.bytes), c.shown) << c.shown;
    std::size_t bad = 99;
    EXPECT_EQ(IsValidUtf8(c.bytes, &bad), c.bytes == c.shown) << c.shown;
  }
  std::size_t bad = 0;
  EXPECT_FALSE(IsValidUtf8("ab\xFF", &bad));
  EXPECT_EQ(bad, 2u);
}

}  // namespace
}  // namespace fundolo
