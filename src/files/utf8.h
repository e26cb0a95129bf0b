#pragma once
// The UTF-8 the program keeps its texts in: reading code points strictly and writing
// them, shared by the encoders of the text files.
#include <cstddef>
#include <string>
#include <string_view>

namespace fundolo {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// Reads the code point at s[i] and moves i past it. An invalid sequence (a stray
// continuation byte, a truncated or overlong sequence, a surrogate, a value beyond
// U+10FFFF) returns false and moves i by one byte.
bool NextCodePoint(std::string_view s, std::size_t& i, char32_t& cp);

// Appends cp in UTF-8; surrogates and values beyond U+10FFFF append U+FFFD.
void AppendUtf8(std::string& out, char32_t cp);

// The text with every invalid byte replaced by U+FFFD, counted in invalid.
std::string SanitizeUtf8(std::string_view s, std::size_t* invalid = nullptr);

// The text as the program shows a name it was given as bytes (a file name on Linux
// is any bytes but "/" and NUL): every byte that is not part of valid UTF-8 becomes
// the four characters \xNN, NN its value in two upper-case hex digits; valid text is
// kept as it is. Used wherever such a name goes into JSON, CSV or a message.
std::string EscapeInvalidUtf8(std::string_view s);

// True when the whole text is valid UTF-8; else firstBad (when given) is the offset
// of the first byte that is not.
bool IsValidUtf8(std::string_view s, std::size_t* firstBad = nullptr);

}  // namespace fundolo
