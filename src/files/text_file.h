#pragma once
// Text files as the program reads and writes them: code page 932 with CR LF and no
// byte-order mark on writing; on reading a leading byte-order mark of UTF-16 LE,
// UTF-16 BE or UTF-8 (tested in this order) chooses that encoding, else code page
// 932, and CR LF, CR and LF all end a line. Files are replaced atomically.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace fundolo {

enum class TextEncoding { Cp932, Utf8Bom, Utf16LE, Utf16BE };

struct DecodedText {
  std::string text;  // UTF-8, without the byte-order mark
  TextEncoding encoding = TextEncoding::Cp932;
  std::size_t invalid = 0;  // bytes or code units that became U+FFFD
};

// Chooses the encoding by the byte-order mark and decodes to UTF-8.
DecodedText DecodeText(std::string_view bytes);

// The lines of a text; CR LF, CR and LF each end a line, and a line end at the very
// end adds no empty line ("a\r\n" is one line, "" none).
std::vector<std::string> SplitLines(std::string_view text);

// Each line followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

// The bytes of a text in an encoding, with its byte-order mark where it has one.
// Code page 932 replaces what it cannot hold by "?" and counts it in unencodable.
std::string EncodeText(std::string_view text, TextEncoding encoding,
                       std::size_t* unencodable = nullptr);

// The largest file read: far above any data file, load table or recovery copy the
// program writes (a few kilobytes), small enough that a stray huge file cannot
// fill the memory or run into tens of thousands of printed pages.
inline constexpr std::size_t kMaxReadBytes = std::size_t{1} << 20;

// The whole file. A missing file gives std::errc::no_such_file_or_directory, one
// longer than kMaxReadBytes std::errc::value_too_large ("ファイルが大きすぎます").
std::error_code ReadFileBytes(const std::filesystem::path& file, std::string& bytes);

// Writes the file in one piece: the bytes go to a new file beside it, which then
// replaces it. On any failure the previous file is left as it was and the
// temporary file is removed. A file that is a symbolic link is replaced where it
// points; an existing file keeps its permissions.
std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);
// The file a save of `file` replaces: a symbolic link, or a chain of them, is
// followed to its end.
std::filesystem::path SaveTarget(const std::filesystem::path& file);
// The names of the temporary files saves write (".fundolo-" eight hex digits
// ".tmp"), so that those a killed save left can be told from any other file.
bool IsTemporaryName(const std::string& name);
// Removes the temporary files that saves killed before their end left in dir:
// only files of that pattern, and only those last written before `before`, so
// that a save running now in another program keeps its own. The number removed.
std::size_t RemoveLeftoverTemporaries(const std::filesystem::path& dir,
                                      std::filesystem::file_time_type before);

struct TextFile {
  std::error_code error;  // set when the file could not be read
  std::vector<std::string> lines;
  TextEncoding encoding = TextEncoding::Cp932;
  std::size_t invalid = 0;
};

// Reads and decodes a text file into lines.
TextFile ReadTextFile(const std::filesystem::path& file);

// Writes lines in code page 932 with CR LF, atomically; unencodable counts the
// characters written as "?".
std::error_code WriteTextFile(const std::filesystem::path& file,
                              const std::vector<std::string>& lines,
                              std::size_t* unencodable = nullptr);

// The error-box texts of the file errors (without the final "." the box adds):
// ファイル "name" を開けません。reason / ファイル "name" を作成できません。reason
std::string OpenErrorText(const std::filesystem::path& file, std::error_code error);
std::string CreateErrorText(const std::filesystem::path& file, std::error_code error);
// The reason alone, as those texts give it ("アクセスが拒否されました").
std::string ErrorReasonText(std::error_code error);

// A path from a UTF-8 text and back, the same on every platform.
std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string PathToUtf8(const std::filesystem::path& path);

}  // namespace fundolo
