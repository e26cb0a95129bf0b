#include "sheet/item_text.h"

namespace fundolo {

namespace {

// The code point of a three-byte UTF-8 sequence at s[i] (U+0800..U+FFFF), or 0.
char32_t ThreeByte(std::string_view s, std::size_t i) {
  if (i + 2 >= s.size()) return 0;
  const auto b0 = static_cast<unsigned char>(s[i]);
  const auto b1 = static_cast<unsigned char>(s[i + 1]);
  const auto b2 = static_cast<unsigned char>(s[i + 2]);
  if ((b0 & 0xF0) != 0xE0 || (b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80) return 0;
  return static_cast<char32_t>(((b0 & 0x0F) << 12) | ((b1 & 0x3F) << 6) | (b2 & 0x3F));
}

// Rewrites the text, giving each full-width form or ideographic space to `map`,
// which returns the ASCII character it stands for or 0 to keep it.
template <typename Map>
std::string Rewrite(std::string_view s, Map map) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const char32_t cp = ThreeByte(s, i);
    if (cp == 0x3000 || (cp >= 0xFF01 && cp <= 0xFF5E)) {
      if (const char ascii = map(cp)) {
        out += ascii;
        i += 3;
        continue;
      }
    }
    out += s[i];
    ++i;
  }
  return out;
}

char FullWidthToAscii(char32_t cp) {
  if (cp == 0x3000) return ' ';
  return static_cast<char>(cp - 0xFF01 + 0x21);
}

}  // namespace

std::string FoldItemText(std::string_view utf8) {
  std::string out = Rewrite(utf8, FullWidthToAscii);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

int ItemNamedBy(const std::vector<std::string>& items, std::string_view text) {
  const std::string folded = FoldItemText(text);
  for (std::size_t i = 0; i < items.size(); ++i)
    if (FoldItemText(items[i]) == folded) return static_cast<int>(i);
  return -1;
}

std::string AsciiDigits(std::string_view utf8) {
  return Rewrite(utf8, [](char32_t cp) -> char {
    const char ascii = FullWidthToAscii(cp);
    if ((ascii >= '0' && ascii <= '9') || ascii == '.' || ascii == '-' || ascii == '+')
      return ascii;
    return 0;
  });
}

}  // namespace fundolo
