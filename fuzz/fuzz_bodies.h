#pragma once
// The bodies of the fuzz targets: each takes one input as it would reach the
// program (a typed text, a line of a group, the bytes of a file), runs it through
// the code that reads it, and checks what must hold for every input. An input the
// program refuses with its message is fine; a violated property raises Finding.
// libFuzzer drives the bodies (fuzz/entry.cpp), and the tests run every kept input
// through them again (tests/hardening).
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fundolo::fuzz {

// A property that failed: a fault of the program, not of the input.
class Finding : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Raises a Finding with the text when ok is false.
void Require(bool ok, const std::string& what);

using Body = void (*)(std::string_view input);

struct Target {
  const char* name;  // also the folder of its seeds and kept inputs
  Body body;
};

// ParseNumber against a reading of its grammar, FormatNumber, Store and rounding.
void ParseNumberBody(std::string_view input);
// SplitCommaText: what JoinCommaText writes splits back into the same fields.
void CommaTextBody(std::string_view input);
// DecodeText and SplitLines: valid UTF-8, lines without line ends, stable
// re-encoding.
void TextFileBody(std::string_view input);
// A load file read by a load dialog: "計算", OK, and the written file reads back
// into the same table.
void LoadFileBody(std::string_view input);
// A strip data file opened by the file command and read by ReadStripFile: the
// sheet still works, and what it saves opens again as saved.
void StripFileBody(std::string_view input);
// The same for the mat data file and ReadMatFile.
void MatFileBody(std::string_view input);
// Texts typed into the fields of a worked sheet, items chosen, boxes checked and
// steps run in any order: only the steps' own messages, no infinity or NaN in a
// cell, and the sheet saves a file that opens again as saved.
void SheetFieldsBody(std::string_view input);

// A whole script through the runner of fundolo-cli script, in UTF-8 or (by the
// first byte) code page 932: exit 0 or 2, a reason for 2, only UTF-8 printed.
void ScriptBody(std::string_view input);
// A folder of recovery copies a crashed program left (names and contents from the
// input), scanned and restored at the start: the window goes on working.
void RecoveryBody(std::string_view input);
// The load table beside a data file (NAME.kaj1.txt, NAME.kaj2.txt) read and taken
// off as the calculation document prints it: within the bounds, no infinity.
void CompanionBody(std::string_view input);
// The arguments of the batch commands check, listing, recalc and suggest: a status
// of the documented ones, a reason with every 2.
void ArgumentsBody(std::string_view input);

// The user's settings file of any bytes, read as the window starts: at most as many
// recent files as the menu shows, the menu listing them, one that is gone dropped
// with a message (fuzz/settings_body.cpp; nothing without the window).
void SettingsBody(std::string_view input);

extern const Target kTargets[];
extern const std::size_t kTargetCount;
const Target* FindTarget(std::string_view name);

// A directory of this process for the files the bodies write, made on first use
// and removed when the process ends.
const std::filesystem::path& WorkDirectory();

}  // namespace fundolo::fuzz
