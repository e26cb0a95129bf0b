// The strip and the mat data files, as the file command opens them and as the
// readers take their lines.
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_bodies.h"
#include "files/cp932.h"
#include "files/data_file.h"
#include "files/mat_file.h"
#include "files/strip_file.h"
#include "files/utf8.h"
#include "form/file_state.h"
#include "form/form.h"
#include "sheet/failure.h"
#include "sheet/numbers.h"

namespace fundolo::fuzz {

namespace {

// A desktop whose open dialog answers with one path and whose boxes are kept.
class Desk : public MessageSink, public Platform {
 public:
  std::vector<Message> boxes;
  std::string answer;

  void show(const Message& m) override { boxes.push_back(m); }
  bool confirm(const Message& m) override {
    boxes.push_back(m);
    return false;
  }
  std::string askOpenFile(const FileDialogRequest&) override { return answer; }
  std::string askSaveFile(const FileDialogRequest&) override { return answer; }
  void openDocument(const std::string&) override {}
  void copyPicture(const Drawing&) override {}
  void closeWindow() override {}
};

struct Window {
  Desk desk;
  Form form{desk, desk};
  explicit Window(const char* screenButton) {
    form.FormCreate();
    Require(form.click(screenButton) == EventError::None, "no sheet button");
  }
  Model& m() { return form.model; }
  void open(const std::filesystem::path& file) {
    desk.answer = file.string();
    form.runAction("OpenAction");
  }
};

// What differs between the two data files.
struct Sheet {
  const char* ext;
  const char* otherScreen;  // the sheet a file is opened from
  const char* ownScreen;
  const char* steps[3];
  std::vector<std::string> (*lines)(const Model&);
  void (*read)(Form&, const std::vector<std::string>&);
  // The box with which reading a saved file stops where the reader parses a field
  // that holds no storable number; empty when it cannot stop.
  std::string (*stopsAt)(const std::vector<std::string>& saved);
  // What reading does to the lines of a sheet on purpose: an omitted cover reads "-".
  void (*asRead)(std::vector<std::string>& lines);
};

std::string ConversionBox(const std::string& text) {
  return "'" + text + "' は浮動小数点数ではありません.";
}

// The box a text gives where a reader parses and stores it, or empty.
std::string StoreBox(const std::string& text) {
  if (!IsNumber(text)) return ConversionBox(text);
  try {
    Store(ParseNumber(text));
  } catch (const StepFailure& f) {
    return f.boxText();
  }
  return "";
}

// The beam covers (lines 41, 42) are parsed when both are given.
std::string StripStopsAt(const std::vector<std::string>& saved) {
  const std::string &su = saved.at(40), &sd = saved.at(41);
  if (!CoverGiven(su) || !CoverGiven(sd)) return "";
  const std::string first = StoreBox(su);
  return first.empty() ? StoreBox(sd) : first;
}

// An empty footing cover (line 9) becomes "-".
void StripAsRead(std::vector<std::string>& l) {
  if (l.at(8).empty()) l[8] = "-";
}

// One omitted slab cover (lines 9, 10) makes both "-".
void MatAsRead(std::vector<std::string>& l) {
  if (!CoverGiven(l.at(8)) || !CoverGiven(l.at(9))) l[8] = l[9] = "-";
}

// A fresh sheet has CheckBox4 checked; line 184 unchecking it halves Lx (line 2)
// into B'.
std::string MatStopsAt(const std::vector<std::string>& saved) {
  const std::string& lx = saved.at(1);
  if (saved.at(183) == "True" || lx.empty() || IsNumber(lx)) return "";
  return ConversionBox(lx);
}

const Sheet kStrip{
    ".nuk",
    "Panel210",
    "Panel3",
    {"Button3", "Button1", "Button5"},
    [](const Model& m) { return StripFileLines(m, SaveCommand::Save); },
    [](Form& f, const std::vector<std::string>& l) { ReadStripFile(f.model, f.strip, l, "fuzz.nuk"); },
    StripStopsAt,
    StripAsRead,
};
const Sheet kMat{
    ".bek",
    "Panel3",
    "Panel210",
    {"Button6", "Button7", "Button10"},
    [](const Model& m) { return MatFileLines(m); },
    [](Form& f, const std::vector<std::string>& l) { ReadMatFile(f.model, f.mat, l, "fuzz.bek"); },
    MatStopsAt,
    MatAsRead,
};

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

// Every control, remembered value and flag, to tell whether anything changed.
struct ControlState {
  const std::string* text;
  Color font, background;
  bool visible, enabled, checked;
  int index, left, top, width, height;
  bool operator==(const ControlState& o) const {
    return *text == *o.text && font == o.font && background == o.background &&
           visible == o.visible && enabled == o.enabled && checked == o.checked &&
           index == o.index && left == o.left && top == o.top && width == o.width &&
           height == o.height;
  }
};
struct Snapshot {
  std::vector<ControlState> controls;
  std::vector<std::string> texts;
  std::map<std::string, double> memory;
  std::string eccentricMode;

  explicit Snapshot(const Model& m) : memory(m.memory.all()), eccentricMode(m.eccentricMode) {
    texts.reserve(m.controls.all().size());
    for (const Control* c : m.controls.all()) texts.push_back(c->text());
    std::size_t k = 0;
    for (const Control* c : m.controls.all())
      controls.push_back({&texts[k++], c->fontColor(), c->background(), c->visible(),
                          c->enabled(), c->checked(), c->index(), c->left(), c->top(),
                          c->width(), c->height()});
  }
  bool operator==(const Snapshot& o) const {
    return controls == o.controls && memory == o.memory && eccentricMode == o.eccentricMode;
  }
};

void RequireFinite(const Model& m, const std::string& when) {
  for (const auto& [name, v] : m.memory.all())
    Require(std::isfinite(v), name + " is not finite " + when);
}

// Steps ①②③ still run on whatever the sheet holds: they may fail with their
// messages, never otherwise.
void RunSteps(Window& w, const Sheet& s) {
  Require(w.form.click(s.ownScreen) == EventError::None, "no sheet button");
  for (const char* step : s.steps) {
    Require(w.form.click(step) == EventError::None, std::string("no step ") + step);
    RequireFinite(w.m(), std::string("after ") + step);
  }
}

std::string Differences(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::string out;
  for (std::size_t k = 0; k < std::max(a.size(), b.size()); ++k) {
    const std::string x = k < a.size() ? a[k] : "(none)", y = k < b.size() ? b[k] : "(none)";
    if (x != y) out += "\n  line " + std::to_string(k + 1) + ": \"" + x + "\" became \"" + y + "\"";
  }
  return out;
}

// A sheet saved opens again as it was saved, and what that opened sheet saves is
// the same file.
void RequireRoundTrip(Window& w, const Sheet& s, const std::string& when) {
  const std::vector<std::string> saved = s.lines(w.m());
  const std::filesystem::path file = WorkDirectory() / (std::string("saved") + s.ext);
  WriteDataFile(file, saved);
  // The file holds what code page 932 can: another character comes back as "?".
  std::vector<std::string> expected = saved;
  for (std::string& line : expected) line = Cp932ToUtf8(Utf8ToCp932(line));
  s.asRead(expected);
  Window again(s.otherScreen);
  again.open(file);
  if (!again.desk.boxes.empty()) {
    // A field the reader parses that holds no storable number stops the reading
    // there, as it always has; nothing else may.
    // The box names the file and the line before the reason.
    const std::string stop = s.stopsAt(expected);
    const std::string& box = again.desk.boxes[0].text;
    Require(again.desk.boxes.size() == 1 && !stop.empty() && box.size() > stop.size() &&
                box.rfind("'saved" + std::string(s.ext) + "' の ", 0) == 0 &&
                box.compare(box.size() - stop.size(), stop.size(), stop) == 0,
            "a saved file does not open again " + when + ": " + again.desk.boxes[0].text);
    return;
  }
  Require(again.form.fileState->currentFileName == file.string(), "no current file name");
  const std::vector<std::string> reopened = s.lines(again.m());
  Require(reopened == expected, "a saved file opens as another sheet " + when + ":" +
                                    Differences(expected, reopened));
}

void DataFileBody(const Sheet& s, std::string_view input) {
  // The file command: a foreign file is refused before the sheet changes; a
  // file of the sheet that fails on a line leaves the sheet as it was.
  {
    Window w(s.otherScreen);
    const Snapshot before(w.m());
    const std::filesystem::path file = WorkDirectory() / (std::string("input") + s.ext);
    WriteBytes(file, input);
    w.open(file);
    Require(w.desk.boxes.size() <= 1, "Open shows more than one box");
    if (!w.desk.boxes.empty()) {
      const Message& box = w.desk.boxes[0];
      Require(box.icon == MessageIcon::Error && !box.text.empty(), "Open fails without an error");
      // Open is all or nothing: a refused file and one that failed on a line alike.
      Require(Snapshot(w.m()) == before, "a file that failed changed the sheet: " + box.text);
      Require(w.form.fileState->currentFileName != file.string(),
              "a file that failed became the current file");
    } else {
      Require(w.form.fileState->currentFileName == file.string(), "no current file name");
    }
    RunSteps(w, s);
  }
  // The reader itself, on every file the lines of which can be taken apart.
  DataLines data;
  try {
    data = SplitDataFile(input, 0, kMatLineCount, "input");
  } catch (const StepFailure&) {
    return;
  }
  Window w(s.ownScreen);
  try {
    s.read(w.form, data.lines);
  } catch (const StepFailure&) {
  }
  RequireRoundTrip(w, s, "after reading");
  RunSteps(w, s);
  RequireRoundTrip(w, s, "after the steps");
}

}  // namespace

void StripFileBody(std::string_view input) { DataFileBody(kStrip, input); }
void MatFileBody(std::string_view input) { DataFileBody(kMat, input); }

namespace {

using Typed = std::vector<std::pair<const char*, const char*>>;

// The worked examples: typed, chosen, checked.
const Typed kStripWorked{{"Edit34", "北側 通り1"}, {"Edit1", "50"},   {"Edit2", "1000"},
                         {"Edit3", "45"},          {"Edit4", "30"},   {"Edit5", "24"},
                         {"Edit6", "15"},          {"Edit15", "15"},  {"Edit8", "20"},
                         {"Edit10", "364"},        {"Edit13", "60"},  {"Edit17", "20"},
                         {"Edit43", "364"},        {"Edit45", "349"}, {"Edit46", "273"},
                         {"Edit47", "259"}};
const Typed kMatWorked{{"Edit41", "べた基礎 A棟"}, {"Edit20", "1000"}, {"Edit21", "364"},
                       {"Edit22", "728"},          {"Edit25", "15"},   {"Edit26", "30"},
                       {"Edit23", "50"},           {"Edit28", "20"},   {"Edit31", "20"},
                       {"Edit30", "15"},           {"Edit42", "20"},   {"Edit33", "364"},
                       {"Edit35", "15"},           {"Edit36", "60"},   {"Edit39", "20"},
                       {"Edit44", "182"}};

bool InSheet(const ControlSet& set, const Control& c, const char* screen) {
  for (const Control* p = &c; p; p = set.find(p->spec().parent ? p->spec().parent : ""))
    if (p->name() == screen) return true;
  return false;
}

// Every box a step may show: the conversion error quoting a text that stands in
// the sheet, the arithmetic errors, or the missing-input message.
void RequireStepBoxes(Window& w, const char* screen, std::size_t from) {
  static const std::string kSuffix = "' は浮動小数点数ではありません.";
  for (std::size_t k = from; k < w.desk.boxes.size(); ++k) {
    const Message& b = w.desk.boxes[k];
    if (b.icon == MessageIcon::None) {
      Require(b.text == kMissingInputText, "an unknown plain box: " + b.text);
      continue;
    }
    Require(b.icon == MessageIcon::Error, "a step shows a box that is no error: " + b.text);
    if (b.text == std::string(kZeroDivideText) + "." || b.text == std::string(kInvalidOpText) + "." ||
        b.text == std::string(kOverflowText) + ".")
      continue;
    const bool conversion = b.text.size() >= kSuffix.size() + 1 && b.text[0] == '\'' &&
                            b.text.compare(b.text.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0;
    Require(conversion, "a step shows an unknown error: " + b.text);
    const std::string quoted = b.text.substr(1, b.text.size() - kSuffix.size() - 1);
    bool found = false;
    for (const Control* c : w.m().controls.all())
      found = found || (c->text() == quoted && InSheet(w.m().controls, *c, screen));
    Require(found, "a conversion error quotes a text no field or cell holds: " + quoted);
  }
}

void RequireNothingInfinite(Window& w, const char* screen) {
  RequireFinite(w.m(), "after a step");
  for (const Control* c : w.m().controls.all()) {
    if (c->kind() != ControlKind::Cell && c->kind() != ControlKind::Label) continue;
    if (!InSheet(w.m().controls, *c, screen)) continue;
    std::string t = c->text();
    for (char& ch : t) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    Require(t.find("inf") == std::string::npos && t.find("nan") == std::string::npos,
            c->name() + " shows " + c->text());
  }
}

}  // namespace

void SheetFieldsBody(std::string_view input) {
  if (input.empty()) return;
  const unsigned options = static_cast<unsigned char>(input[0]);
  const bool strip = (options & 1) == 0;
  const Sheet& s = strip ? kStrip : kMat;
  Window w(s.ownScreen);
  // The worked sheet, in one of its forms.
  if (strip) {
    if (options & 2) w.form.check("CheckBox5", true);
    if (options & 4) w.form.check("CheckBox1", true);
  } else {
    if (options & 2) w.form.check("CheckBox3", true);
    if (options & 4) w.form.check("CheckBox2", true);
    if (options & 8) w.form.check("CheckBox4", true);
  }
  for (const auto& [name, text] : strip ? kStripWorked : kMatWorked) w.form.type(name, text);
  const char* screen = strip ? "Panel1" : "Panel2";
  for (const char* step : s.steps) w.form.click(step);
  RequireStepBoxes(w, screen, 0);

  std::vector<const Control*> fields, boxes;
  for (const Control* c : w.m().controls.all()) {
    if (!InSheet(w.m().controls, *c, screen)) continue;
    if (c->kind() == ControlKind::Edit || c->kind() == ControlKind::Selector) fields.push_back(c);
    if (c->kind() == ControlKind::CheckBox) boxes.push_back(c);
  }

  // Then the input: one action a line. The first byte of a line says what: typing
  // the rest into a field, choosing an item, clicking a step or a check box.
  std::size_t start = 1;
  while (start <= input.size()) {
    std::size_t end = input.find('\n', start);
    if (end == std::string_view::npos) end = input.size();
    const std::string_view line = input.substr(start, end - start);
    start = end + 1;
    if (line.empty()) continue;
    const unsigned b = static_cast<unsigned char>(line[0]);
    // A keyboard types no NUL, CR or code 26; the rest is valid UTF-8.
    std::string text;
    for (char ch : SanitizeUtf8(line.substr(1)))
      if (ch != '\0' && ch != '\r' && ch != '\x1a') text += ch;
    const std::size_t before = w.desk.boxes.size();
    switch (b >> 6) {
      case 0:
      case 1: {
        const Control* f = fields[(b & 0x3F) % fields.size()];
        Require(w.form.type(f->name(), text) == EventError::None, "cannot type into " + f->name());
        break;
      }
      case 2: {
        const Control* f = fields[(b & 0x3F) % fields.size()];
        if (f->kind() == ControlKind::Selector && !f->items().empty())
          w.form.choose(f->name(), static_cast<int>(text.size() % f->items().size()));
        break;
      }
      default:
        if ((b & 3) < 3)
          w.form.click(s.steps[b & 3]);
        else if (!boxes.empty())
          w.form.click(boxes[text.size() % boxes.size()]->name());
        break;
    }
    RequireStepBoxes(w, screen, before);
    RequireNothingInfinite(w, screen);
  }
  const std::size_t before = w.desk.boxes.size();
  for (const char* step : s.steps) w.form.click(step);
  RequireStepBoxes(w, screen, before);
  RequireNothingInfinite(w, screen);
  // What the sheet now holds is saved and opens again as saved.
  RequireRoundTrip(w, s, "after typing");
}

}  // namespace fundolo::fuzz
