#pragma once
// The survey as text: CSV files as survey companies export them, rows pasted from
// a spreadsheet, and NAME.sws.csv, the survey kept beside a data file.
//
// Reading: UTF-8 (with or without a byte-order mark) or code page 932, whichever
// the bytes are; fields split by tabs when the text holds one, else by commas
// (RFC 4180 quotes). The columns are depth (m), Wsw (kN), Na and optionally the
// 貫入状況 text, with or without a point column before them. A header row naming
// the columns (深さ, 荷重 or Wsw, 半回転数 or Na, 貫入状況, 地点 or 測点) places
// them in any order, other columns (Nsw, 1mあたり …) are passed over; without one, a
// first row with numbers in its second to fourth fields has the point first. Rows
// before the first one with a number for its depth are titles and headers and are
// skipped; empty rows are skipped anywhere; any other row that cannot be read is an
// error naming its line, and nothing is read.
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "ground/sws.h"

namespace fundolo {

// A survey with the design ground level it was evaluated for: the height of the
// design ground level above the survey's ground (m), written as a first row
// "設計GL(m),0.3" when it is not 0.
struct GroundSurvey {
  SwsSurvey points;
  double groundLevel = 0;
  // Why the companion a data file was opened with could not be read; it is then
  // left as it is until a survey is saved over it.
  std::string readError;
  // The survey as its sheet was last opened, saved or made new (mark()), so that
  // an edited survey counts as an unsaved change of its sheet.
  std::string saved;
  bool empty() const { return points.empty(); }
  // The survey as text; empty for none, as a program starts.
  std::string mark() const;
  bool modified() const { return mark() != saved; }
};

struct SwsRead {
  SwsSurvey survey;
  double groundLevel = 0;  // from a "設計GL(m)" row of a companion
  std::string error;       // "3 行目: 荷重 "x" が数値ではありません"; empty when read
  bool ok() const { return error.empty(); }
};

// The rows of a text. Without a point column every row belongs to `pointName`.
SwsRead ParseSwsText(std::string_view utf8, const std::string& pointName);

// The rows of a table as typed: depth, Wsw, Na and the feel text per row, empty
// rows passed over; a fault names the row from 1.
SwsRead ParseSwsCells(const std::vector<std::vector<std::string>>& cells, const std::string& name);

// The bytes of a file in UTF-8: decoded from code page 932 unless they are UTF-8.
std::string SwsBytesToUtf8(std::string_view bytes);

// A file: its point, when it has no point column, is named after the file's stem.
// The error names the file: "FILE: 3 行目: …" or the reason it could not be read.
SwsRead ReadSwsFile(const std::filesystem::path& file);

// The text of NAME.sws.csv: a header row, then one row per test row with its
// point, CR LF, without the byte-order mark (SwsCompanionBytes adds it).
std::string SwsCsvText(const SwsSurvey& survey, double groundLevel = 0);
std::string SwsCompanionBytes(const GroundSurvey& ground);

// NAME.sws.csv beside NAME.nuk / NAME.bek.
std::filesystem::path SwsCompanionPath(const std::filesystem::path& dataFile);

// Writes the companion atomically; an empty survey writes nothing.
std::error_code WriteSwsCompanion(const std::filesystem::path& dataFile,
                                  const GroundSurvey& ground);

// The companion of a data file: no error and no points when there is none.
SwsRead ReadSwsCompanion(const std::filesystem::path& dataFile);

}  // namespace fundolo
