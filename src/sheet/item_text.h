#pragma once
// Typed texts compared with the items of a selector: "d13", "Ｄ１３" and "D13" all
// name the item "D13".
#include <string>
#include <string_view>
#include <vector>

namespace fundolo {

// The text as a selector compares it: compatibility-normalised (NFKC) and in
// upper case. Only the part of NFKC that the items and ordinary typing (a
// Japanese input method included) need is done:
//   - the full-width forms U+FF01..U+FF5E ("！".."～": digits, Latin letters,
//     punctuation, "（" "）" "－" "，") become their ASCII counterparts;
//   - the ideographic space U+3000 becomes a blank;
//   - ASCII letters become upper case.
// Every other character (kana, kanji, half-width katakana, other letters) is
// kept as it is; a text that is not UTF-8 is kept byte for byte.
std::string FoldItemText(std::string_view utf8);

// The item the text names after folding both, or -1 when it names none.
int ItemNamedBy(const std::vector<std::string>& items, std::string_view text);

// Full-width digits, decimal point, minus and plus ("０".."９", "．", "－", "＋")
// as their ASCII forms, the rest of the text as it is: what a numeric field
// holds once the user leaves it.
std::string AsciiDigits(std::string_view utf8);

}  // namespace fundolo
