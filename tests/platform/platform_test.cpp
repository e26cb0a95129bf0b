// The platform layer as each system runs it: the same answers on Linux and on
// Windows (under Wine in `make test-windows`).
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "files/temp_dir.h"

namespace fundolo::platform {
namespace {

namespace fs = std::filesystem;
using fundolo::testing::ReadBytes;
using fundolo::testing::TempDir;
using fundolo::testing::WriteBytes;

// The names in a folder as UTF-8, so that a name that lost a character shows.
std::vector<std::string> Utf8Names(const fs::path& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::u8string n = e.path().filename().u8string();
    // A std::u8string does not convert to std::string, so the UTF-8 bytes are copied over one by
    // one.
    out.emplace_back(n.begin(), n.end());
  }
  // A directory iterator gives its entries in no set order; sorted, they can be compared with a
  // sorted list.
  std::sort(out.begin(), out.end());
  return out;
}

// Going through char8_t marks the bytes as UTF-8. A path built from plain char would be read in
// the system's narrow encoding, which on Windows is a code page.
fs::path Utf8Path(const char* utf8) {
  return fs::path(std::u8string(reinterpret_cast<const char8_t*>(utf8)));
}

// Gives an empty string both for a failed open and for an empty file, so callers must look at ec
// to tell them apart. The stream is closed here.
std::string ReadAll(const fs::path& file, std::error_code& ec) {
  std::FILE* f = OpenForReading(file, ec);
  if (!f) return {};
  std::string bytes;
  char buf[256];
  for (std::size_t k; (k = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, k);
  std::fclose(f);
  return bytes;
}

TEST(WriteAndReplace, ReplacesTheFileWithTheBytesAsGiven) {
  TempDir dir;
  WriteBytes(dir / "kaj1.txt", "an older and longer content\r\n");
  int asked = 0;
  // The length is given because the text holds a zero byte: built from the pointer alone, the
  // string would stop after 15 bytes. 17 characters are spelled out and the eighteenth is the
  // literal's own terminator. The old content has 29 bytes, so a write that did not cut the file
  // would leave a tail.
  const std::string bytes = std::string("1F,2.5,10\r\n\x82\xA0\r\n\0\n", 18);
  ASSERT_FALSE(WriteAndReplace(dir / "kaj1.txt", bytes, [&] {
    ++asked;
    return dir / ".kaj1.txt.1.tmp";
  }));
  EXPECT_EQ(asked, 1);
  // Binary: CR LF stays CR LF and a lone LF gains no CR.
  EXPECT_EQ(ReadBytes(dir / "kaj1.txt"), bytes);
  // The temporary name has gone from the folder: it became the target.
  EXPECT_EQ(dir.names(), std::vector<std::string>{"kaj1.txt"});
}

TEST(WriteAndReplace, AsksForAnotherNameWhileOneIsTaken) {
  TempDir dir;
  WriteBytes(dir / ".a.nuk.1.tmp", "someone else's");
  int asked = 0;
  // The counter makes every answer a new name: .a.nuk.1.tmp is taken, .a.nuk.2.tmp is free, hence
  // two calls. A callback that kept giving the taken name would never offer a free one.
  ASSERT_FALSE(WriteAndReplace(
      dir / "a.nuk", "new", [&] { return dir / (".a.nuk." + std::to_string(++asked) + ".tmp"); }));
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(ReadBytes(dir / "a.nuk"), "new");
  // The taken file belongs to another writer and must be neither overwritten nor removed.
  EXPECT_EQ(ReadBytes(dir / ".a.nuk.1.tmp"), "someone else's");
  EXPECT_EQ(dir.names(), (std::vector<std::string>{".a.nuk.1.tmp", "a.nuk"}));
}

TEST(WriteAndReplace, AFailureLeavesEverythingAsItWas) {
  TempDir dir;
  WriteBytes(dir / "file", "x");
  fs::create_directories(dir / "folder" / "inside");
  struct Case {
    const char* name;
    fs::path target;
    std::errc expected;  // std::errc{} where only a failure is certain
  };
  const Case cases[] = {
      {"missing folder", dir / "none" / "a.nuk", std::errc::no_such_file_or_directory},
      {"folder is a file", dir / "file" / "a.nuk", std::errc::not_a_directory},
      {"target is a folder", dir / "folder", std::errc{}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path temp = c.target.parent_path() / ".a.nuk.tmp";
    const std::error_code ec = WriteAndReplace(c.target, "new", [&] { return temp; });
    ASSERT_TRUE(ec);
    // Comparing with std::errc goes through the portable error condition, so the systems'
    // differing native codes can match the same entry.
    if (c.expected != std::errc{}) {
      EXPECT_EQ(ec, c.expected) << ec.message();
    }
    // In the third case the parent folder exists, so a temporary file could really have been left
    // behind there.
    EXPECT_FALSE(fs::exists(temp));
  }
  EXPECT_EQ(ReadBytes(dir / "file"), "x");
  EXPECT_TRUE(fs::is_directory(dir / "folder" / "inside"));
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"file", "folder"}));
}

TEST(FileNames, JapaneseNamesArriveWhole) {
  // Code page 932 cannot hold all of these; the UTF-16 names of Windows can.
  TempDir dir;
  const char* names[] = {"山田邸.nuk", "べた基礎 ①.bek", "계산.txt", "ｶﾀｶﾅ～.txt"};
  for (const char* n : names) {
    SCOPED_TRACE(n);
    const fs::path file = dir.path() / Utf8Path(n);
    // The content is the file's own name, so a file opened under a wrong name would show in the
    // read below.
    ASSERT_FALSE(WriteAndReplace(file, n, [&] { return dir.path() / Utf8Path(".tmp"); }));
    std::error_code ec;
    EXPECT_EQ(ReadAll(file, ec), n);
    EXPECT_FALSE(ec) << ec.message();
  }
  std::vector<std::string> expected(std::begin(names), std::end(names));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Utf8Names(dir.path()), expected);
}

TEST(OpenForReading, OpensOnlyRegularFiles) {
  TempDir dir;
  WriteBytes(dir / "file", "x\r\n");
  fs::create_directory(dir / "folder");
#ifdef _WIN32
  const fs::path device = "NUL";
#else
  const fs::path device = "/dev/null";
#endif
  struct Case {
    const char* name;
    fs::path file;
    std::errc expected;
  };
  const Case cases[] = {
      {"missing", dir / "none.nuk", std::errc::no_such_file_or_directory},
      {"in a missing folder", dir / "none" / "a.nuk", std::errc::no_such_file_or_directory},
      {"below a file", dir / "file" / "a.nuk", std::errc::not_a_directory},
      {"a folder", dir / "folder", std::errc::is_a_directory},
      {"a device", device, std::errc::invalid_argument},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh code for every case, so that one left by the case before cannot pass for this one.
    std::error_code ec;
    std::FILE* f = OpenForReading(c.file, ec);
    EXPECT_EQ(f, nullptr);
    // Reached with a stream only after the check above has failed; closing it keeps the other
    // cases going without a leak.
    if (f) std::fclose(f);
    EXPECT_EQ(ec, c.expected) << ec.message();
  }
  std::error_code ec;
  EXPECT_EQ(ReadAll(dir / "file", ec), "x\r\n");
  EXPECT_FALSE(ec);
}

// `used` is the count of characters the number takes up: "0.5kN" gives 0.5 and 3, with the end
// pointer left on the k.
struct NumberCase {
  const char* text;
  long double value;
  std::size_t used;
};

const NumberCase kNumbers[] = {
    {"0.1", 0.1L, 3},
    {"123.456", 123.456L, 7},
    {"-2.5E3", -2500.0L, 6},
    {"1.0000000000000000001", 1.0000000000000000001L, 21},  // beyond a double
    {"0.5kN", 0.5L, 3},
    {"1e-4940", 1e-4940L, 7},  // subnormal in the extended format
    {"12", 12.0L, 2},
};

void ExpectNumbersRead() {
  for (const NumberCase& c : kNumbers) {
    SCOPED_TRACE(c.text);
    char* end = nullptr;
    const long double v = StrToLongDoubleC(c.text, &end);
    // The extended format fills 10 bytes, while a long double takes up more; the padding has no
    // fixed content and is left out. The message shows the value as a double, where 1e-4940
    // appears as 0.
    EXPECT_EQ(std::memcmp(&v, &c.value, 10), 0) << static_cast<double>(v);
    EXPECT_EQ(static_cast<std::size_t>(end - c.text), c.used);
  }
}

TEST(StrToLongDoubleC, ReadsEveryBitOfTheExtendedFormat) { ExpectNumbersRead(); }

TEST(StrToLongDoubleC, ADecimalCommaLocaleChangesNothing) {
  // Copied into a string, because the pointer setlocale returns may be overwritten by the next
  // call.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  bool set = false;
  // Systems spell the same locale differently. A name that is not known returns null and leaves
  // the locale as it was, so a skip has nothing to restore.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "German_Germany.1252", "de-DE"})
    if (std::setlocale(LC_ALL, name)) {
      set = true;
      break;
    }
  if (!set) GTEST_SKIP() << "no locale with a decimal comma";
  // Makes sure the comma is really in force; otherwise the reading below would prove nothing.
  EXPECT_STREQ(std::localeconv()->decimal_point, ",");
  ExpectNumbersRead();
  // The locale belongs to the whole process and would carry over into later tests.
  std::setlocale(LC_ALL, before.c_str());
}

TEST(LocalTime, GivesBackTheFieldsOfALocalTime) {
  // 2016-04-05 09:05:07 local time, as mktime reads it.
  std::tm in{};
  // Years count from 1900 and months from 0: 116 is 2016 and 3 is April.
  in.tm_year = 116;
  in.tm_mon = 3;
  in.tm_mday = 5;
  in.tm_hour = 9;
  in.tm_min = 5;
  in.tm_sec = 7;
  // A negative value lets mktime find out itself whether summer time applies.
  in.tm_isdst = -1;
  const std::time_t t = std::mktime(&in);
  ASSERT_NE(t, static_cast<std::time_t>(-1));
  const std::tm out = LocalTime(t);
  EXPECT_EQ(out.tm_year, 116);
  EXPECT_EQ(out.tm_mon, 3);
  EXPECT_EQ(out.tm_mday, 5);
  EXPECT_EQ(out.tm_hour, 9);
  EXPECT_EQ(out.tm_min, 5);
  EXPECT_EQ(out.tm_sec, 7);
  // One day later in seconds. At nine in the morning a clock change of an hour could not move the
  // result to another date.
  EXPECT_EQ(LocalTime(t + 86400).tm_mday, 6);
}

TEST(Arguments, AreTheOnesAfterTheProgramsName) {
#ifdef _WIN32
  // Windows reads them from the UTF-16 command line of the process itself; this
  // test program runs with none beyond what its runner gives.
  char name[] = "test_platform";
  char* argv[] = {name, nullptr};
  // rfind with position 0 matches at the start alone, so it serves as a prefix test.
  for (const std::string& a : Arguments(1, argv)) EXPECT_EQ(a.rfind("--gtest", 0), 0u) << a;
#else
  char name[] = "fundolo-cli", a[] = "recalc", b[] = "再計算/山田邸.nuk";
  char* argv[] = {name, a, b, nullptr};
  EXPECT_EQ(Arguments(3, argv), (std::vector<std::string>{"recalc", "再計算/山田邸.nuk"}));
  // With a count of 0 there is not even a program name to leave out; the result must be empty, not
  // a count of -1.
  EXPECT_TRUE(Arguments(0, argv).empty());
#endif
}

#ifdef _WIN32
TEST(DocumentsFolder, IsAnExistingAbsoluteFolder) {
  const fs::path documents = DocumentsFolder();
  ASSERT_FALSE(documents.empty());
  EXPECT_TRUE(documents.is_absolute()) << documents;
  EXPECT_TRUE(fs::is_directory(documents)) << documents;
}
#endif

}  // namespace
}  // namespace fundolo::platform
