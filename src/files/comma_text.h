#pragma once
// Comma text: the fields of a group line of the data files and of a load-file line.
#include <string>
#include <string_view>
#include <vector>

namespace fundolo {

// Splits a line the way the files have always been read: leading characters with
// codes 1 to 32 are skipped; a field starting with a double quote runs to the
// closing quote (a doubled quote stands for one, the quotes are removed); any other
// field runs up to the next comma or character with a code from 1 to 32, so a text
// with blanks gives several fields; a comma that is the very last character adds one
// more, empty field. "a,,b" gives three fields, an empty line none. The full-width
// blank is an ordinary character. A quote that is never closed runs to the end of
// the line and keeps every character.
std::vector<std::string> SplitCommaText(std::string_view line);

// The inverse for writing: the fields joined by single commas. A field holding a
// comma, a double quote or a character with a code from 1 to 32 (a blank, a tab) is
// written quoted, with its quotes doubled, so that SplitCommaText gives it back
// unchanged; plain texts are written as they stand. A lone empty field is written
// as "" so that it does not read back as no field.
std::string JoinCommaText(const std::vector<std::string>& fields);

// The quoted form of one field when it needs it, else the field itself.
std::string QuoteCommaField(std::string_view field);

// The quoted form of one field, whatever it holds: a field that must read back as
// a quoted one.
std::string QuotedCommaField(std::string_view field);

}  // namespace fundolo
