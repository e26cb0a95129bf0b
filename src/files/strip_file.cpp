#include "files/strip_file.h"

#include <array>
#include <optional>

#include "files/comma_text.h"
#include "mat/mat_names.h"
#include "sheet/numbers.h"
#include "strip/strip_controls.h"
#include "strip/strip_forms.h"
#include "strip/strip_names.h"
#include "strip/strip_sheet.h"

namespace fundolo {

namespace {
using K = LineKind;
using A = AfterLine;
}  // namespace

// Line by line; the comment is the line number and what the sheet shows there.
const FileLine kStripFile[] = {
    {"Edit34", K::Text},                  // 1 title
    {"Edit2", K::Text},                   // 2 ① L
    {"Edit3", K::Text},                   // 3 ① B
    {"Edit6", K::Text},                   // 4 ① d
    {"Edit5", K::Text},                   // 5 ① Df
    {"Edit1", K::Text},                   // 6 ① W
    {"Edit4", K::Text},                   // 7 ① fe
    {"Edit15", K::Text},                  // 8 ① b
    {"Edit7", K::Text, A::FootingCover},  // 9 ① s
    {"Panel7", K::Text},                  // 10 ① W
    {"Panel8", K::Text},                  // 11 ① L
    {"Panel9", K::Text},                  // 12 ① B
    {"Panel10", K::Text},                 // 13 ① σe
    {"Panel11", K::Text},                 // 14 ① fe
    {"Panel12", K::Text},                 // 15 ① Df
    {"Panel13", K::Text},                 // 16 ① fe'
    {"Panel14", K::Text},                 // 17 ① relation
    {"Panel15", K::Text},                 // 18 ① verdict
    {"ComboBox1", K::Index},              // 19 ② footing bar
    {"Edit8", K::Text},                   // 20 ② @
    {"Panel16", K::Text},                 // 21 ② at per metre
    {"Edit9", K::Text},                   // 22 ② ft
    {"Panel17", K::Text},                 // 23 ② B
    {"Panel18", K::Text},                 // 24 ② b
    {"Panel32", K::Text},                 // 25 ② σe
    {"Panel19", K::Text},                 // 26 ② M
    {"Panel21", K::Text},                 // 27 ② d
    {"Panel31", K::Text},                 // 28 ② s
    {"Panel212", K::Text},                // 29 ② φ
    {"Panel22", K::Text},                 // 30 ② j
    {"Panel23", K::Text},                 // 31 ② at
    {"Panel24", K::Text},                 // 32 ② ft
    {"Panel25", K::Text},                 // 33 ② j
    {"Panel26", K::Text},                 // 34 ② Ma
    {"Panel27", K::Text},                 // 35 ② relation
    {"Panel28", K::Text},                 // 36 ② verdict
    {"Edit10", K::Text},                  // 37 ③ l
    {"Edit11", K::Text},                  // 38 ③ B
    {"Edit12", K::Text},                  // 39 ③ b
    {"Edit13", K::Text},                  // 40 ③ h
    {"Edit14", K::Text},                  // 41 ③ su
    {"Edit16", K::Text, A::BeamCover},    // 42 ③ sd
    {"Edit19", K::Text},                  // 43 ③ fs
    {"CheckBox1", K::Check},              // 44 ③ shear reinforcement with hooks
    {"ComboBox4", K::Index},              // 45 ③ shear reinforcement bar
    {"Edit17", K::Text},                  // 46 ③ @
    {"Panel74", K::Text},                 // 47 ③ pw
    {"Panel200", K::Text},                // 48 ③ relation to 0.002
    {"Panel214", K::Text},                // 49 ③ verdict
    {"ComboBox2", K::Index},              // 50 ③ top main bars
    {"Panel71", K::Text},                 // 51 ③ at top
    {"ComboBox3", K::Index},              // 52 ③ bottom main bars
    {"Panel72", K::Text},                 // 53 ③ at bottom
    {"Edit18 ComboBox13", K::Pair},       // 54 ③ ft, ① Fc
    {"Panel33", K::Text},                 // 55 ③ M中: σe
    {"Panel34", K::Text},                 // 56 B
    {"Panel35", K::Text},                 // 57 l
    {"Panel36", K::Text},                 // 58 M中
    {"Panel45", K::Text},                 // 59 ju: h
    {"Panel46", K::Text},                 // 60 su
    {"Panel228", K::Text},                // 61 φu
    {"Panel47", K::Text},                 // 62 ju
    {"Panel40", K::Text},                 // 63 ③ M端: σe
    {"Panel39", K::Text},                 // 64 B
    {"Panel38", K::Text},                 // 65 l
    {"Panel37", K::Text},                 // 66 M端
    {"Panel50", K::Text},                 // 67 jd: h
    {"Panel49", K::Text},                 // 68 sd
    {"Panel229", K::Text},                // 69 φd
    {"Panel48", K::Text},                 // 70 jd
    {"Panel51", K::Text},                 // 71 ③ Ma中: at
    {"Panel52", K::Text},                 // 72 ft
    {"Panel53", K::Text},                 // 73 j
    {"Panel54", K::Text},                 // 74 Ma中
    {"Panel56", K::Text},                 // 75 relation
    {"Panel55", K::Text},                 // 76 verdict
    {"Panel62", K::Text},                 // 77 ③ Ma端: at
    {"Panel61", K::Text},                 // 78 ft
    {"Panel60", K::Text},                 // 79 j
    {"Panel59", K::Text},                 // 80 Ma端
    {"Panel58", K::Text},                 // 81 relation
    {"Panel57", K::Text},                 // 82 verdict
    {"Panel44", K::Text},                 // 83 ③ Q: σe
    {"Panel43", K::Text},                 // 84 B
    {"Panel42", K::Text},                 // 85 l
    {"Panel41", K::Text},                 // 86 Q
    {"Panel63", K::Text},                 // 87 ③ Qa: b
    {"Panel64", K::Text},                 // 88 j
    {"Panel65", K::Text},                 // 89 αfs
    {"Panel66", K::Torsion},              // 90 0.5ft(pw-0.002), eccentric flag, captions
    {"Panel67 Edit43 Edit45 Edit46 Edit47", K::Row},  // 91 Qa; the four spans
    {"Panel68 Panel232 Panel233 Panel234 Panel235 Panel236 Panel237", K::Row},  // 92
    {"Panel69 Panel238 Panel239 Panel240 Panel242 Panel243 Panel244", K::Row},  // 93
    {"Panel15", K::Colour},   // 94 verdict colours: ①
    {"Panel28", K::Colour},   // 95 ②
    {"Panel214", K::Colour},  // 96 ③ pw
    {"Panel55", K::Colour},   // 97 ③ Ma中
    {"Panel57", K::Colour},   // 98 ③ Ma端
    {"Panel69", K::Colour},   // 99 ③ Qa
    {"StripAlpha", K::Real},  // 100 α of step ③
};
const std::size_t kStripFileLines = sizeof(kStripFile) / sizeof(kStripFile[0]);
static_assert(sizeof(kStripFile) / sizeof(kStripFile[0]) == kStripLineCount);

namespace {

namespace text = strip_text;

// ---- Line 90 ----

bool IsCheckCaption(const std::string& s) {
  return s == text::kTorsionCheckDesign || s == text::kTorsionCheckNeutral ||
         s == text::kTorsionCheckOk || s == text::kTorsionCheckNg;
}
bool IsSumCaption(const std::string& s) {
  return s == text::kTorsionSumDesign || s == text::kTorsionSumOk || s == text::kTorsionSumNg;
}

// The captions of line 90 in the order they are written.
std::vector<std::string> SavedCaptions(const Model& m, bool on) {
  std::vector<std::string> out = {LineSafe(m.text(strip_names::kLeftTorsionLine)),
                                  LineSafe(m.text(strip_names::kTorsionSumLine))};
  if (on) out.push_back(LineSafe(m.text(strip_names::kRightTorsionLine)));
  return out;
}

bool AllOwnCaptions(const std::vector<std::string>& c) {
  return IsCheckCaption(c[0]) && IsSumCaption(c[1]) && (c.size() < 3 || IsCheckCaption(c[2]));
}

// The captions as line 90 carries them. The program's own captions go out as they
// stand: their blanks are what the gap rule of the reader puts back, and that is the
// form every reader of these files knows. A caption of any other text can only have
// come from a hand-made line through the gap rule, and written as it stands it would
// split into other fields next time; then all captions go out quoted, a form the
// reader takes back word for word.
std::string CaptionFields(const std::vector<std::string>& captions) {
  const bool own = AllOwnCaptions(captions);
  std::string out;
  for (const std::string& c : captions) out += "," + (own ? c : QuotedCommaField(c));
  return out;
}

std::string TorsionLine(const Model& m, SaveCommand command) {
  std::string out = GroupField(m.text(strip_names::kShearRebarTerm));
  const bool on = m.controls[strip_names::kEccentric].checked();
  out += on ? ",true" : ",false";
  if (on || command == SaveCommand::Save) out += CaptionFields(SavedCaptions(m, on));
  return out;
}

// The blanks between the fields of a torsion check and of the sum row.
constexpr std::array<int, 9> kTorsionCheckGaps = {10, 10, 1, 1, 10, 10, 1, 1, 1};
constexpr std::array<int, 4> kTorsionSumGaps = {12, 11, 11, 1};

template <std::size_t N>
std::string JoinWithGaps(const std::vector<std::string>& f, std::size_t first,
                         const std::array<int, N>& gaps) {
  std::string out = FieldAt(f, first);
  for (std::size_t k = 0; k < N; ++k) out += std::string(gaps[k], ' ') + FieldAt(f, first + 1 + k);
  return out;
}

// The part of a line 90 before its captions: 0.5ft(pw-0.002) and the switch.
bool IsTorsionHead(const std::string& head, bool on) {
  const std::vector<std::string> f = SplitCommaText(head);
  return f.size() == 2 && f[1] == (on ? "true" : "false");
}

// The captions of a line 90 exactly as this program writes them (all three with
// the switch on, Label84 and Label89 with it off). The gap rule can only rebuild
// captions of 10, 5 and 10 fields; a design or bare caption has other counts and
// would come back garbled, lose its final blank or stop the reading, so a line
// whose captions are all the program's own is taken by its commas instead.
// Captions hold no commas, and the line's head is split as usual.
std::optional<std::vector<std::string>> OwnCaptions(const std::string& line, bool on) {
  const std::size_t count = on ? 3 : 2;
  std::vector<std::string> tail;
  std::size_t end = line.size();
  for (std::size_t k = 0; k < count; ++k) {
    if (end == 0) return std::nullopt;
    const std::size_t comma = line.rfind(',', end - 1);
    if (comma == std::string::npos) return std::nullopt;
    tail.insert(tail.begin(), line.substr(comma + 1, end - comma - 1));
    end = comma;
  }
  if (!IsTorsionHead(line.substr(0, end), on) || !AllOwnCaptions(tail)) return std::nullopt;
  return tail;
}

// The quoted captions this program writes when one of them is not its own: the
// line is taken by its fields only when it is exactly that form.
std::optional<std::vector<std::string>> QuotedCaptions(const std::string& line, bool on) {
  const std::size_t count = on ? 3 : 2;
  const std::vector<std::string> f = SplitCommaText(line);
  if (f.size() != 2 + count) return std::nullopt;
  std::vector<std::string> captions(f.begin() + 2, f.end());
  if (AllOwnCaptions(captions)) return std::nullopt;
  const std::string tail = CaptionFields(captions);
  if (line.size() <= tail.size() || line.compare(line.size() - tail.size(), tail.size(), tail) != 0)
    return std::nullopt;
  if (!IsTorsionHead(line.substr(0, line.size() - tail.size()), on)) return std::nullopt;
  return captions;
}

std::optional<std::vector<std::string>> WrittenCaptions(const std::string& line, bool on) {
  if (auto own = OwnCaptions(line, on)) return own;
  return QuotedCaptions(line, on);
}

void ReadTorsionLine(Model& m, const std::string& line) {
  const std::vector<std::string> f = SplitCommaText(line);
  const std::size_t n = f.size();
  if (n <= 1) {
    m[strip_names::kShearRebarTerm].setText(line);
    return;
  }
  m[strip_names::kShearRebarTerm].setText(f[0]);
  const bool on = f[1] == "true";
  // The switch lays the sheet out for its state when that changes.
  m.setChecked(strip_names::kEccentric, on);
  m.eccentricMode = on ? "1" : "0";
  if (auto written = WrittenCaptions(line, on)) {
    m[strip_names::kLeftTorsionLine].setText((*written)[0]);
    m[strip_names::kTorsionSumLine].setText((*written)[1]);
    if (on) m[strip_names::kRightTorsionLine].setText((*written)[2]);
    return;
  }
  if (n <= 10) {
    m[strip_names::kLeftTorsionLine].setText(text::kTorsionCheckNeutral);
    m[strip_names::kRightTorsionLine].setText(text::kTorsionCheckNeutral);
    m[strip_names::kTorsionSumLine].setText(text::kTorsionSumDesign);
    return;
  }
  if (n >= 13 && n <= 19) {
    m[strip_names::kLeftTorsionLine].setText(JoinWithGaps(f, 2, kTorsionCheckGaps));
    m[strip_names::kTorsionSumLine].setText(JoinWithGaps(f, 12, kTorsionSumGaps));
  } else if (n >= 21) {
    m[strip_names::kLeftTorsionLine].setText(JoinWithGaps(f, 2, kTorsionCheckGaps));
    m[strip_names::kRightTorsionLine].setText(JoinWithGaps(f, 17, kTorsionCheckGaps));
    m[strip_names::kTorsionSumLine].setText(JoinWithGaps(f, 12, kTorsionSumGaps));
  }
  // 11, 12 or 20 fields: the captions keep their texts.
}

// ---- The layout a file decides ----

void FootingCoverForm(Model& m) {
  const bool given = CoverGiven(m.text(strip_names::kCoverS));
  ShowCoverForms(m, {&kFootingLeverArmForm}, given);
  if (!given) m[strip_names::kCoverS].setText("-");
}

void BeamCoverForm(Model& m) {
  const bool given = CoverGiven(m.text(strip_names::kBeamCoverSu)) &&
                     CoverGiven(m.text(strip_names::kBeamCoverSd));
  if (given) {
    m.memory["StripSu"] = Store(ParseNumber(m.text(strip_names::kBeamCoverSu)));
    m.memory["StripSd"] = Store(ParseNumber(m.text(strip_names::kBeamCoverSd)));
  } else {
    m.memory["StripSu"] = 0;
    m.memory["StripSd"] = 0;
  }
  ShowCoverForms(m, {&kBeamLeverArmJuForm, &kBeamLeverArmJdForm}, given);
}

void EccentricLayout(Model& m, StripSheet& sheet) {
  sheet.ApplyLayout();
  if (!sheet.eccentric()) return;
  // Opening a file has always drawn the L-shaped footing two pixels lower than the
  // switch does.
  for (Primitive& p : m.drawings[strip_names::kFootingSketch].items)
    if (p.kind == PrimitiveKind::Polygon || p.kind == PrimitiveKind::Polyline)
      for (Point& pt : p.points) pt.y += 2;
  Repaint(m, strip_names::kFootingSketch);
}

void ShowStripSheet(Model& m) {
  if (m.centerWindow) m.centerWindow();
  m[mat_names::kTextViewButton].setText("txt→");
  m[strip_names::kSheet].setVisible(true);
  m[mat_names::kSheet].setVisible(false);
}

}  // namespace

std::vector<std::string> StripFileLines(const Model& m, SaveCommand command) {
  std::vector<std::string> lines;
  lines.reserve(kStripFileLines);
  for (const FileLine& line : kStripFile)
    lines.push_back(line.kind == LineKind::Torsion ? TorsionLine(m, command) : WriteLine(m, line));
  return lines;
}

void WriteStripFile(const Model& m, const std::filesystem::path& path, SaveCommand command) {
  WriteDataFile(path, StripFileLines(m, command), kStripFile);
}

void ReadStripFile(Model& m, StripSheet& sheet, const std::vector<std::string>& lines,
                   const std::string& name) {
  LineCursor cursor(lines);
  for (const FileLine& line : kStripFile) {
    const std::string& text = cursor.next();
    try {
      if (line.kind == LineKind::Torsion)
        ReadTorsionLine(m, text);
      else
        ReadLine(m, line, text);
      if (line.then == AfterLine::FootingCover) FootingCoverForm(m);
      if (line.then == AfterLine::BeamCover) BeamCoverForm(m);
    } catch (const StepFailure& f) {
      FailAtLine(name, cursor.number(), f);
    }
  }
  EccentricLayout(m, sheet);
  ShowStripSheet(m);
}

}  // namespace fundolo
