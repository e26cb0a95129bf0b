#include "files/cp932.h"

#include "files/utf8.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "platform/platform.h"

namespace fundolo {

namespace {

// The platform's own table: one character (one or two bytes) to a code point, and
// one code point to its bytes.
bool DecodeChar(const char* p, std::size_t n, char32_t& cp) {
  return platform::Cp932DecodeChar(p, n, cp);
}

bool EncodeChar(char32_t cp, std::string& out) { return platform::Cp932EncodeChar(cp, out); }

bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Characters that JIS-based systems use where the Windows code page has its own
// code point for the same character.
char32_t WindowsForm(char32_t cp) {
  switch (cp) {
    case 0x301C:
      return 0xFF5E;  // wave dash → fullwidth tilde
    case 0x2016:
      return 0x2225;  // double vertical line → parallel to
    case 0x2212:
      return 0xFF0D;  // minus sign → fullwidth hyphen-minus
    case 0x2014:
      return 0x2015;  // em dash → horizontal bar
    case 0x00A2:
      return 0xFFE0;  // cent sign
    case 0x00A3:
      return 0xFFE1;  // pound sign
    case 0x00AC:
      return 0xFFE2;  // not sign
    default:
      return cp;
  }
}

// The platform's answers, asked once and then looked up: a batch run converts a few
// hundred characters per file, and asking the platform for each was most of the
// time a file took to read and write. Reading asks for a whole row of second bytes
// the first time a lead byte comes (189 questions), writing for each character once.
constexpr char32_t kNoChar = 0xFFFFFFFF;

char32_t AskDecoded(const char* p, std::size_t len) {
  char32_t cp;
  return DecodeChar(p, len, cp) ? cp : kNoChar;
}

using DecodeRow = std::array<char32_t, 256>;

struct DecodeTable {
  std::array<char32_t, 128> single{};  // a byte from 0x80 on, alone
  std::array<DecodeRow, 128> pair{};   // by lead byte, then second byte
  std::array<std::once_flag, 128> made;
};

DecodeTable& Decoding() {
  static DecodeTable* const table = [] {
    auto* t = new DecodeTable;  // lives as long as the program; readers on any thread
    for (int b = 0x80; b <= 0xFF; ++b) {
      const char c = static_cast<char>(b);
      t->single[b - 0x80] = AskDecoded(&c, 1);
    }
    return t;
  }();
  return *table;
}

const DecodeRow& DecodeRowOf(unsigned char lead) {
  DecodeTable& t = Decoding();
  DecodeRow& row = t.pair[lead - 0x80];
  std::call_once(t.made[lead - 0x80], [&] {
    for (int second = 0; second <= 0xFF; ++second) {
      const char two[2] = {static_cast<char>(lead), static_cast<char>(second)};
      row[second] = AskDecoded(two, 2);
    }
  });
  return row;
}

// The code point of one character of len bytes (1 or 2), or kNoChar.
char32_t Decoded(const char* p, std::size_t len) {
  const auto lead = static_cast<unsigned char>(p[0]);
  if (lead < 0x80 || (len == 2 && !IsLeadByte(lead))) return AskDecoded(p, len);
  if (len == 1) return Decoding().single[lead - 0x80];
  return DecodeRowOf(lead)[static_cast<unsigned char>(p[1])];
}

// The answer for each code point of the Basic Multilingual Plane (the code page
// holds nothing beyond it), asked once and shared by every thread: 0 while not
// asked, else kAsked | length << 16 | the bytes (length 0: none). A table and not
// a thread_local cache, whose destructor MinGW-w64 runs after the thread's storage
// is gone.
constexpr std::uint32_t kAsked = 0x80000000u;

std::array<std::atomic<std::uint32_t>, 0x10000>& Encoding() {
  static auto* const table = new std::array<std::atomic<std::uint32_t>, 0x10000>();
  return *table;
}

// The bytes of cp, only when they read back as cp.
bool EncodeExactly(char32_t cp, std::string& bytes) {
  bytes.clear();
  if (cp > 0xFFFF) return false;
  std::atomic<std::uint32_t>& slot = Encoding()[cp];
  std::uint32_t known = slot.load(std::memory_order_relaxed);
  if (known == 0) {
    std::string got;
    const bool ok = EncodeChar(cp, got) && !got.empty() && got.size() <= 2 &&
                    Decoded(got.data(), got.size()) == cp;
    known = kAsked;
    if (ok) {
      known |= static_cast<std::uint32_t>(got.size()) << 16;
      for (const char c : got) known = (known & 0xFFFF0000u) | ((known & 0xFFu) << 8) |
                                       static_cast<unsigned char>(c);
    }
    slot.store(known, std::memory_order_relaxed);
  }
  const std::uint32_t length = known >> 16 & 0x3;
  if (length == 2) bytes += static_cast<char>(known >> 8 & 0xFF);
  if (length >= 1) bytes += static_cast<char>(known & 0xFF);
  return length != 0;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view bytes, std::size_t* invalid) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 2);
  std::size_t bad = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      // A run of ASCII in one go.
      std::size_t j = i + 1;
      while (j < bytes.size() && static_cast<unsigned char>(bytes[j]) < 0x80) ++j;
      out.append(bytes.data() + i, j - i);
      i = j;
      continue;
    }
    const std::size_t len = IsLeadByte(b) ? 2 : 1;
    char32_t cp = kNoChar;
    if (i + len <= bytes.size()) cp = Decoded(bytes.data() + i, len);
    if (cp != kNoChar) {
      AppendUtf8(out, cp);
      i += len;
    } else {
      AppendUtf8(out, kReplacementChar);
      ++bad;
      ++i;
    }
  }
  if (invalid) *invalid = bad;
  return out;
}

std::string Utf8ToCp932(std::string_view text, std::size_t* unencodable) {
  std::string out;
  out.reserve(text.size());
  std::size_t bad = 0;
  std::string bytes;
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      std::size_t j = i + 1;
      while (j < text.size() && static_cast<unsigned char>(text[j]) < 0x80) ++j;
      out.append(text.data() + i, j - i);
      i = j;
      continue;
    }
    char32_t cp;
    if (NextCodePoint(text, i, cp) && EncodeExactly(WindowsForm(cp), bytes)) {
      out += bytes;
    } else {
      out += '?';
      ++bad;
    }
  }
  if (unencodable) *unencodable = bad;
  return out;
}

bool IsCp932Encodable(std::string_view text) {
  std::size_t bad = 0;
  Utf8ToCp932(text, &bad);
  return bad == 0;
}

}  // namespace fundolo
