// Files a user may give the program that are not what they should be: data files
// cut short at every line or inside a line, with a line of 100,000 characters,
// with bytes that are no code page 932 or with NUL bytes; load files and text
// files with the same faults; and named pipes, which never end. Each gets its
// message, what the sheet held is kept where the file is refused, and the program
// goes on working: a step still runs afterwards.
#include <fcntl.h>
#include <sys/stat.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "files/file_fixture.h"
#include "files/utf8.h"
#include "listing/text_view.h"
#include "loads/load_dialog.h"

namespace fundolo::test {
namespace {

using fundolo::testing::ReadBytes;
using fundolo::testing::TempDir;
using fundolo::testing::WriteBytes;

const char* const kTitle = "北側 通り1";

// The lines of a file, each with its CR LF.
std::vector<std::string> LinesOf(const std::string& bytes) {
  std::vector<std::string> out;
  for (std::size_t start = 0; start < bytes.size();) {
    std::size_t end = bytes.find("\r\n", start);
    end = end == std::string::npos ? bytes.size() : end + 2;
    out.push_back(bytes.substr(start, end - start));
    start = end;
  }
  return out;
}

std::string Join(const std::vector<std::string>& lines, std::size_t count) {
  std::string out;
  for (std::size_t k = 0; k < count && k < lines.size(); ++k) out += lines[k];
  return out;
}

// A worked sheet saved by the program, as bytes.
std::string SavedStrip(TempDir& dir) {
  Window w;
  w.stripSteps(/*eccentric=*/true, /*stirrups=*/true);
  w.saveAs((dir / "worked.nuk").string());
  EXPECT_TRUE(w.takeBoxes().empty());
  return ReadBytes(dir / "worked.nuk");
}

std::string SavedMat(TempDir& dir) {
  Window w;
  w.matSteps(1);
  w.saveAs((dir / "worked.bek").string());
  EXPECT_TRUE(w.takeBoxes().empty());
  return ReadBytes(dir / "worked.bek");
}

// Step ① of the sheet still runs with the worked inputs and shows its result.
void ExpectStepStillRuns(Window& w, bool strip) {
  w.takeBoxes();
  if (strip) {
    w.click("Panel3");
    w.stripStep1();
    EXPECT_EQ(w.text("Panel10"), "11.11");
  } else {
    w.click("Panel210");
    for (auto [name, text] : {std::pair{"Edit20", "100"}, {"Edit21", "300"}, {"Edit22", "500"},
                              {"Edit23", "20"}, {"Edit25", "15"}, {"Edit26", "30"}})
      w.type(name, text);
    w.click("Button6");
    EXPECT_EQ(w.text("Panel78"), "6.67");
  }
  EXPECT_TRUE(w.takeBoxes().empty());
}

// The box of a file cut after `kept` whole lines: the first line after the cut
// that must hold an integer or a number reads as empty and stops the reading.
std::string CutBox(const std::string& name, std::size_t kept,
                   const std::vector<std::size_t>& integers, const std::vector<std::size_t>& reals) {
  std::size_t firstInteger = 0, firstReal = 0;
  for (std::size_t n : integers)
    if (n > kept && !firstInteger) firstInteger = n;
  for (std::size_t n : reals)
    if (n > kept && !firstReal) firstReal = n;
  const std::string at = "error:'" + name + "' の ";
  if (firstInteger && (!firstReal || firstInteger < firstReal))
    return at + std::to_string(firstInteger) + " 行目: '''' は整数ではありません.";
  if (firstReal) return at + std::to_string(firstReal) + " 行目: '' は浮動小数点数ではありません.";
  return "";
}

std::vector<std::size_t> Range(std::size_t from, std::size_t to) {
  std::vector<std::size_t> out;
  for (std::size_t n = from; n <= to; ++n) out.push_back(n);
  return out;
}

TEST(CutDataFile, StripFileCutAfterEveryLine) {
  TempDir dir;
  const std::vector<std::string> lines = LinesOf(SavedStrip(dir));
  ASSERT_EQ(lines.size(), 100u);
  std::vector<std::size_t> integers{19, 45, 50, 52};
  for (std::size_t n : Range(94, 99)) integers.push_back(n);
  for (std::size_t kept = 0; kept <= lines.size(); ++kept) {
    SCOPED_TRACE("lines kept: " + std::to_string(kept));
    const auto path = dir / "cut.nuk";
    WriteBytes(path, Join(lines, kept));
    Window w;
    w.click("Panel3");
    const auto before = w.everything();
    w.open(path.string());
    const std::string expected = CutBox("cut.nuk", kept, integers, {100});
    const std::vector<std::string> boxes = w.takeBoxes();
    if (expected.empty()) {
      EXPECT_TRUE(boxes.empty());
      EXPECT_EQ(w.fileName(), path.string());
      EXPECT_EQ(w.text("Edit34"), kTitle);
    } else {
      // Nothing of a cut file is kept.
      EXPECT_EQ(boxes, std::vector<std::string>{expected});
      EXPECT_NE(w.fileName(), path.string());
      EXPECT_EQ(Differences(before, w.everything()), "");
    }
    ExpectStepStillRuns(w, true);
  }
}

TEST(CutDataFile, MatFileCutAfterEveryLine) {
  TempDir dir;
  const std::vector<std::string> lines = LinesOf(SavedMat(dir));
  ASSERT_EQ(lines.size(), 185u);
  std::vector<std::size_t> integers{20, 22, 25, 28, 31, 120, 125, 127};
  for (std::size_t n : Range(169, 177)) integers.push_back(n);
  for (std::size_t kept = 0; kept <= lines.size(); ++kept) {
    SCOPED_TRACE("lines kept: " + std::to_string(kept));
    const auto path = dir / "cut.bek";
    WriteBytes(path, Join(lines, kept));
    Window w;
    w.click("Panel3");
    const auto before = w.everything();
    w.open(path.string());
    const std::string expected = CutBox("cut.bek", kept, integers, Range(178, 183));
    const std::vector<std::string> boxes = w.takeBoxes();
    if (expected.empty()) {
      EXPECT_TRUE(boxes.empty());
      EXPECT_EQ(w.fileName(), path.string());
      EXPECT_TRUE(w.c("Panel2").visible());
      EXPECT_EQ(w.text("Edit41"), "べた基礎 A棟");
    } else {
      // The strip sheet stays shown, as it was.
      EXPECT_EQ(boxes, std::vector<std::string>{expected});
      EXPECT_NE(w.fileName(), path.string());
      EXPECT_EQ(Differences(before, w.everything()), "");
    }
    ExpectStepStillRuns(w, false);
  }
}

// A file cut inside a line (also inside a two-byte character) holds a short last
// line: the reader takes it as it is, or refuses the file as it refuses any
// broken file; either way with one box, and the program goes on.
TEST(CutDataFile, CutInsideEveryLine) {
  TempDir dir;
  for (bool strip : {true, false}) {
    const std::vector<std::string> lines = LinesOf(strip ? SavedStrip(dir) : SavedMat(dir));
    const auto path = dir / (strip ? "inside.nuk" : "inside.bek");
    for (std::size_t k = 0; k < lines.size(); ++k) {
      SCOPED_TRACE((strip ? "strip line " : "mat line ") + std::to_string(k + 1));
      WriteBytes(path, Join(lines, k) + lines[k].substr(0, 1));
      Window w;
      w.click(strip ? "Panel3" : "Panel210");
      w.open(path.string());
      const std::vector<std::string> boxes = w.takeBoxes();
      EXPECT_LE(boxes.size(), 1u);
      for (const std::string& b : boxes) EXPECT_EQ(b.rfind("error:", 0), 0u) << b;
      ExpectStepStillRuns(w, strip);
    }
  }
}

// Files that are plainly no data file of the sheet are refused before anything
// of the sheet changes, with a message naming the file and why.
struct Broken {
  const char* name;
  bool strip;
  // The bytes from the lines of a saved file.
  std::function<std::string(std::vector<std::string>)> make;
  const char* why;  // what the message says about the file
};

std::string LongLine() { return std::string(100000, '9') + "\r\n"; }

const Broken kBroken[] = {
    {"long-line.nuk", true,
     [](std::vector<std::string> l) { return (l[59] = LongLine(), Join(l, l.size())); },
     "60 行目が長すぎます"},
    {"long-title.bek", false,
     [](std::vector<std::string> l) { return (l[0] = LongLine(), Join(l, l.size())); },
     "1 行目が長すぎます"},
    {"not-cp932.nuk", true,
     [](std::vector<std::string> l) { return (l[0] = "\x81\x20\xff\r\n", Join(l, l.size())); },
     "1 行目にシフトJIS (コードページ 932) として読めない文字があります"},
    {"not-cp932.bek", false,
     [](std::vector<std::string> l) { return (l[120] = "\x80\x85\r\n", Join(l, l.size())); },
     "121 行目にシフトJIS (コードページ 932) として読めない文字があります"},
    {"binary.nuk", true,
     [](std::vector<std::string> l) { return (l[4] = std::string("2\0004\r\n", 5), Join(l, l.size())); },
     "バイナリデータを含んでいます"},
    {"binary.bek", false,
     [](std::vector<std::string> l) { return Join(l, l.size()) + std::string(1, '\0'); },
     "バイナリデータを含んでいます"},
};

TEST(BrokenDataFile, IsRefusedAndTheSheetKeepsWhatItHeld) {
  TempDir dir;
  const std::vector<std::string> strip = LinesOf(SavedStrip(dir)), mat = LinesOf(SavedMat(dir));
  for (const Broken& b : kBroken) {
    SCOPED_TRACE(b.name);
    const auto path = dir / b.name;
    WriteBytes(path, b.make(b.strip ? strip : mat));
    Window w;
    if (b.strip)
      w.stripSteps(false, false);
    else
      w.matSteps(0);
    w.takeBoxes();
    const std::string before = w.fileName();
    const auto snapshot = w.snapshot();
    w.open(path.string());
    const std::vector<std::string> boxes = w.takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(std::string("'") + b.name + "' はデータファイルではありません"),
              std::string::npos)
        << boxes[0];
    EXPECT_NE(boxes[0].find(b.why), std::string::npos) << boxes[0];
    EXPECT_EQ(Differences(snapshot, w.snapshot()), "");
    EXPECT_EQ(w.fileName(), before);
    ExpectStepStillRuns(w, b.strip);
  }
}

// Lines after the last one a reader takes are not read at all, however long.
TEST(BrokenDataFile, AHugeLineAfterTheLastReadLineIsIgnored) {
  TempDir dir;
  const auto path = dir / "extra.nuk";
  WriteBytes(path, SavedStrip(dir) + LongLine() + "\x81\r\n");
  Window w;
  w.click("Panel3");
  w.open(path.string());
  EXPECT_TRUE(w.takeBoxes().empty());
  EXPECT_EQ(w.text("Edit34"), kTitle);
  EXPECT_EQ(w.fileName(), path.string());
}

// ---- Load files ----

// A window started in a directory that holds the load file.
class StartedIn {
 public:
  explicit StartedIn(const std::filesystem::path& dir) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
    window = std::make_unique<Window>();
  }
  ~StartedIn() {
    window.reset();
    std::filesystem::current_path(previous_);
  }
  std::unique_ptr<Window> window;

 private:
  std::filesystem::path previous_;
};

bool ValidUtf8(const std::string& s) {
  std::size_t invalid = 0;
  SanitizeUtf8(s, &invalid);
  return invalid == 0;
}

struct BadLoadFile {
  const char* what;
  std::string bytes;
  std::string totalBox;  // the box of "計算", empty for none
  std::string total;     // the total shown afterwards
};

TEST(BadLoadFile, IsReadComputedAndSavedWithoutLoss) {
  const std::vector<BadLoadFile> cases{
      {"a comma inside a number", "1F,\"1,5\",10\r\n", "error:'1,5' は浮動小数点数ではありません.", ""},
      {"full-width digits", Utf8ToCp932("1F,１２,10\r\n"),
       "error:'１２' は浮動小数点数ではありません.", ""},
      {"a number beyond any range", "1F,1e400,10\r\n", "error:浮動小数点数のオーバーフロー.", ""},
      {"bytes that are no code page 932", "1F\x81\x20,2.5,10\r\n\xff,1,1\r\n", "", "26"},
      {"NUL bytes", std::string("1F\0,2.5,10\r\n", 12), "", "25"},
      {"a line of 100,000 characters", std::string(100000, 'x') + ",2,3\r\n", "", "6"},
      {"an odd UTF-16 file", std::string("\xff\xfe" "1\0,\0" "2\0,\0" "3\0\r\0\n\0" "x", 17), "",
       "6"},
  };
  for (const BadLoadFile& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    WriteBytes(dir / "kaj1.txt", c.bytes);
    StartedIn started(dir.path());
    Window& w = *started.window;
    EXPECT_TRUE(w.takeBoxes().empty()) << "a readable load file is reported at start";
    LoadDialog& d = w.form->loadDialog1;
    for (int r = 1; r < d.table.rowCount(); ++r)
      for (const std::string& cell : d.table.row(r)) EXPECT_TRUE(ValidUtf8(cell));
    w.click("Panel3");
    w.form->ComputeLoadTotal(d);
    const std::vector<std::string> boxes = w.takeBoxes();
    EXPECT_EQ(boxes, c.totalBox.empty() ? std::vector<std::string>{}
                                        : std::vector<std::string>{c.totalBox});
    EXPECT_EQ(d.table.total(), c.total);
    // OK keeps the rows as read, whatever they hold, and the next start reads them.
    const std::vector<std::string> lines = d.table.lines();
    w.form->AcceptLoads(d);
    EXPECT_TRUE(w.takeBoxes().empty());
    EXPECT_EQ(w.text("Edit1"), c.total);
    LoadDialog again(LoadKind::Strip);
    EXPECT_FALSE(again.FormCreate(dir.path()));
    EXPECT_EQ(again.table.lines(), lines);
    ExpectStepStillRuns(w, true);
  }
}

// ---- Text files ----

TEST(BadTextFile, OpensIntoTheViewWithEveryLine) {
  struct Case {
    const char* what;
    std::string bytes;
    std::size_t lines;
  };
  const std::vector<Case> cases{
      {"bytes that are no code page 932", "a\x81\x20" "b\r\n\xff\xfd\r\n", 2},
      {"NUL bytes", std::string("a\0b\r\nc\0\r\n", 9), 2},
      {"a line of 100,000 characters", std::string(100000, 'x') + "\r\ny", 2},
      {"an odd UTF-16 file", std::string("\xfe\xff\x00" "a\x00\n\xd8", 7), 2},
      {"a broken UTF-8 file", "\xef\xbb\xbf\xe5\xb8\r\n\xc0\xaf\n", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    WriteBytes(dir / "bad.txt", c.bytes);
    Window w;
    w.click("Panel3");
    w.desk.answers.push_back((dir / "bad.txt").string());
    w.form->runAction("THAction");
    EXPECT_TRUE(w.takeBoxes().empty());
    const std::vector<std::string> lines = MemoLines(w.c("Memo1"));
    EXPECT_EQ(lines.size(), c.lines);
    for (const std::string& l : lines) EXPECT_TRUE(ValidUtf8(l));
    EXPECT_EQ(w.text("Button14"), "←txt");
    ExpectStepStillRuns(w, true);
  }
}

// ---- Named pipes (POSIX: Windows keeps its pipes out of the file system) ----
#ifndef _WIN32

// Runs `read` with a named pipe in place of a file. A reader that waits for a
// writer would wait for ever; after a few seconds the test opens the pipe for
// writing and closes it, which ends the read, and reports that it had hung.
void ExpectNoWaitOnAPipe(const std::filesystem::path& pipe, const std::function<void()>& read) {
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  auto done = std::async(std::launch::async, read);
  if (done.wait_for(std::chrono::seconds(3)) == std::future_status::timeout) {
    ADD_FAILURE() << "reading " << pipe << " waits for a writer that never comes";
    while (done.wait_for(std::chrono::milliseconds(100)) == std::future_status::timeout) {
      const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
    }
  }
  done.get();
}

TEST(NamedPipe, OpenRefusesItAsADataFile) {
  TempDir dir;
  Window w;
  w.stripSteps(false, false);
  w.takeBoxes();
  const auto snapshot = w.snapshot();
  ExpectNoWaitOnAPipe(dir / "pipe.nuk", [&] { w.open((dir / "pipe.nuk").string()); });
  const std::vector<std::string> boxes = w.takeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("'pipe.nuk' はデータファイルではありません"), std::string::npos);
  EXPECT_EQ(Differences(snapshot, w.snapshot()), "");
}

TEST(NamedPipe, OpenTextDoesNotWaitForIt) {
  TempDir dir;
  Window w;
  w.click("Panel3");
  ExpectNoWaitOnAPipe(dir / "pipe.txt", [&] {
    w.desk.answers.push_back((dir / "pipe.txt").string());
    w.form->runAction("THAction");
  });
  ExpectStepStillRuns(w, true);
}

TEST(NamedPipe, ALoadFileThatIsOneDoesNotHoldUpTheStart) {
  TempDir dir;
  ExpectNoWaitOnAPipe(dir / "kaj1.txt", [&] {
    LoadDialog d(LoadKind::Strip);
    d.FormCreate(dir.path());
  });
}
#endif

}  // namespace
}  // namespace fundolo::test
