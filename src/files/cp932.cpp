#include "files/cp932.h"

#include "files/utf8.h"

#include <array>
#include <mutex>
#include <string>
#include <unordered_map>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace fundolo {

namespace {

// The one place that asks the platform about the code page: one character (one or
// two bytes) to a code point, and one code point to its bytes.
#ifdef _WIN32

bool DecodeChar(const char* p, std::size_t n, char32_t& cp) {
  wchar_t w[2];
  const int k = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, p, static_cast<int>(n), w, 2);
  if (k != 1) return false;
  cp = static_cast<char32_t>(w[0]);
  return true;
}

bool EncodeChar(char32_t cp, std::string& out) {
  if (cp > 0xFFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  const wchar_t w = static_cast<wchar_t>(cp);
  char buf[4];
  BOOL usedDefault = FALSE;
  // No best fit: a character the code page lacks must fail here, not turn into a
  // look-alike.
  const int k =
      WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, &w, 1, buf, sizeof buf, nullptr, &usedDefault);
  if (k <= 0 || usedDefault) return false;
  out.assign(buf, static_cast<std::size_t>(k));
  return true;
}

#else

// An iconv descriptor per thread and direction; glibc's "CP932" is Windows' table.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts all of in; false when iconv refuses any of it.
  bool run(std::string_view in, std::string& out) {
    if (!ok()) return false;
    char buf[16];
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char* dst = buf;
    std::size_t dstLeft = sizeof buf;
    const std::size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    if (r == static_cast<std::size_t>(-1) || srcLeft != 0) return false;
    out.assign(buf, static_cast<std::size_t>(dst - buf));
    return true;
  }

 private:
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t cd_;
};

bool DecodeChar(const char* p, std::size_t n, char32_t& cp) {
  thread_local Converter conv("UTF-8", "CP932");
  std::string utf8;
  if (!conv.run(std::string_view(p, n), utf8)) return false;
  std::size_t i = 0;
  // Exactly one character, or it is not one we can read back.
  return !utf8.empty() && NextCodePoint(utf8, i, cp) && i == utf8.size();
}

bool EncodeChar(char32_t cp, std::string& out) {
  thread_local Converter conv("CP932", "UTF-8");
  std::string utf8;
  AppendUtf8(utf8, cp);
  return conv.run(utf8, out) && !out.empty();
}

#endif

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
// the first time a lead byte comes (189 questions), writing for each character once
// per thread.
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

// The bytes of cp, only when they read back as cp.
bool EncodeExactly(char32_t cp, std::string& bytes) {
  thread_local std::unordered_map<char32_t, std::string> known;  // "" where none
  const auto found = known.find(cp);
  if (found != known.end()) {
    bytes = found->second;
    return !bytes.empty();
  }
  std::string got;
  const bool ok = EncodeChar(cp, got) && !got.empty() && got.size() <= 2 &&
                  Decoded(got.data(), got.size()) == cp;
  if (!ok) got.clear();
  known.emplace(cp, got);
  bytes = got;
  return ok;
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
