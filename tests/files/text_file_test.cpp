// Text files: byte-order marks, line ends, code page 932 on writing, and the
// atomic replacement that keeps the old file when a save fails.
#include "files/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <algorithm>
#include <chrono>
#include <filesystem>

#include "files/temp_dir.h"

namespace fundolo {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;
using Lines = std::vector<std::string>;

// One row of the table below. The byte field is a std::string, not a C string, because UTF-16
// input holds NUL bytes; `invalid` is the expected count of sequences that could not be decoded,
// each shown as one U+FFFD in `text`.
struct DecodeCase {
  const char* name;
  std::string bytes;
  TextEncoding encoding;
  std::string text;
  std::size_t invalid;
};

TEST(DecodeText, TheByteOrderMarkChoosesTheEncoding) {
  using namespace std::string_literals;
  // The s suffix keeps embedded NULs: without it "\xFF\xFE\x00\x00" would end at the first NUL and
  // lose its last two bytes. In the surrogate row, 3D D8 00 DE reads as D83D DE00, which combine
  // to U+1F600. In the row without a mark, E4 BD is one whole character in code page 932, and 8D
  // is a lead byte with nothing after it, hence the count of 1.
  const DecodeCase cases[] = {
      {"UTF-16 LE", "\xFF\xFE\x4D\x4F\x6E\x7F"s, TextEncoding::Utf16LE, "位置", 0},
      {"UTF-16 BE", "\xFE\xFF\x4F\x4D\x7F\x6E"s, TextEncoding::Utf16BE, "位置", 0},
      {"UTF-8", "\xEF\xBB\xBF\xE4\xBD\x8D\xE7\xBD\xAE", TextEncoding::Utf8Bom, "位置", 0},
      {"code page 932", "\x88\xCA\x92\x75", TextEncoding::Cp932, "位置", 0},
      // UTF-8 without its mark is read as code page 932, as on the original systems.
      {"UTF-8 without mark", "\xE4\xBD\x8D", TextEncoding::Cp932, "菴\uFFFD", 1},
      {"empty", "", TextEncoding::Cp932, "", 0},
      {"only a UTF-8 mark", "\xEF\xBB\xBF", TextEncoding::Utf8Bom, "", 0},
      // The marks are tested UTF-16 LE first: FF FE 00 00 is UTF-16 LE with a NUL.
      {"UTF-16 LE before all", "\xFF\xFE\x00\x00"s, TextEncoding::Utf16LE, "\0"s, 0},
      {"surrogate pair", "\xFF\xFE\x3D\xD8\x00\xDE"s, TextEncoding::Utf16LE, "😀", 0},
      {"lone surrogate", "\xFF\xFE\x3D\xD8\x41\x00"s, TextEncoding::Utf16LE,
       "\uFFFD"
       "A",
       1},
      {"odd byte", "\xFF\xFE\x41\x00\x42"s, TextEncoding::Utf16LE, "A\uFFFD", 1},
      {"bad UTF-8",
       "\xEF\xBB\xBF"
       "a\xFF"
       "b",
       TextEncoding::Utf8Bom,
       "a\uFFFD"
       "b",
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DecodedText d = DecodeText(c.bytes);
    EXPECT_EQ(d.encoding, c.encoding);
    EXPECT_EQ(d.text, c.text);
    EXPECT_EQ(d.invalid, c.invalid);
  }
}

struct LinesCase {
  std::string text;
  Lines lines;
};

// A line end closes a line rather than separating two, so "a\r\n" is one line and empty text is
// none. Only CR followed by LF counts as a pair: "a\r\r\nb" is CR, then CR LF, giving an empty
// line between, and "a\n\rb" is two ends as well.
TEST(SplitLines, CrLfCrAndLfAllEndALine) {
  const LinesCase cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\rb", {"a", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"\r\n", {""}},
      {"\r\n\r\n", {"", ""}},
      {",,\r\n", {",,"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SplitLines(c.text), c.lines);
  }
}

TEST(TextFile, WritesCodePage932WithCrLfAndNoMark) {
  TempDir dir;
  // Starts at a value the call should not leave, so the 0 checked below shows that the count was
  // really written.
  std::size_t bad = 99;
  ASSERT_FALSE(WriteTextFile(dir / "a.txt", {"布基礎", "", "kN/㎡"}, &bad));
  EXPECT_EQ(bad, 0u);
  // The empty line appears as a bare CR LF, and the last line gets its end too.
  EXPECT_EQ(ReadBytes(dir / "a.txt"), "\x95\x7A\x8A\xEE\x91\x62\r\n\r\nkN/\x87\x75\r\n");
  TextFile t = ReadTextFile(dir / "a.txt");
  EXPECT_FALSE(t.error);
  EXPECT_EQ(t.lines, (Lines{"布基礎", "", "kN/㎡"}));
  EXPECT_EQ(t.encoding, TextEncoding::Cp932);
}

// An unmappable character is no error: the file is still written, with one "?" for é, and the
// caller learns of the loss only through the count.
TEST(TextFile, CountsWhatCodePage932CannotHold) {
  TempDir dir;
  std::size_t bad = 0;
  ASSERT_FALSE(WriteTextFile(dir / "a.txt", {"café"}, &bad));
  EXPECT_EQ(bad, 1u);
  EXPECT_EQ(ReadBytes(dir / "a.txt"), "caf?\r\n");
}

TEST(TextFile, EveryEncodingWritesWhatItReads) {
  const Lines lines = {"位置,単位重量(kN/㎡),負担面積(㎡)", "1F,2.5,10", "😀 é"};
  // Code page 932 is left out because it cannot hold the emoji in the last line. For these three,
  // DecodeText can only recover the encoding if EncodeText has put the mark in front.
  for (TextEncoding e : {TextEncoding::Utf8Bom, TextEncoding::Utf16LE, TextEncoding::Utf16BE}) {
    SCOPED_TRACE(static_cast<int>(e));
    std::size_t bad = 99;
    DecodedText d = DecodeText(EncodeText(JoinLines(lines), e, &bad));
    EXPECT_EQ(bad, 0u);
    EXPECT_EQ(d.encoding, e);
    EXPECT_EQ(SplitLines(d.text), lines);
  }
}

TEST(ReadFileBytes, TellsAMissingFileFromOneThatCannotBeRead) {
  TempDir dir;
  std::string bytes;
  EXPECT_EQ(ReadFileBytes(dir / "none.txt", bytes), std::errc::no_such_file_or_directory);
  std::filesystem::create_directory(dir / "folder.txt");
  std::error_code ec = ReadFileBytes(dir / "folder.txt", bytes);
  EXPECT_TRUE(ec);
  EXPECT_NE(ec, std::errc::no_such_file_or_directory);
  // Here the parent in the path is a regular file. The test asks only for some error, not for a
  // particular one.
  WriteBytes(dir / "file", "x");
  ec = ReadFileBytes(dir / "file" / "below.txt", bytes);
  EXPECT_TRUE(ec);
}

// A file beyond the bound is refused as a whole, not read in part.
TEST(ReadFileBytes, ReadsUpToTheBoundAndNoFurther) {
  TempDir dir;
  // The bound is inclusive: exactly kMaxReadBytes is read, one byte more is refused.
  WriteBytes(dir / "largest.nuk", std::string(kMaxReadBytes, 'x'));
  WriteBytes(dir / "larger.nuk", std::string(kMaxReadBytes + 1, 'x'));
  std::string bytes;
  EXPECT_FALSE(ReadFileBytes(dir / "largest.nuk", bytes));
  EXPECT_EQ(bytes.size(), kMaxReadBytes);
  EXPECT_EQ(ReadFileBytes(dir / "larger.nuk", bytes), std::errc::value_too_large);
  // The string still held the whole of largest.nuk from the call before, so this shows that a
  // refused read empties it.
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(OpenErrorText("larger.nuk", std::make_error_code(std::errc::value_too_large)),
            "ファイル \"larger.nuk\" を開けません。ファイルが大きすぎます");
}

TEST(WriteFileAtomically, ReplacesTheFileAndLeavesNothingElse) {
  TempDir dir;
  // Longer than the new contents, so that writing over the old bytes without truncating would
  // leave a visible tail.
  WriteBytes(dir / "kaj1.txt", "old contents that are longer\r\n");
#ifndef _WIN32
  // The replacement is a new file with a mode of its own, so the old mode has to be carried over;
  // 0640 is checked again at the end.
  chmod((dir / "kaj1.txt").c_str(), 0640);
#endif
  ASSERT_FALSE(WriteFileAtomically(dir / "kaj1.txt", "new\r\n"));
  EXPECT_EQ(ReadBytes(dir / "kaj1.txt"), "new\r\n");
  EXPECT_EQ(dir.names(), (Lines{"kaj1.txt"}));
#ifndef _WIN32
  struct stat st {};
  stat((dir / "kaj1.txt").c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
#endif
}

// Renaming a new file over the link would replace the link itself and leave real.txt old. The save
// has to resolve the link first and replace its target.
TEST(WriteFileAtomically, WritesThroughASymbolicLink) {
  TempDir dir;
  WriteBytes(dir / "real.txt", "old");
#ifdef _WIN32
  // Making one needs a privilege on Windows (and Wine has none to give).
  std::error_code made;
  // The target is relative, so it is resolved from the link's own folder, not from the working
  // directory.
  std::filesystem::create_symlink("real.txt", dir / "link.txt", made);
  if (made) GTEST_SKIP() << "no symbolic links here: " << made.message();
#else
  std::filesystem::create_symlink("real.txt", dir / "link.txt");
#endif
  ASSERT_FALSE(WriteFileAtomically(dir / "link.txt", "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.txt"));
  EXPECT_EQ(ReadBytes(dir / "real.txt"), "new");
}

TEST(WriteFileAtomically, FailsWhenTheFolderIsAFile) {
  // Works as root too: no permission is involved.
  TempDir dir;
  WriteBytes(dir / "file", "x");
  std::error_code ec = WriteFileAtomically(dir / "file" / "kaj1.txt", "new");
  EXPECT_EQ(ec, std::errc::not_a_directory);
  EXPECT_EQ(ReadBytes(dir / "file"), "x");
}

TEST(WriteFileAtomically, KeepsAFolderOfThatNameAndRemovesTheTemporaryFile) {
  TempDir dir;
  // A file cannot be renamed over a folder, so the save fails at its last step, when the temporary
  // file may already exist; the listing below shows that it is gone.
  std::filesystem::create_directory(dir / "kaj1.txt");
  EXPECT_TRUE(WriteFileAtomically(dir / "kaj1.txt", "new"));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "kaj1.txt"));
  EXPECT_EQ(dir.names(), (Lines{"kaj1.txt"}));
}

TEST(WriteFileAtomically, AWriteThatFailsPartWayKeepsTheOldFile) {
  // Has to stand in the test body itself, since GTEST_SKIP returns from the function it is used
  // in.
  FUNDOLO_NEEDS_FILE_SIZE_LIMIT();
  TempDir dir;
  const std::string old = "1F,2.5,10\r\n";
  WriteBytes(dir / "kaj1.txt", old);
  std::error_code ec;
  {
    // With 16 bytes allowed, a write of 4096 runs out part way. The limit holds for the whole
    // process, so the old file is written before this block and the checks come after it.
    testing::FileSizeLimit limit(16);
    ec = WriteFileAtomically(dir / "kaj1.txt", std::string(4096, 'x'));
  }
  EXPECT_EQ(ec, std::errc::file_too_large);
  EXPECT_EQ(ReadBytes(dir / "kaj1.txt"), old);
  EXPECT_EQ(dir.names(), (Lines{"kaj1.txt"}));
}

TEST(FileErrorTexts, NameTheFileAndTheReason) {
  EXPECT_EQ(OpenErrorText("kaj1.txt", std::make_error_code(std::errc::permission_denied)),
            "ファイル \"kaj1.txt\" を開けません。アクセスが拒否されました");
  EXPECT_EQ(CreateErrorText("/x/kaj2.txt", std::make_error_code(std::errc::not_a_directory)),
            "ファイル \"/x/kaj2.txt\" を作成できません。指定されたパスが見つかりません");
  // A folder where a file should be is named as one, not as a denied access.
  EXPECT_EQ(OpenErrorText("kaj1.txt", std::make_error_code(std::errc::is_a_directory)),
            "ファイル \"kaj1.txt\" を開けません。ファイルではなくフォルダーです");
}

// A narrow string given straight to a path is read in the system's code page on Windows, so names
// go through these two functions both ways.
TEST(Paths, CarryJapaneseNamesAsUtf8) {
  EXPECT_EQ(PathToUtf8(PathFromUtf8("荷重/kaj1.txt")), "荷重/kaj1.txt");
}

}  // namespace
}  // namespace fundolo

namespace fundolo {
namespace {

// What a save killed before its rename leaves behind goes at the next start: only
// the program's own pattern, only files older than a save takes, never a link.
TEST(LeftoverTemporaries, OnlyOldFilesOfTheProgramsOwnPatternGo) {
  namespace fs = std::filesystem;
  fundolo::testing::TempDir dir;
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  // Near misses of the pattern: a g among the hex digits, seven digits instead of eight, something
  // before the dot, and a different scheme. All are made an hour old, so only their names can keep
  // them.
  const char* kept[] = {"plan.nuk", ".fundolo-0123abcg.tmp", ".fundolo-0123abc.tmp",
                        "x.fundolo-0123abcd.tmp", ".plan.nuk.123456.tmp"};
  for (const char* name : kept) {
    fundolo::testing::WriteBytes(dir / name, "x");
    fs::last_write_time(dir / name, old);
  }
  fundolo::testing::WriteBytes(dir / ".fundolo-0123abcd.tmp", "killed");
  fs::last_write_time(dir / ".fundolo-0123abcd.tmp", old);
  fundolo::testing::WriteBytes(dir / ".fundolo-89ABCDEF.tmp", "being written now");
#ifndef _WIN32
  // The link points at plan.nuk, already an hour old, so a check of the age that followed the link
  // would find it old enough to remove.
  fs::create_symlink("plan.nuk", dir / ".fundolo-00000000.tmp");
#else
  fundolo::testing::WriteBytes(dir / ".fundolo-00000000.tmp", "new");  // kept: too new
#endif
  EXPECT_TRUE(IsTemporaryName(".fundolo-0123abcd.tmp"));
  // The cutoff is a point in time, one minute ago, and the result counts the files removed: just
  // the one that has both the pattern and the age.
  EXPECT_EQ(RemoveLeftoverTemporaries(dir.path(), fs::file_time_type::clock::now() -
                                                      std::chrono::minutes(1)),
            1u);
  // The five kept names and the two below, sorted because names() returns them sorted.
  std::vector<std::string> want(std::begin(kept), std::end(kept));
  want.push_back(".fundolo-00000000.tmp");
  want.push_back(".fundolo-89ABCDEF.tmp");
  std::sort(want.begin(), want.end());
  EXPECT_EQ(dir.names(), want);
  // A save itself writes under that pattern, and leaves nothing behind.
  EXPECT_FALSE(WriteFileAtomically(dir / "new.nuk", "abc"));
  // Only new.nuk is added, 8 names instead of 7; a temporary file left by the save would make it
  // 9.
  EXPECT_EQ(dir.names().size(), want.size() + 1);
}

}  // namespace
}  // namespace fundolo
