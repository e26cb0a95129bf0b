#pragma once
// Code page 932 (Shift_JIS as Windows writes it), the encoding of every text file
// the program writes, to and from the UTF-8 the program works in.
//
// Nothing is lost without the caller being able to tell:
// - Reading: a byte that does not begin a valid character (0x80, 0xA0, 0xFD-0xFF, a
//   lead byte with a bad trail byte or at the end) becomes U+FFFD, one per byte; the
//   byte after a bad lead byte is read again on its own, so ASCII after it survives.
// - Writing: a character the code page cannot hold becomes "?", the code page's
//   substitute character, and so does each byte of invalid UTF-8. A character counts
//   as held only when its bytes read back as the same character, so one-way
//   best fits ("¥" to "\", "‾" to "~") are refused rather than silently changed.
//   The one exception are the seven characters that JIS-based systems type where
//   Windows has its own code point ("〜" U+301C for "～" U+FF5E, "−" U+2212 for "－",
//   "‖", "—", "¢", "£", "¬"): they are written as the Windows character, which is what a
//   Japanese user means by them.
// Both directions count what they replaced, so callers can warn or choose another
// encoding.
#include <cstddef>
#include <string>
#include <string_view>

namespace fundolo {

// Code page 932 bytes to UTF-8; invalid bytes become U+FFFD and are counted.
std::string Cp932ToUtf8(std::string_view bytes, std::size_t* invalid = nullptr);

// UTF-8 to code page 932; characters the code page lacks become "?" and are counted.
std::string Utf8ToCp932(std::string_view text, std::size_t* unencodable = nullptr);

// True when Utf8ToCp932 would replace nothing.
bool IsCp932Encodable(std::string_view text);

}  // namespace fundolo
