// Text files and load files.
#include <fstream>
#include <string>
#include <vector>

#include "fuzz_bodies.h"
#include "files/cp932.h"
#include "files/text_file.h"
#include "files/utf8.h"
#include "loads/load_dialog.h"
#include "sheet/failure.h"

namespace fundolo::fuzz {

namespace {

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

bool ValidUtf8(std::string_view s) {
  std::size_t invalid = 0;
  SanitizeUtf8(s, &invalid);
  return invalid == 0;
}

std::vector<LoadRow> Rows(const LoadTable& t) {
  std::vector<LoadRow> out;
  for (int r = 1; r < t.rowCount(); ++r) out.push_back(t.row(r));
  return out;
}

}  // namespace

void TextFileBody(std::string_view input) {
  const DecodedText d = DecodeText(input);
  Require(ValidUtf8(d.text), "DecodeText gives invalid UTF-8");
  const std::vector<std::string> lines = SplitLines(d.text);
  for (const std::string& l : lines)
    Require(l.find_first_of("\r\n") == std::string::npos, "a line keeps a line end");
  // What the text save writes reads back as the same lines.
  Require(SplitLines(JoinLines(lines)) == lines, "JoinLines does not split back");
  // UTF-8 with its mark holds every character; code page 932 settles after one pass.
  const DecodedText utf8 = DecodeText(EncodeText(d.text, TextEncoding::Utf8Bom));
  Require(utf8.encoding == TextEncoding::Utf8Bom && utf8.text == d.text,
          "a UTF-8 text with its mark does not read back");
  for (TextEncoding e : {TextEncoding::Utf16LE, TextEncoding::Utf16BE}) {
    const DecodedText back = DecodeText(EncodeText(d.text, e));
    Require(back.encoding == e && back.text == d.text, "a UTF-16 text does not read back");
  }
  const std::string cp932 = EncodeText(d.text, TextEncoding::Cp932);
  const DecodedText once = DecodeText(cp932);
  if (once.encoding == TextEncoding::Cp932)
    Require(EncodeText(once.text, TextEncoding::Cp932) == cp932,
            "code page 932 does not settle after one pass");
}

void LoadFileBody(std::string_view input) {
  const std::filesystem::path dir = WorkDirectory() / "load";
  std::filesystem::create_directories(dir);
  WriteBytes(dir / "kaj1.txt", input);
  LoadDialog d(LoadKind::Strip);
  Require(!d.FormCreate(dir), "a readable load file is reported as unreadable");
  Require(d.table.dataRowCount() >= 1, "the table has no data row");
  for (const LoadRow& row : Rows(d.table))
    for (const std::string& cell : row) Require(ValidUtf8(cell), "a cell holds invalid UTF-8");
  try {
    d.ComputeTotal();
    const std::string& total = d.table.total();
    Require(total.find_first_of("InNa") == std::string::npos, "the total shows INF or NAN");
  } catch (const StepFailure&) {
    Require(d.table.total().empty(), "a failed total leaves a text");
  }
  // OK writes the table; the next start reads the same table back.
  const std::vector<LoadRow> before = Rows(d.table);
  const LoadDialog::AcceptResult ok = d.Accept();
  Require(ok.saved, "OK cannot write the load file: " + ok.error);
  Require(ok.total == d.table.total(), "OK hands another total to W");
  LoadDialog again(LoadKind::Strip);
  Require(!again.FormCreate(dir), "the written load file cannot be read");
  // In code page 932 the JIS forms of a few characters ("〜" for "～") are written as
  // the Windows characters a Japanese user means by them, and read back so.
  std::string written;
  Require(!ReadFileBytes(dir / "kaj1.txt", written), "the written load file is gone");
  const bool cp932 = written.rfind("\xEF\xBB\xBF", 0) != 0;
  std::vector<LoadRow> expected = before;
  if (cp932)
    for (LoadRow& row : expected)
      for (std::string& cell : row) cell = Cp932ToUtf8(Utf8ToCp932(cell));
  Require(Rows(again.table) == expected, "the written load file reads back other rows");
}

}  // namespace fundolo::fuzz
