#include "files/data_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <sstream>
#include <system_error>

#include "files/comma_text.h"
#include "files/cp932.h"
#include "files/file_real.h"
#include "files/text_file.h"
#include "files/utf8.h"
#include "platform/platform.h"
#include "sheet/failure.h"
#include "sheet/numbers.h"

namespace fundolo {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& text) {
  throw StepFailure(FailureKind::Conversion, text);
}

[[noreturn]] void FailInteger(const std::string& line) {
  Fail("''" + Quoted(line) + "'' は整数ではありません");
}

std::string NotDataFile(const std::string& name, const std::string& why) {
  return "'" + name + "' はデータファイルではありません (" + why + ")";
}

bool IsTrueFalse(const std::string& s) { return s == "True" || s == "False"; }

bool IsInteger(const std::string& s) {
  try {
    ReadInteger(s);
    return true;
  } catch (const StepFailure&) {
    return false;
  }
}

// Line n (from 1) of the decoded lines, empty past the end.
const std::string& LineAt(const DataLines& f, std::size_t n) {
  static const std::string empty;
  return n >= 1 && n <= f.lines.size() ? f.lines[n - 1] : empty;
}

bool AllIntegers(const DataLines& f, std::initializer_list<std::size_t> lines) {
  for (std::size_t n : lines)
    if (!IsInteger(LineAt(f, n))) return false;
  return true;
}

}  // namespace

std::vector<std::string> GroupNames(const FileLine& line) {
  // The names are separated by white space (what a stream's >> skips in the C
  // locale), split by hand: a stream per line costs more than the rest of it.
  std::vector<std::string> out;
  const std::string_view all(line.names);
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  for (std::size_t at = all.find_first_not_of(kSpace); at != std::string_view::npos;) {
    const std::size_t end = std::min(all.find_first_of(kSpace, at), all.size());
    out.emplace_back(all.substr(at, end - at));
    at = all.find_first_not_of(kSpace, end);
  }
  return out;
}

// ---- Writing ----

std::string LineSafe(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '\r' || c == '\n' || c == '\x1a' || c == '\0') c = ' ';
  return out;
}

std::string GroupField(std::string_view text) { return QuoteCommaField(LineSafe(text)); }

std::string WriteLine(const Model& m, const FileLine& line) {
  switch (line.kind) {
    case LineKind::Text:
      return LineSafe(m.text(line.names));
    case LineKind::Check:
      return m.controls[line.names].checked() ? "True" : "False";
    case LineKind::Index:
      return std::to_string(m.controls[line.names].index());
    case LineKind::Colour:
      return std::to_string(m.controls[line.names].fontColor());
    case LineKind::Real:
      return FormatFileReal(m.memory[line.names]);
    case LineKind::Pair:
    case LineKind::Row: {
      std::string out;
      bool first = true;
      for (const std::string& name : GroupNames(line)) {
        if (!first) out += ',';
        first = false;
        out += GroupField(m.text(name));
      }
      return out;
    }
    case LineKind::Torsion:
      break;
  }
  throw std::logic_error(std::string("no plain writer for line of ") + line.names);
}

namespace {

[[noreturn]] void Refuse(const fs::path& path, const std::string& why) {
  throw SaveRefused(FailureKind::Conversion,
                    "ファイル \"" + PathToUtf8(path) + "\" は保存されませんでした。" + why);
}

// The fields of a line as the refusal names them: the titles by their caption.
std::string FieldName(const FileLine& line) {
  const std::string names = line.names;
  if (names == "Edit34" || names == "Edit41") return "タイトル";
  return names;
}

// Every line as Open would read it back: code page 932 holds each character, and
// no line is longer than Open takes.
void CheckLines(const fs::path& path, const std::vector<std::string>& lines,
                const FileLine* table) {
  std::size_t total = 0;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string& text = lines[n];
    const std::string where =
        std::to_string(n + 1) + " 行目 (" + FieldName(table[n]) + ")";
    const bool encodable = IsCp932Encodable(text);
    for (std::size_t i = 0; !encodable && i < text.size();) {
      const std::size_t at = i;
      char32_t cp = 0;
      NextCodePoint(text, i, cp);
      const std::string one = text.substr(at, i - at);
      if (!IsCp932Encodable(one))
        Refuse(path, where + " の「" + one +
                         "」はシフトJIS (コードページ 932) にない文字です。その文字を別の文字に直してから保存してください");
    }
    const std::size_t bytes = Utf8ToCp932(text).size();
    if (bytes > kMaxDataLineBytes)
      Refuse(path, where + " が長すぎます (" + std::to_string(kMaxDataLineBytes / 1024) +
                       " KiB まで)。短くしてから保存してください");
    total += bytes + 2;
  }
  if (total > kMaxDataFileBytes) Refuse(path, "ファイルが大きすぎます");
}

}  // namespace

void WriteDataFile(const fs::path& path, const std::vector<std::string>& lines,
                   const FileLine* table) {
  if (table) CheckLines(path, lines, table);
  const fs::path target = SaveTarget(path);
  switch (platform::RefusesWriting(target)) {
    case platform::WriteRefusal::ReadOnly:
      Refuse(path, "読み取り専用のファイルです (元のファイルはそのまま残っています)");
    case platform::WriteRefusal::OtherOwner:
      Refuse(path, "ほかのユーザーのファイルで、書き込みが許可されていません (元のファイルはそのまま残っています)");
    case platform::WriteRefusal::None:
      break;
  }
  const std::string bytes = EncodeText(JoinLines(lines), TextEncoding::Cp932);
  std::error_code existing;
  const bool existed = fs::exists(path, existing);
  if (std::error_code ec = WriteFileAtomically(path, bytes)) {
    // The new content goes to a file beside the old one first, so a failure never
    // costs the user the file they had.
    Fail(CreateErrorText(path, ec) +
         (existed ? "。ファイルは保存されませんでした (元のファイルはそのまま残っています)"
                  : "。ファイルは保存されませんでした"));
  }
}

// ---- Reading ----

const std::string& LineCursor::next() {
  ++next_;
  return next_ <= lines_.size() ? lines_[next_ - 1] : empty_;
}

int ReadInteger(const std::string& line) {
  std::size_t i = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  bool negative = false;
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
  if (i == line.size()) FailInteger(line);
  long long v = 0;
  for (; i < line.size(); ++i) {
    if (line[i] < '0' || line[i] > '9') FailInteger(line);
    v = v * 10 + (line[i] - '0');
    // A colour or an index is a 32-bit integer; more digits are no such number.
    if (v > static_cast<long long>(INT_MAX) + 1) FailInteger(line);
  }
  if (negative) v = -v;
  if (v > INT_MAX || v < INT_MIN) FailInteger(line);
  return static_cast<int>(v);
}

void SelectIndex(Control& selector, int index) {
  // Set in full, so that a file gives the same sheet in a used window as in a
  // fresh one, where every selector starts with no item and its design text.
  const bool onList = index >= 0 && index < static_cast<int>(selector.items().size());
  if (onList) {
    selector.setIndex(index);
  } else {
    selector.setIndex(-1);
    selector.setText(index == -1 ? selector.spec().text : "");
  }
}

const std::string& FieldAt(const std::vector<std::string>& fields, std::size_t k) {
  if (k >= fields.size())
    Fail("リストのインデックスが範囲を超えています (" + std::to_string(k) + ")");
  return fields[k];
}

void ReadLine(Model& m, const FileLine& line, const std::string& text) {
  switch (line.kind) {
    case LineKind::Text:
      m[line.names].setText(text);
      return;
    case LineKind::Check:
      // A change of state runs the box's own toggle, as a click would.
      m.setChecked(line.names, text == "True");
      return;
    case LineKind::Index:
      SelectIndex(m[line.names], ReadInteger(text));
      return;
    case LineKind::Colour:
      m[line.names].setFontColor(ReadInteger(text));
      return;
    case LineKind::Real:
      if (!IsNumber(text)) Fail("'" + Quoted(text) + "' は浮動小数点数ではありません");
      m.memory[line.names] = Store(ParseNumber(text));
      return;
    case LineKind::Pair:
    case LineKind::Row: {
      const std::vector<std::string> names = GroupNames(line);
      const std::vector<std::string> fields = SplitCommaText(text);
      if (fields.size() < 2) {
        m[names[0]].setText(text);
        return;
      }
      // A pair takes two fields and ignores the rest; a row needs all of its fields,
      // and the ones before a missing field keep their new texts.
      for (std::size_t k = 0; k < names.size(); ++k) m[names[k]].setText(FieldAt(fields, k));
      return;
    }
    case LineKind::Torsion:
      break;
  }
  throw std::logic_error(std::string("no plain reader for line of ") + line.names);
}

void FailAtLine(const std::string& name, std::size_t line, const StepFailure& why) {
  throw StepFailure(why.kind(),
                    "'" + name + "' の " + std::to_string(line) + " 行目: " + why.what());
}

std::string Quoted(std::string_view text) {
  constexpr std::size_t kMaxChars = 200;
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (++chars > kMaxChars) return std::string(text.substr(0, i)) + "…";
  }
  return std::string(text);
}

DataLines SplitDataFile(std::string_view bytes, std::size_t checked, std::size_t kept,
                        const std::string& name) {
  if (bytes.size() > kMaxDataFileBytes) Fail(NotDataFile(name, "ファイルが大きすぎます"));
  // No text holds a NUL; a picture or a program has them, often after a code 26.
  if (bytes.find('\0') != std::string_view::npos)
    Fail(NotDataFile(name, "バイナリデータを含んでいます"));
  // Code 26 ends a text file for the reader; whatever follows it is not read.
  if (std::size_t eof = bytes.find('\x1a'); eof != std::string_view::npos)
    bytes = bytes.substr(0, eof);
  DataLines out;
  out.lines.reserve(std::min<std::size_t>(kept, 256));
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    const bool lastPiece = end == std::string_view::npos;
    if (lastPiece) end = bytes.size();
    const std::size_t number = ++out.count;
    if (number <= checked || number <= kept) {
      // The line's bytes without its CRs; most lines have one at the end only, so a
      // view of the bytes serves, and a copy is made only for a CR inside.
      std::string_view raw = bytes.substr(start, end - start);
      if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
      std::string stripped;
      if (raw.find('\r') != std::string_view::npos) {
        stripped.reserve(raw.size());
        for (char c : raw)
          if (c != '\r') stripped += c;
        raw = stripped;
      }
      if (number <= checked && raw.size() > kMaxDataLineBytes)
        Fail(NotDataFile(name, std::to_string(number) + " 行目が長すぎます"));
      std::size_t invalid = 0;
      std::string text = Cp932ToUtf8(raw, &invalid);
      if (invalid && number <= checked)
        Fail(NotDataFile(name,
                         std::to_string(number) +
                             " 行目にシフトJIS (コードページ 932) として読めない文字があります"));
      if (number <= kept) out.lines.push_back(std::move(text));
    }
    start = end + 1;
  }
  return out;
}

DataLines ReadDataFile(const fs::path& path, std::size_t checked) {
  std::error_code ec;
  const std::string name = PathToUtf8(path.filename());
  // A pipe or a device would block or never end; only plain files are read.
  const fs::file_status st = fs::status(path, ec);
  if (!ec && fs::is_directory(st))
    Fail(OpenErrorText(path, std::make_error_code(std::errc::is_a_directory)));
  if (!ec && fs::exists(st) && !fs::is_regular_file(st))
    Fail(NotDataFile(name, "通常のファイルではありません"));
  const auto size = fs::file_size(path, ec);
  if (!ec && size > kMaxDataFileBytes) Fail(NotDataFile(name, "ファイルが大きすぎます"));
  std::string bytes;
  if (std::error_code read = ReadFileBytes(path, bytes)) {
    // A device that the file system calls a file (NUL on Windows) is found only
    // when it is opened.
    if (read == std::errc::invalid_argument) Fail(NotDataFile(name, "通常のファイルではありません"));
    Fail(OpenErrorText(path, read));
  }
  return SplitDataFile(bytes, checked, kMatLineCount, name);
}

DataKind KindByName(const std::string& path) {
  if (path.size() < 3) return DataKind::Mat;
  std::string last = path.substr(path.size() - 3);
  for (char& c : last)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return last == "nuk" ? DataKind::Strip : DataKind::Mat;
}

bool LooksLikeStripFile(const DataLines& f) {
  if (f.count != kStripLineCount) return false;
  const std::vector<std::string> flag = SplitCommaText(LineAt(f, 90));
  if (flag.size() < 2 || (flag[1] != "true" && flag[1] != "false")) return false;
  return IsTrueFalse(LineAt(f, 44)) && AllIntegers(f, {19, 45, 50, 52, 94, 95, 96, 97, 98, 99}) &&
         IsNumber(LineAt(f, 100));
}

bool LooksLikeMatFile(const DataLines& f) {
  if (f.count != kMatLineCount) return false;
  for (std::size_t n : {6, 119, 184})
    if (!IsTrueFalse(LineAt(f, n))) return false;
  for (std::size_t n = 178; n <= 183; ++n)
    if (!IsNumber(LineAt(f, n))) return false;
  return AllIntegers(
      f, {20, 22, 25, 28, 31, 120, 125, 127, 169, 170, 171, 172, 173, 174, 175, 176, 177});
}

}  // namespace fundolo
