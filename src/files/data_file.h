#pragma once
// What the strip and the mat data files share: the kinds of value a line holds,
// the line tables' rows, the rules of reading a line back, and getting the lines
// of a file in and out (code page 932, CR LF, replaced atomically).
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/failure.h"
#include "sheet/model.h"

namespace fundolo {

enum class LineKind {
  Text,     // the control's text, the whole line
  Check,    // "True" or "False"
  Index,    // the selected item of a selector, -1 for none
  Colour,   // the font colour of a verdict cell
  Real,     // a remembered value, in FormatFileReal form
  Pair,     // two texts joined by a comma; the second is a selector's text
  Row,      // several texts joined by commas
  Torsion,  // strip line 90: Panel66, the eccentric flag, the torsion captions
};

// The layout a reader re-derives once the lines it depends on have been read.
enum class AfterLine {
  Nothing,
  FootingCover,  // strip ②: the lever-arm line follows Edit7
  BeamCover,     // strip ③: the lever-arm lines follow Edit14 and Edit16
  SlabCover,     // mat ②: the lever-arm line follows Edit24 and Edit27
  MatBeamCover,  // mat ③: the lever-arm parts follow Edit37 and Edit38
  SupportPanel,  // mat ②: the formula panel of the support condition
};

struct FileLine {
  // A control; for a group the controls in field order, separated by blanks; for a
  // Real line the remembered value.
  const char* names;
  LineKind kind;
  AfterLine then = AfterLine::Nothing;
};

// The controls of a group line.
std::vector<std::string> GroupNames(const FileLine& line);

// Which reader a file goes to.
enum class DataKind { Strip, Mat };

// ---- Writing ----

// A control's text as a line can hold it: line ends, code 26 (the end of a text
// file for the reader) and code 0 would break the file, so they become blanks.
std::string LineSafe(std::string_view text);
// One field of a group line, quoted where the comma text would otherwise split it.
std::string GroupField(std::string_view text);
// The line of a Text, Check, Index, Colour, Real, Pair or Row row.
std::string WriteLine(const Model& m, const FileLine& line);

// A save refused before anything was written: a read-only file, another user's,
// a text code page 932 cannot hold, a line Open would not read back. The window
// offers Save As for it.
class SaveRefused : public StepFailure {
 public:
  using StepFailure::StepFailure;
};

// Writes lines, each followed by CR LF, in code page 932, replacing the file
// atomically (at the end of a symbolic link chain); fails with a message that
// names the file and says that a previous file is untouched. With the file's line
// table, a field whose text code page 932 cannot hold or that is too long to be
// read back is refused first (SaveRefused), the field named; so is a file the user
// may not replace.
void WriteDataFile(const std::filesystem::path& path, const std::vector<std::string>& lines,
                   const FileLine* table = nullptr);

// ---- Reading ----

// Hands out the lines in order; once they are used up every further line is empty.
class LineCursor {
 public:
  explicit LineCursor(const std::vector<std::string>& lines) : lines_(lines) {}
  const std::string& next();
  std::size_t number() const { return next_; }  // the line last taken, from 1

 private:
  const std::vector<std::string>& lines_;
  std::size_t next_ = 0;
  std::string empty_;
};

// An integer line: leading blanks, an optional sign, decimal digits, nothing after;
// anything else fails with "''%s'' は整数ではありません".
int ReadInteger(const std::string& line);
// A selector takes a stored index as a fresh window takes it: an item of the list
// is selected; -1 leaves none with the design text; an index off the list leaves
// none and no text.
void SelectIndex(Control& selector, int index);
// Reads a Text, Check, Index, Colour, Real, Pair or Row line into the model.
void ReadLine(Model& m, const FileLine& line, const std::string& text);
// Field k of a split group, or the failure of a list index out of range.
const std::string& FieldAt(const std::vector<std::string>& fields, std::size_t k);

// A reader's failure at line `line` (from 1) of the file called name: the same
// failure, its text led by "'NAME' の N 行目: ".
[[noreturn]] void FailAtLine(const std::string& name, std::size_t line, const StepFailure& why);

// A text as a failure message quotes it: very long texts are cut short.
std::string Quoted(std::string_view text);

// The first lines of a data file, decoded, with the number of lines it has.
struct DataLines {
  std::vector<std::string> lines;
  std::size_t count = 0;
};

// Takes a file apart into its lines as the readers see them: code 26 ends the file,
// LF ends a line, a CR is dropped. A file with a NUL byte anywhere is binary data;
// the first `checked` lines must be valid code page 932 and not absurdly long; a
// file that fails these fails with a message naming it. Lines after `kept` are
// only counted.
DataLines SplitDataFile(std::string_view bytes, std::size_t checked, std::size_t kept,
                        const std::string& name);
// Reads a file with SplitDataFile; a file that cannot be read fails with a message.
DataLines ReadDataFile(const std::filesystem::path& path, std::size_t checked);

// The kind Open gives a file by its name: ".nuk" in any letter case is a strip
// file, anything else a mat file.
DataKind KindByName(const std::string& path);
// True only for files that are plainly of that kind by their content (the line
// count and the lines that hold flags and numbers); used to refuse a file of the
// other kind before it garbles a sheet.
bool LooksLikeStripFile(const DataLines& f);
bool LooksLikeMatFile(const DataLines& f);

inline constexpr std::size_t kStripLineCount = 100;
inline constexpr std::size_t kMatLineCount = 185;
// Real data files are a few kilobytes; these limits only keep foreign files out.
inline constexpr std::size_t kMaxDataFileBytes = 4u << 20;
inline constexpr std::size_t kMaxDataLineBytes = 64u << 10;

}  // namespace fundolo
