#pragma once
// The load files "kaj1.txt" and "kaj2.txt" in the start directory: one comma-text
// line per data row, CR LF after every line.
#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "files/text_file.h"

namespace fundolo {

struct LoadFileRead {
  enum class Status { Read, Missing, Unreadable };
  Status status = Status::Missing;
  std::vector<std::string> lines;  // empty unless Read
  std::string error;               // Unreadable: the error box text, with its final "."
  std::size_t invalid = 0;         // bytes that were no character and read as U+FFFD
};

// The most rows a load file may hold: a take-off of a house has tens of rows, and
// the printed table of one with more would run into thousands of pages.
inline constexpr std::size_t kMaxLoadRows = 5000;

// Reads a load file with the byte-order-mark rules of text files. A file that does
// not exist yet is Missing, which is no error; one of more than kMaxLoadRows lines
// (or larger than kMaxReadBytes) is Unreadable.
LoadFileRead ReadLoadFile(const std::filesystem::path& file);

struct LoadFileWritten {
  std::error_code failure;  // set when the file could not be written; it is then unchanged
  std::string error;        // the error box text, with its final "."
  TextEncoding encoding = TextEncoding::Cp932;
  bool ok() const { return !failure; }
};

// Writes the lines in one atomic replacement. Code page 932 without a byte-order
// mark when it holds every character; otherwise UTF-8 with a byte-order mark, which
// the reader recognises, so that no character is lost.
LoadFileWritten WriteLoadFile(const std::filesystem::path& file,
                              const std::vector<std::string>& lines);

}  // namespace fundolo
