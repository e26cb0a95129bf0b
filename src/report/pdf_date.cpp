#include "report/pdf_date.h"

#include <cstdio>
#include <cstdlib>

namespace fundolo::report {

namespace {

constexpr std::string_view kKey = "/CreationDate (";
constexpr std::size_t kEntry = 20;  // "nnnnnnnnnn ggggg n\r\n" or with " \n"

bool IsDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Moves by `delta` every in-use entry of the cross-reference table at `xref` (the
// position of its keyword) whose offset lies beyond `from`, and the number after
// startxref; false when the table is not the classic form.
bool MoveOffsets(std::string& pdf, std::size_t xref, std::size_t from, long delta) {
  std::size_t at = xref + 4;  // past "xref" and its line's end
  while (at < pdf.size() && (pdf[at] == '\r' || pdf[at] == '\n')) ++at;
  while (pdf.compare(at, 7, "trailer") != 0) {
    const std::size_t eol = pdf.find('\n', at);
    if (eol == std::string::npos) return false;
    unsigned long first = 0, count = 0;
    if (std::sscanf(pdf.c_str() + at, "%lu %lu", &first, &count) != 2) return false;
    at = eol + 1;
    if (at + count * kEntry > pdf.size()) return false;
    for (unsigned long i = 0; i < count; ++i, at += kEntry) {
      const std::string_view digits(pdf.data() + at, 10);
      if (!IsDigits(digits)) return false;
      if (pdf[at + 17] != 'n') continue;
      const unsigned long offset = std::strtoul(std::string(digits).c_str(), nullptr, 10);
      if (offset <= from) continue;
      char moved[16];
      std::snprintf(moved, sizeof moved, "%010lu", offset + delta);
      pdf.replace(at, 10, moved, 10);
    }
  }
  const std::size_t start = pdf.rfind("startxref");
  if (start == std::string::npos || start < xref) return false;
  std::size_t digits = start + 9;
  while (digits < pdf.size() && (pdf[digits] == '\n' || pdf[digits] == '\r')) ++digits;
  std::size_t end = digits;
  while (end < pdf.size() && pdf[end] >= '0' && pdf[end] <= '9') ++end;
  if (end == digits) return false;
  const unsigned long offset = std::strtoul(pdf.substr(digits, end - digits).c_str(), nullptr, 10);
  if (offset > from) pdf.replace(digits, end - digits, std::to_string(offset + delta));
  return true;
}

}  // namespace

bool SetPdfCreationDate(std::string& pdf, std::string_view date) {
  const std::size_t key = pdf.find(kKey);
  if (key == std::string::npos) return false;
  const std::size_t open = key + kKey.size();
  const std::size_t close = pdf.find(')', open);
  if (close == std::string::npos) return false;
  const std::size_t written = close - open;
  if (date.size() <= written) {
    std::string field(date);
    field += ')';
    field.append(written - date.size(), ' ');
    pdf.replace(open, written + 1, field);
    return true;
  }
  // The table's keyword stands at the start of a line ("startxref" ends in it too).
  const std::size_t line = pdf.rfind("\nxref");
  if (line == std::string::npos || line < close) return false;
  const std::size_t table = line + 1;
  std::string moved = pdf;
  const long delta = static_cast<long>(date.size() - written);
  moved.replace(open, written, date);
  if (!MoveOffsets(moved, table + delta, close, delta)) return false;
  pdf = std::move(moved);
  return true;
}

}  // namespace fundolo::report
