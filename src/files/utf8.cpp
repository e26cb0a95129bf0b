/*
 * Decodes, encodes and repairs UTF-8. NextCodePoint alone judges what is valid: IsValidUtf8 stops
 * at its first refusal, while Rewrite walks a text with it, copies the accepted sequences and
 * hands each refused byte to a callback, through which SanitizeUtf8 and EscapeInvalidUtf8 put in
 * their own replacement. The loops end because each call moves the index on, by one byte at least.
 */
#include "files/utf8.h"

namespace fundolo {

// The caller must keep i below s.size(), since the first byte is read unchecked. After false, cp
// may be unset or half built.
bool NextCodePoint(std::string_view s, std::size_t& i, char32_t& cp) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b0 = byte(i);
  if (b0 < 0x80) {
    cp = b0;
    ++i;
    return true;
  }
  std::size_t len;
  char32_t min;
  // 0xC0 and 0xC1 are left out because they could begin only overlong forms of values below 0x80.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2, min = 0x80, cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3, min = 0x800, cp = b0 & 0x0F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4, min = 0x10000, cp = b0 & 0x07;
  } else {
    ++i;
    return false;
  }
  if (i + len > s.size()) {
    ++i;
    return false;
  }
  for (std::size_t k = 1; k < len; ++k) {
    const unsigned char b = byte(i + k);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return false;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  // The lead byte alone cannot rule these out: E0 80 80 decodes to 0, below its min of 0x800, and
  // F4 90 80 80 to 0x110000.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return false;
  }
  i += len;
  return true;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementChar;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    // U+00E9 gives C3 A9: 0xE9 >> 6 is 3, and the low six bits are 0x29.
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

namespace {

// The text with its valid sequences kept and each invalid byte given to onBad.
template <class OnBad>
std::string Rewrite(std::string_view s, OnBad onBad) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t start = i;
    char32_t cp;
    if (NextCodePoint(s, i, cp))
      out.append(s.substr(start, i - start));
    else
      onBad(out, static_cast<unsigned char>(s[start]));
  }
  return out;
}

}  // namespace

std::string SanitizeUtf8(std::string_view s, std::size_t* invalid) {
  std::size_t bad = 0;
  std::string out = Rewrite(s, [&](std::string& to, unsigned char) {
    AppendUtf8(to, kReplacementChar);
    ++bad;
  });
  if (invalid) *invalid = bad;
  return out;
}

std::string EscapeInvalidUtf8(std::string_view s) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  return Rewrite(s, [](std::string& to, unsigned char b) {
    to += "\\x";
    to += kHex[b >> 4];
    to += kHex[b & 15];
  });
}

bool IsValidUtf8(std::string_view s, std::size_t* firstBad) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t start = i;
    char32_t cp;
    if (!NextCodePoint(s, i, cp)) {
      if (firstBad) *firstBad = start;
      return false;
    }
  }
  return true;
}

}  // namespace fundolo
