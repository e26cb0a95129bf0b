// Code page 932 in both directions: Japanese texts, what cannot be read, what
// cannot be written.
#include "files/cp932.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace fundolo {
namespace {

struct Pair {
  const char* utf8;
  const char* cp932;
};

TEST(Cp932, JapaneseTextsHaveTheirWindowsBytesAndReadBack) {
  const Pair cases[] = {
      {"位置", "\x88\xCA\x92\x75"},
      {"kN/㎡", "kN/\x87\x75"},
      {"①②③", "\x87\x40\x87\x41\x87\x42"},
      {"ｶﾌﾞﾘs", "\xB6\xCC\xDE\xD8s"},  // half-width katakana are single bytes
      {"≦1 → OK",
       "\x81\x85"
       "1 \x81\xA8 OK"},
      {"判　定", "\x94\xBB\x81\x40\x92\xE8"},  // the full-width blank
      {"～", "\x81\x60"},
      {"\\~", "\\~"},                // ASCII stays ASCII
      {"\xEE\x80\x80", "\xF0\x40"},  // U+E000, the first user-defined character
      {"ⅰ", "\xFA\x40"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    std::size_t bad = 99;
    EXPECT_EQ(Utf8ToCp932(c.utf8, &bad), c.cp932);
    EXPECT_EQ(bad, 0u);
    EXPECT_EQ(Cp932ToUtf8(c.cp932, &bad), c.utf8);
    EXPECT_EQ(bad, 0u);
    EXPECT_TRUE(IsCp932Encodable(c.utf8));
  }
}

TEST(Cp932, DuplicateCodesReadAsTheirOneCharacter) {
  // The NEC-selected IBM extension and the IBM extension hold the same characters.
  EXPECT_EQ(Cp932ToUtf8("\xEE\xEF"), "ⅰ");
  EXPECT_EQ(Cp932ToUtf8("\x87\x90"), "≒");
  EXPECT_EQ(Utf8ToCp932("≒"), "\x81\xE0");
}

struct ReadCase {
  std::string bytes;
  std::string utf8;
  std::size_t invalid;
};

TEST(Cp932, BytesThatAreNoCharacterBecomeReplacementCharacters) {
  using namespace std::string_literals;
  const ReadCase cases[] = {
      {"\x80", "\uFFFD", 1},
      {"\xA0", "\uFFFD", 1},
      {"\xFD\xFE\xFF", "\uFFFD\uFFFD\uFFFD", 3},
      {"A\x81", "A\uFFFD", 1},    // a lead byte at the end
      {"\x81 x", "\uFFFD x", 1},  // a bad trail byte is read again on its own
      {"\x81\x7F", "\uFFFD\x7F", 1},
      {"\x85\x40", "\uFFFD@", 1},  // an unassigned double-byte code
      {"a\0b"s, "a\0b"s, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    std::size_t bad = 99;
    EXPECT_EQ(Cp932ToUtf8(c.bytes, &bad), c.utf8);
    EXPECT_EQ(bad, c.invalid);
  }
}

struct WriteCase {
  const char* utf8;
  const char* cp932;
  std::size_t unencodable;
};

TEST(Cp932, CharactersTheCodePageLacksBecomeOneQuestionMarkEach) {
  const WriteCase cases[] = {
      {"é", "?", 1},
      {"a😀b", "a?b", 1},                 // one mark per character, not per byte
      {"¥100", "?100", 1},               // no best fit to the backslash
      {"‾", "?", 1},                     // nor to the tilde
      {"x\xF3\xA0\x81\x81y", "x?y", 1},  // a tag character is not dropped silently
      {"\xFF", "?", 1},                  // invalid UTF-8
      {"\xE4\xBD", "??", 2},             // a truncated sequence, byte by byte
      {"한국", "??", 2},
      {"\uFFFD", "?", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    std::size_t bad = 0;
    EXPECT_EQ(Utf8ToCp932(c.utf8, &bad), c.cp932);
    EXPECT_EQ(bad, c.unencodable);
    EXPECT_FALSE(IsCp932Encodable(c.utf8));
  }
}

TEST(Cp932, JisFormsAreWrittenAsTheirWindowsCharacters) {
  const Pair cases[] = {
      {"\u301C", "\x81\x60"},  // wave dash
      {"\u2212", "\x81\x7C"},  // minus sign
      {"\u2016", "\x81\x61"},  // double vertical line
      {"\u2014", "\x81\x5C"},  // em dash
      {"\u00A2", "\x81\x91"}, {"\u00A3", "\x81\x92"}, {"\u00AC", "\x81\xCA"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    std::size_t bad = 99;
    EXPECT_EQ(Utf8ToCp932(c.utf8, &bad), c.cp932);
    EXPECT_EQ(bad, 0u);
  }
  EXPECT_EQ(Cp932ToUtf8("\x81\x60"), "\uFF5E");
}

TEST(Cp932, EveryDoubleByteCharacterRoundTrips) {
  // Whatever the code page reads, it writes back to the same bytes, or to the one
  // code Windows prefers for a character that has two.
  int read = 0;
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (lead > 0x9F && lead < 0xE0) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (trail == 0x7F) continue;
      const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      std::size_t bad = 0;
      const std::string text = Cp932ToUtf8(std::string_view(bytes, 2), &bad);
      if (bad) continue;
      ++read;
      const std::string again = Utf8ToCp932(text, &bad);
      ASSERT_EQ(bad, 0u) << std::hex << lead << " " << trail;
      ASSERT_EQ(Cp932ToUtf8(again), text) << std::hex << lead << " " << trail;
    }
  }
  EXPECT_GT(read, 7000);
}

// Every reading of one or two bytes and every writing of a character of the Basic
// Multilingual Plane, folded into one number. The system's own tables decide
// these (iconv on Linux, the Windows conversion functions there); the files must
// come out the same on both, so both must give this very number.
TEST(Cp932, TheWholeTableIsTheSameOnEverySystem) {
  std::uint64_t hash = 14695981039346656037u;  // FNV-1a
  const auto fold = [&](std::string_view s) {
    for (const char c : s) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    hash = (hash ^ 0xFFu) * 1099511628211u;
  };
  std::size_t readable = 0, writable = 0;
  for (int first = 0x80; first <= 0xFF; ++first) {
    for (int second = -1; second <= 0xFF; ++second) {
      std::string bytes(1, static_cast<char>(first));
      if (second >= 0) bytes += static_cast<char>(second);
      std::size_t bad = 0;
      fold(Cp932ToUtf8(bytes, &bad));
      if (bad == 0) ++readable;
    }
  }
  for (char32_t cp = 0x80; cp <= 0xFFFF; ++cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    std::string utf8;
    if (cp < 0x800) {
      utf8 += static_cast<char>(0xC0 | cp >> 6);
    } else {
      utf8 += static_cast<char>(0xE0 | cp >> 12);
      utf8 += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    }
    utf8 += static_cast<char>(0x80 | (cp & 0x3F));
    std::size_t bad = 0;
    fold(Utf8ToCp932(utf8, &bad));
    if (bad == 0) ++writable;
  }
  EXPECT_EQ(readable, 21700u);
  EXPECT_EQ(writable, 9276u);
  EXPECT_EQ(hash, 7900127118477225936u);
}

}  // namespace
}  // namespace fundolo
