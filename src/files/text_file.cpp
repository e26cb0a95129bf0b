/*
 * Turns raw file bytes into UTF-8 lines and back, and does the disk work around that. Reading runs
 * from ReadFileBytes through DecodeText to SplitLines, and ReadTextFile gathers the result.
 * Writing runs the other way through JoinLines and EncodeText, then WriteFileAtomically resolves
 * links with SaveTarget and hands the bytes and a name generator to the platform layer.
 * IsTemporaryName must accept the names that generator makes, since RemoveLeftoverTemporaries
 * finds leftovers by it. Failures come back as error codes, and characters that could not be
 * converted are only counted.
 */
#include "files/text_file.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <random>

#include "files/cp932.h"
#include "files/utf8.h"
#include "platform/error_text.h"
#include "platform/platform.h"

namespace fundolo {

namespace fs = std::filesystem;

namespace {

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}

// Joins a surrogate pair into one code point: D842 DFB7 gives 0x10000 + (0x42 << 10) + 0x3B7 =
// 0x20BB7. A surrogate without its partner becomes one replacement character and counts once in
// invalid.
std::string DecodeUtf16(std::string_view bytes, bool bigEndian, std::size_t& invalid) {
  std::string out;
  out.reserve(bytes.size());
  const auto unit = [&](std::size_t k) -> char32_t {
    const auto a = static_cast<unsigned char>(bytes[k]);
    const auto b = static_cast<unsigned char>(bytes[k + 1]);
    return bigEndian ? (a << 8 | b) : (b << 8 | a);
  };
  std::size_t k = 0;
  for (; k + 1 < bytes.size(); k += 2) {
    const char32_t u = unit(k);
    // The second unit is read only if both its bytes exist. If it is no low surrogate, k stays
    // put, so that unit is then decoded on its own and not lost.
    if (u >= 0xD800 && u <= 0xDBFF && k + 3 < bytes.size()) {
      const char32_t lo = unit(k + 2);
      if (lo >= 0xDC00 && lo <= 0xDFFF) {
        AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
        k += 2;
        continue;
      }
    }
    if (u >= 0xD800 && u <= 0xDFFF) {
      AppendUtf8(out, kReplacementChar);
      ++invalid;
    } else {
      AppendUtf8(out, u);
    }
  }
  // An odd byte at the end is half a code unit.
  if (k < bytes.size()) {
    AppendUtf8(out, kReplacementChar);
    ++invalid;
  }
  return out;
}

std::string EncodeUtf16(std::string_view text, bool bigEndian, std::size_t& invalid) {
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  const auto put = [&](char32_t u) {
    const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
  };
  // The loop has no step of its own: NextCodePoint has to move i forward, on malformed input too,
  // or it would not end.
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp;
    if (!NextCodePoint(text, i, cp)) {
      cp = kReplacementChar;
      ++invalid;
    }
    if (cp >= 0x10000) {
      // The reverse of the decoder: 0x20BB7 less 0x10000 is 0x10BB7, whose upper bits give D842
      // and whose low ten bits give DFB7.
      put(0xD800 + ((cp - 0x10000) >> 10));
      put(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      put(cp);
    }
  }
  return out;
}

// The reasons in Japanese, from the one table of the program.
std::string ReasonText(std::error_code error) { return platform::ErrorText(error); }

std::error_code LastError() { return std::error_code(errno, std::generic_category()); }

}  // namespace

DecodedText DecodeText(std::string_view bytes) {
  DecodedText d;
  if (StartsWith(bytes, "\xFF\xFE")) {
    d.encoding = TextEncoding::Utf16LE;
    d.text = DecodeUtf16(bytes.substr(2), false, d.invalid);
  } else if (StartsWith(bytes, "\xFE\xFF")) {
    d.encoding = TextEncoding::Utf16BE;
    d.text = DecodeUtf16(bytes.substr(2), true, d.invalid);
  } else if (StartsWith(bytes, "\xEF\xBB\xBF")) {
    d.encoding = TextEncoding::Utf8Bom;
    d.text = SanitizeUtf8(bytes.substr(3), &d.invalid);
  } else {
    d.encoding = TextEncoding::Cp932;
    d.text = Cp932ToUtf8(bytes, &d.invalid);
  }
  return d;
}

// Works on bytes, which is sound in UTF-8 because CR and LF never occur inside a longer character.
// "a\r\n\nb" gives "a", "" and "b": empty lines in the middle are kept.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) {
    out += l;
    out += "\r\n";
  }
  return out;
}

std::string EncodeText(std::string_view text, TextEncoding encoding, std::size_t* unencodable) {
  std::size_t bad = 0;
  std::string out;
  switch (encoding) {
    case TextEncoding::Cp932:
      out = Utf8ToCp932(text, &bad);
      break;
    case TextEncoding::Utf8Bom:
      out = "\xEF\xBB\xBF" + SanitizeUtf8(text, &bad);
      break;
    case TextEncoding::Utf16LE:
      out = EncodeUtf16(text, false, bad);
      break;
    case TextEncoding::Utf16BE:
      out = EncodeUtf16(text, true, bad);
      break;
  }
  if (unencodable) *unencodable = bad;
  return out;
}

std::error_code ReadFileBytes(const fs::path& file, std::string& bytes) {
  bytes.clear();
  // Cleared so that a value left by some earlier call is not reported as the reason for this
  // failure.
  errno = 0;
  std::error_code opened;
  std::FILE* f = platform::OpenForReading(file, opened);
  if (opened) return opened;
  if (!f) return errno ? LastError() : std::make_error_code(std::errc::io_error);
  char buf[65536];
  std::size_t k;
  std::error_code ec;
  while ((k = std::fread(buf, 1, sizeof buf, f)) > 0) {
    // Tested before appending, so a file of exactly kMaxReadBytes (16 full buffers) passes and one
    // byte more stops the reading.
    if (bytes.size() + k > kMaxReadBytes) {
      ec = std::make_error_code(std::errc::value_too_large);
      break;
    }
    bytes.append(buf, k);
  }
  // errno is read before fclose, which may change it.
  if (!ec && std::ferror(f)) ec = errno ? LastError() : std::make_error_code(std::errc::io_error);
  std::fclose(f);
  // The caller gets the whole file or nothing, not the part read before the failure.
  if (ec) bytes.clear();
  return ec;
}

fs::path SaveTarget(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_symlink(fs::symlink_status(file, ec))) return file;
  // A chain of links is followed to its end, so that the links stay links and the
  // file they lead to gets the new content.
  fs::path target = file;
  // The limit of 40 hops ends the walk when links point at each other in a circle.
  for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(target, ec)); ++hops) {
    const fs::path to = fs::read_symlink(target, ec);
    if (ec) return target;
    // A relative link counts from the directory that holds it: /a/x pointing to b/y leads to
    // /a/b/y.
    target = to.is_absolute() ? to : target.parent_path() / to;
  }
  return target;
}

bool IsTemporaryName(const std::string& name) {
  constexpr std::string_view kPrefix = ".fundolo-", kSuffix = ".tmp";
  // The length, 9 + 8 + 4 = 21, comes first because the comparisons and the digit loop below rely
  // on it to stay within the name.
  if (name.size() != kPrefix.size() + 8 + kSuffix.size()) return false;
  if (name.compare(0, kPrefix.size(), kPrefix) != 0) return false;
  if (name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0) return false;
  for (std::size_t i = kPrefix.size(); i < kPrefix.size() + 8; ++i)
    if (!std::isxdigit(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

std::size_t RemoveLeftoverTemporaries(const fs::path& dir, fs::file_time_type before) {
  std::size_t removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    // Kept apart from ec so that trouble with one file skips that file and does not end the walk.
    std::error_code fec;
    if (!IsTemporaryName(PathToUtf8(it->path().filename()))) continue;
    // is_regular_file follows links, so a link to a regular file has to be ruled out separately.
    if (!it->is_regular_file(fec) || it->is_symlink(fec)) continue;
    const fs::file_time_type written = fs::last_write_time(it->path(), fec);
    if (fec || written >= before) continue;
    if (fs::remove(it->path(), fec)) ++removed;
  }
  return removed;
}

std::error_code WriteFileAtomically(const fs::path& file, std::string_view bytes) {
  // Resolved first because the temporary file must lie in the directory of the real target, not in
  // that of the link.
  const fs::path target = SaveTarget(file);
  // A bare file name has an empty parent path, so the current directory is named outright.
  const fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  std::random_device seed;
  std::mt19937 rng(seed());
  // Hidden, short (a file name near the system's limit leaves no room for more)
  // and unique, so that two saves never share a temporary file; one pattern, so
  // that what a killed save left is known for the program's own.
  const auto tempName = [&] {
    char hex[9];
    // Padded with zeros to eight digits, as IsTemporaryName requires: 0x1a2b becomes "00001a2b".
    // Each call draws a new number and so a new name.
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(rng()));
    return dir / PathFromUtf8(std::string(".fundolo-") + hex + ".tmp");
  };

  return platform::WriteAndReplace(target, bytes, tempName);
}

TextFile ReadTextFile(const fs::path& file) {
  TextFile t;
  std::string bytes;
  t.error = ReadFileBytes(file, bytes);
  if (t.error) return t;
  DecodedText d = DecodeText(bytes);
  t.lines = SplitLines(d.text);
  t.encoding = d.encoding;
  t.invalid = d.invalid;
  return t;
}

std::error_code WriteTextFile(const fs::path& file, const std::vector<std::string>& lines,
                              std::size_t* unencodable) {
  // The text is encoded before anything is written, so unencodable is set even when the write
  // fails.
  return WriteFileAtomically(file, EncodeText(JoinLines(lines), TextEncoding::Cp932, unencodable));
}

std::string ErrorReasonText(std::error_code error) { return ReasonText(error); }

std::string OpenErrorText(const fs::path& file, std::error_code error) {
  return "ファイル \"" + PathToUtf8(file) + "\" を開けません。" + ReasonText(error);
}

std::string CreateErrorText(const fs::path& file, std::error_code error) {
  return "ファイル \"" + PathToUtf8(file) + "\" を作成できません。" + ReasonText(error);
}

fs::path PathFromUtf8(std::string_view utf8) {
  // Going through char8_t makes the path take the bytes as UTF-8, whatever narrow encoding the
  // system uses.
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string PathToUtf8(const fs::path& path) {
  const std::u8string s = path.u8string();
  return std::string(s.begin(), s.end());
}

}  // namespace fundolo
