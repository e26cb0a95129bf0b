/*
 * Reads and writes load files as lists of lines, turning file errors into a status and a ready
 * error text.
 */
#include "loads/load_file.h"

#include "files/cp932.h"

namespace fundolo {

LoadFileRead ReadLoadFile(const std::filesystem::path& file) {
  LoadFileRead r;
  TextFile t = ReadTextFile(file);
  // Tested before the general error, since a file not yet created must not raise an error box.
  if (t.error == std::errc::no_such_file_or_directory) {
    r.status = LoadFileRead::Status::Missing;
  } else if (t.error) {
    r.status = LoadFileRead::Status::Unreadable;
    r.error = OpenErrorText(file, t.error) + ".";
  } else if (t.lines.size() > kMaxLoadRows) {
    // Exactly 5000 lines still pass; 5001 are refused whole, not cut short.
    r.status = LoadFileRead::Status::Unreadable;
    r.error = "ファイル \"" + PathToUtf8(file) + "\" を開けません。荷重の表は " +
              std::to_string(kMaxLoadRows) + " 行までです (" + std::to_string(t.lines.size()) +
              " 行あります).";
  } else {
    r.status = LoadFileRead::Status::Read;
    r.lines = std::move(t.lines);
    r.invalid = t.invalid;
  }
  return r;
}

LoadFileWritten WriteLoadFile(const std::filesystem::path& file,
                              const std::vector<std::string>& lines) {
  LoadFileWritten w;
  const std::string text = JoinLines(lines);
  // The choice covers the whole text: one character outside code page 932 switches the entire file
  // to UTF-8.
  w.encoding = IsCp932Encodable(text) ? TextEncoding::Cp932 : TextEncoding::Utf8Bom;
  w.failure = WriteFileAtomically(file, EncodeText(text, w.encoding));
  if (w.failure) w.error = CreateErrorText(file, w.failure) + ".";
  return w;
}

}  // namespace fundolo
