/*
 * Splits a line into fields and builds such lines from fields. The splitter is a single forward
 * scan over one index; in the other direction JoinCommaText asks QuoteCommaField about each field,
 * which hands those needing quotes to QuotedCommaField.
 */
#include "files/comma_text.h"

namespace fundolo {

namespace {

// Blanks and control characters separate fields; code 0 and every byte of a
// multi-byte character are ordinary.
bool IsSeparatorChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 1 && u <= 32;
}

}  // namespace

std::vector<std::string> SplitCommaText(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  const std::size_t n = line.size();
  const auto skipSeparators = [&] {
    while (i < n && IsSeparatorChar(line[i])) ++i;
  };
  skipSeparators();
  while (i < n) {
    std::string field;
    if (line[i] == '"') {
      ++i;
      while (i < n) {
        if (line[i] == '"') {
          // Looks ahead before closing: "a""b" yields the one field a"b.
          if (i + 1 < n && line[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += line[i++];
      }
    } else {
      const std::size_t start = i;
      while (i < n && line[i] != ',' && !IsSeparatorChar(line[i])) ++i;
      field.assign(line.substr(start, i - start));
    }
    // An empty field is kept too: at a comma nothing was consumed, and the step below moves past
    // it, so the loop always advances.
    fields.push_back(std::move(field));
    skipSeparators();
    if (i < n && line[i] == ',') {
      // "a," gives a and an empty field, but "a, " gives only a, since the comma is not last.
      if (i + 1 == n) fields.emplace_back();
      ++i;
      skipSeparators();
    }
  }
  return fields;
}

std::string QuotedCommaField(std::string_view field) {
  std::string out = "\"";
  for (char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

std::string QuoteCommaField(std::string_view field) {
  for (char c : field)
    if (c == ',' || c == '"' || IsSeparatorChar(c)) return QuotedCommaField(field);
  return std::string(field);
}

std::string JoinCommaText(const std::vector<std::string>& fields) {
  // Among several fields an empty one needs no quotes: a, empty, b becomes "a,,b" and splits back
  // into three.
  if (fields.size() == 1 && fields[0].empty()) return "\"\"";
  std::string out;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    if (k) out += ',';
    out += QuoteCommaField(fields[k]);
  }
  return out;
}

}  // namespace fundolo
