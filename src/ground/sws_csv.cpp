/*
 * Reads a survey from text, a file or typed cells, and writes it back as CSV. File bytes are first
 * brought to UTF-8, then split into lines and fields; a header or the first data row settles the
 * columns, and the rows are gathered into points by name. Line numbers are kept beside the rows so
 * that the checks of SwsPointFault can name the line at fault. A failed read returns an error and
 * an empty survey, never part of one. The companion functions apply the same reader and writer to
 * a file placed beside a data file.
 */
#include "ground/sws_csv.h"

#include <algorithm>
#include <optional>

#include "files/comma_text.h"
#include "files/cp932.h"
#include "files/text_file.h"
#include "files/utf8.h"
#include "sheet/numbers.h"

namespace fundolo {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Carriage returns count as blanks too, so one left at a line's end does not become part of its
// last field.
std::string Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return std::string(s);
}

// RFC 4180 fields split by `sep`; a quoted field may hold the separator, a doubled
// quote stands for one. Blanks around a field are dropped.
std::vector<std::string> SplitFields(std::string_view line, char sep) {
  // `1, "a,b" ,2` gives 1 then a,b then 2. Lines are split before this runs, so a quoted field
  // cannot span lines; a quote left open takes in the rest of its line.
  std::vector<std::string> fields;
  std::string cur;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c != '"')
        cur += c;
      else if (i + 1 < line.size() && line[i + 1] == '"')
        cur += '"', ++i;
      else
        quoted = false;
    } else if (c == '"' && Trim(cur).empty()) {
      // A quote opens a field only when nothing but blanks precede it, and those blanks are
      // dropped here. Further along, as in 3", it is an ordinary character.
      cur.clear();
      quoted = true;
    } else if (c == sep) {
      fields.push_back(Trim(cur));
      cur.clear();
    } else {
      cur += c;
    }
  }
  fields.push_back(Trim(cur));
  return fields;
}

// Column indexes from 0, with -1 for a column that is absent. The defaults describe a row without
// a point column.
struct Layout {
  int point = -1, depth = 0, wsw = 1, na = 2, feel = 3;
};

// Only ASCII letters change; the bytes of Japanese characters in UTF-8 lie outside A to Z and stay
// whole.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

bool Has(const std::string& s, std::string_view part) { return s.find(part) != std::string::npos; }

// The columns a header row names, when it names depth, Wsw and Na.
std::optional<Layout> HeaderLayout(const std::vector<std::string>& fields) {
  // All start as absent, not at the defaults, so that the check at the end sees which columns were
  // really named.
  Layout l{-1, -1, -1, -1, -1};
  for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
    const std::string f = Lower(fields[static_cast<std::size_t>(i)]);
    int* slot = nullptr;
    // Tested before the other names: a heading such as 1mあたりの半回転数 also contains 半回転 and would
    // otherwise be taken for Na.
    if (Has(f, "nsw") || Has(f, "1m") || Has(f, "換算"))
      continue;  // Nsw and N values: computed here again
    if (Has(f, "地点") || Has(f, "測点") || Has(f, "調査点") || Has(f, "point"))
      slot = &l.point;
    else if (Has(f, "深さ") || Has(f, "深度") || Has(f, "depth"))
      slot = &l.depth;
    else if (Has(f, "荷重") || Has(f, "wsw") || Has(f, "load"))
      slot = &l.wsw;
    else if (Has(f, "半回転") || f == "na" || Has(f, "回転数"))
      slot = &l.na;
    else if (Has(f, "状況") || Has(f, "感触") || Has(f, "音") || Has(f, "feel") || Has(f, "sound"))
      slot = &l.feel;
    // When two headings fit the same column, the leftmost wins.
    if (slot && *slot < 0) *slot = i;
  }
  if (l.depth < 0 || l.wsw < 0 || l.na < 0) return std::nullopt;
  return l;
}

bool NumberAt(const std::vector<std::string>& f, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < f.size() &&
         IsNumber(f[static_cast<std::size_t>(i)]);
}

// In "1,0.25,1.00,0" the second to fourth fields are numbers, so the first is the point, even
// though it looks like a number too. In "0.25,1.00,0,自沈" the fourth is not, so depth comes first.
Layout InferLayout(const std::vector<std::string>& f) {
  if (NumberAt(f, 3) && NumberAt(f, 1) && NumberAt(f, 2)) return Layout{0, 1, 2, 3, 4};
  return Layout{};
}

// A row may be shorter than the layout: a missing field reads as empty, which ReadRow reports for
// a number and accepts for the feel text. The static string keeps the returned reference valid.
const std::string& FieldAt(const std::vector<std::string>& f, int i) {
  static const std::string kEmpty;
  return i >= 0 && static_cast<std::size_t>(i) < f.size() ? f[static_cast<std::size_t>(i)] : kEmpty;
}

bool AllEmpty(const std::vector<std::string>& f) {
  return std::all_of(f.begin(), f.end(), [](const std::string& s) { return s.empty(); });
}

// The numbers and the feel text of a row; false with the error, naming the row by `at`.
bool ReadRow(const std::vector<std::string>& f, const Layout& l, const std::string& at, SwsRow& row,
             std::string& error) {
  const auto number = [&](int col, const char* what, double& into) {
    const std::string& text = FieldAt(f, col);
    if (text.empty()) {
      error = at + what + " がありません";
      return false;
    }
    if (!IsNumber(text)) {
      error = at + what + " \"" + text + "\" が数値ではありません";
      return false;
    }
    into = static_cast<double>(ParseNumber(text));
    return true;
  };
  // Evaluation stops at the first failure, so the error names that column and is not overwritten
  // by a later one.
  if (!number(l.depth, "深さ", row.depth) || !number(l.wsw, "荷重 Wsw", row.wsw) ||
      !number(l.na, "半回転数 Na", row.na))
    return false;
  row.feel = FieldAt(f, l.feel);
  return true;
}

// The faults of the points, each naming the line of its rows.
std::string FaultOf(const SwsSurvey& survey, const std::vector<std::vector<std::size_t>>& lines) {
  // `lines` runs parallel to `survey`: one list per point, one number per row.
  for (std::size_t p = 0; p < survey.size(); ++p)
    if (std::string fault = SwsPointFault(survey[p], lines[p]); !fault.empty())
      return fault + " (地点 " + survey[p].name + ")";
  return {};
}

}  // namespace

SwsRead ParseSwsCells(const std::vector<std::vector<std::string>>& cells, const std::string& name) {
  SwsRead out;
  SwsPoint point{name, {}};
  std::vector<std::size_t> lines;
  for (std::size_t n = 0; n < cells.size(); ++n) {
    std::vector<std::string> f;
    for (const std::string& c : cells[n]) f.push_back(Trim(c));
    if (AllEmpty(f)) continue;
    SwsRow row;
    // The number counts empty rows as well, so it matches the row's place in the table as typed.
    if (!ReadRow(f, Layout{}, std::to_string(n + 1) + " 行目: ", row, out.error)) {
      out.error += " (地点 " + name + ")";
      return out;
    }
    point.rows.push_back(row);
    lines.push_back(n + 1);
  }
  // The point is added even without rows, so an empty table ends in the fault SwsPointFault gives
  // for that.
  out.survey.push_back(point);
  out.error = FaultOf(out.survey, {lines});
  if (!out.ok()) out.survey.clear();
  return out;
}

std::string SwsBytesToUtf8(std::string_view bytes) {
  if (bytes.substr(0, kBom.size()) == kBom) return std::string(bytes.substr(kBom.size()));
  std::size_t invalid = 0;
  // Only the count of invalid sequences is wanted here. A single one is enough to have the whole
  // text decoded as code page 932.
  SanitizeUtf8(bytes, &invalid);
  if (invalid == 0) return std::string(bytes);
  return Cp932ToUtf8(bytes);
}

SwsRead ParseSwsText(std::string_view utf8, const std::string& pointName) {
  SwsRead out;
  const std::vector<std::string> lines = SplitLines(utf8);
  // One tab anywhere makes tabs the separator of the whole text; commas are then plain characters.
  const char sep = utf8.find('\t') != std::string_view::npos ? '\t' : ',';
  std::optional<Layout> layout;
  bool started = false;
  std::vector<std::vector<std::size_t>> lineNumbers;
  std::string lastPoint = pointName;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::vector<std::string> f = SplitFields(lines[n], sep);
    if (AllEmpty(f)) continue;
    const std::string at = std::to_string(n + 1) + " 行目: ";
    if (!started) {
      // Looked for only ahead of the data, where SwsCsvText writes it. `f[0]` exists because
      // SplitFields returns at least one field even for an empty line.
      if (f[0].rfind("設計GL", 0) == 0 && f.size() > 1 && IsNumber(f[1])) {
        out.groundLevel = static_cast<double>(ParseNumber(f[1]));
        continue;
      }
      if (auto h = HeaderLayout(f)) {
        layout = h;
        continue;
      }
      // The header's columns take precedence; guessing from the values is left for texts without
      // one.
      const Layout l = layout ? *layout : InferLayout(f);
      // A title or header row has no number for a depth; a row with one is data,
      // read (and reported) as such.
      if (!NumberAt(f, l.depth)) continue;
      // From here the columns are fixed, and a later row that cannot be read is an error instead
      // of being skipped as a title.
      layout = l;
      started = true;
    }
    const Layout& l = *layout;
    SwsRow row;
    if (!ReadRow(f, l, at, row, out.error)) {
      out.survey.clear();
      return out;
    }
    std::string point = l.point >= 0 ? FieldAt(f, l.point) : pointName;
    // Ahead of the first named point this falls back to `pointName`, so the error below arises
    // only when that is empty too.
    if (point.empty()) point = lastPoint;  // a point written on its first row only
    if (point.empty()) {
      out.error = at + "地点がありません";
      out.survey.clear();
      return out;
    }
    lastPoint = point;
    // Rows join their point by name even when rows of other points stand between them; points keep
    // the order of their first appearance.
    auto it = std::find_if(out.survey.begin(), out.survey.end(),
                           [&](const SwsPoint& p) { return p.name == point; });
    if (it == out.survey.end()) {
      out.survey.push_back({point, {}});
      lineNumbers.emplace_back();
      // Adding the point may have moved the vector's storage, so the iterator is taken anew.
      // `lineNumbers` grows in the same step to keep both lists aligned.
      it = out.survey.end() - 1;
    }
    it->rows.push_back(row);
    lineNumbers[static_cast<std::size_t>(it - out.survey.begin())].push_back(n + 1);
  }
  if (out.survey.empty()) {
    out.error = "深さ・荷重・半回転数の行がありません";
    return out;
  }
  out.error = FaultOf(out.survey, lineNumbers);
  if (!out.ok()) out.survey.clear();
  return out;
}

SwsRead ReadSwsFile(const std::filesystem::path& file) {
  std::string bytes;
  if (const std::error_code e = ReadFileBytes(file, bytes)) {
    SwsRead r;
    r.error = OpenErrorText(file, e);
    return r;
  }
  SwsRead r = ParseSwsText(SwsBytesToUtf8(bytes), PathToUtf8(file.stem()));
  if (!r.ok()) r.error = PathToUtf8(file) + ": " + r.error;
  return r;
}

std::string SwsCsvText(const SwsSurvey& survey, double groundLevel) {
  std::string out;
  if (groundLevel != 0) out = "設計GL(m)," + FormatNumber(groundLevel) + "\r\n";
  // These headings are ones HeaderLayout recognises, so the written text reads back with its
  // columns in place. Changing one means checking it against the names there.
  out += "地点,深さ(m),荷重Wsw(kN),半回転数Na,貫入状況\r\n";
  for (const SwsPoint& p : survey)
    for (const SwsRow& r : p.rows)
      out += QuoteCommaField(p.name) + "," + FormatNumber(r.depth) + "," + FormatSwsLoad(r.wsw) +
             "," + FormatNumber(r.na) + "," + (r.feel.empty() ? "" : QuoteCommaField(r.feel)) +
             "\r\n";
  return out;
}

std::string GroundSurvey::mark() const {
  // Without this case an untouched survey would yield the header row, differ from the empty
  // `saved` and count as modified.
  return points.empty() && groundLevel == 0 ? std::string() : SwsCsvText(points, groundLevel);
}

std::string SwsCompanionBytes(const GroundSurvey& ground) {
  return std::string(kBom) + SwsCsvText(ground.points, ground.groundLevel);
}

std::filesystem::path SwsCompanionPath(const std::filesystem::path& dataFile) {
  std::filesystem::path p = dataFile;
  // Only the last extension is replaced: house.nuk becomes house.sws.csv.
  p.replace_extension(".sws.csv");
  return p;
}

std::error_code WriteSwsCompanion(const std::filesystem::path& dataFile,
                                  const GroundSurvey& ground) {
  if (ground.empty()) return {};
  return WriteFileAtomically(SwsCompanionPath(dataFile), SwsCompanionBytes(ground));
}

SwsRead ReadSwsCompanion(const std::filesystem::path& dataFile) {
  const auto file = SwsCompanionPath(dataFile);
  std::error_code e;
  // The error_code form keeps exists() from throwing. The empty result counts as read, since
  // having no companion is an ordinary case.
  if (!std::filesystem::exists(file, e)) return {};
  return ReadSwsFile(file);
}

}  // namespace fundolo
