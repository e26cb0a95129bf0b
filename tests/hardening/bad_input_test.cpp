// Every input field and selector of both sheets, taken from the control tables,
// with texts a user may type by mistake: each goes through steps ①②③ of a sheet
// that has just been worked through. What the first step that reads the field
// reports is the message its failure rules give; no other message appears; no cell
// shows an infinity or NaN; and once the field holds its value again the three
// steps give the sheet back exactly as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "files/file_fixture.h"
#include "sheet/failure.h"
#include "sheet/numbers.h"

namespace fundolo::test {
namespace {

enum class SheetId { Strip, Mat };

struct Field {
  SheetId sheet;
  std::string name;
};

void PrintTo(const Field& f, std::ostream* os) {
  *os << (f.sheet == SheetId::Strip ? "strip " : "mat ") << f.name;
}

// The sheet a control belongs to, by its enclosing screen.
std::optional<SheetId> SheetOf(const ControlSet& set, const Control& c) {
  for (const Control* p = &c; p; p = set.find(p->spec().parent)) {
    if (p->name() == "Panel1") return SheetId::Strip;
    if (p->name() == "Panel2") return SheetId::Mat;
    if (!p->spec().parent || !*p->spec().parent) break;
  }
  return std::nullopt;
}

std::vector<Field> Fields() {
  Window w;
  std::vector<Field> out;
  for (const Control* c : w.m().controls.all()) {
    if (c->kind() != ControlKind::Edit && c->kind() != ControlKind::Selector) continue;
    if (auto s = SheetOf(w.m().controls, *c)) out.push_back({*s, c->name()});
  }
  return out;
}

// What the first step that reads a field does with a text ParseNumber rejects, in
// the worked sheet (strip: eccentric footing with stirrups; mat: stirrups, two
// meshes, slabs on both sides).
enum class Reader {
  None,         // never parsed (a title, a bar selector), or overwritten by a step first
  Step1,        // step ①, unguarded: the error box
  Step2,        // step ②, before its guarded body: the error box
  Step2Guarded, // "未記入のものがあります" from step ②
  Step3Guarded, // "未記入のものがあります" from step ③
};

struct Expectation {
  Reader reader;
  // The field accepts these texts as a choice of its own (an omitted cover).
  std::set<std::string> accepted = {};
};

const std::set<std::string> kOmittedCover{"", "-"};

const std::map<std::string, Expectation>& Table(SheetId sheet) {
  using R = Reader;
  static const std::map<std::string, Expectation> strip{
      {"Edit34", {R::None}},         {"Edit1", {R::Step1}},
      {"Edit2", {R::Step1}},         {"Edit3", {R::Step1}},
      {"Edit4", {R::Step1}},         {"Edit5", {R::Step1}},
      {"Edit15", {R::Step1}},        {"ComboBox13", {R::Step1}},
      {"Edit6", {R::Step2Guarded}},  {"Edit7", {R::Step2Guarded, kOmittedCover}},
      {"Edit8", {R::Step2Guarded}},  {"Edit9", {R::Step2Guarded}},
      {"ComboBox1", {R::None}},
      // Step ② hands B and b over to these; step ① writes fs.
      {"Edit11", {R::None}},         {"Edit12", {R::None}},
      {"Edit19", {R::None}},
      {"Edit10", {R::Step3Guarded}}, {"Edit13", {R::Step3Guarded}},
      {"Edit14", {R::Step3Guarded, kOmittedCover}},
      {"Edit16", {R::Step3Guarded, kOmittedCover}},
      {"Edit17", {R::Step3Guarded}}, {"Edit18", {R::Step3Guarded}},
      {"ComboBox2", {R::None}},      {"ComboBox3", {R::None}},
      {"ComboBox4", {R::None}},
      // An empty span leaves its side of the torsion check out.
      {"Edit43", {R::Step3Guarded, {""}}}, {"Edit45", {R::Step3Guarded, {""}}},
      {"Edit46", {R::Step3Guarded, {""}}}, {"Edit47", {R::Step3Guarded, {""}}},
  };
  static const std::map<std::string, Expectation> mat{
      {"Edit41", {R::None}},         {"Edit20", {R::Step1}},
      {"Edit21", {R::Step1}},        {"Edit22", {R::Step1}},
      {"Edit23", {R::Step1}},        {"Edit26", {R::Step1}},
      {"Edit25", {R::Step1}},        {"ComboBox14", {R::Step1}},
      // Step ① writes fs.
      {"Edit40", {R::None}},
      {"Edit24", {R::Step2Guarded, kOmittedCover}},
      {"Edit27", {R::Step2, kOmittedCover}},
      {"ComboBox6", {R::None}},      {"Edit29", {R::Step2Guarded}},
      {"ComboBox5", {R::None}},      {"Edit28", {R::Step2Guarded}},
      {"ComboBox11", {R::None}},     {"Edit31", {R::Step2Guarded}},
      {"ComboBox7", {R::None}},      {"Edit30", {R::Step2Guarded}},
      {"ComboBox12", {R::None}},     {"Edit42", {R::Step2Guarded}},
      {"Edit33", {R::Step3Guarded}}, {"Edit35", {R::Step3Guarded}},
      {"Edit36", {R::Step3Guarded}}, {"Edit44", {R::Step3Guarded}},
      {"Edit37", {R::Step3Guarded, kOmittedCover}},
      {"Edit38", {R::Step3Guarded, kOmittedCover}},
      {"ComboBox10", {R::None}},     {"Edit39", {R::Step3Guarded}},
      {"ComboBox8", {R::None}},      {"ComboBox9", {R::None}},
      {"Edit32", {R::Step3Guarded}},
  };
  return sheet == SheetId::Strip ? strip : mat;
}

Expectation Expected(const Field& f) {
  const auto& table = Table(f.sheet);
  auto it = table.find(f.name);
  if (it == table.end()) ADD_FAILURE() << f.name << " is a new field: say what reads it";
  return it == table.end() ? Expectation{Reader::None} : it->second;
}

const char* const kStripSteps[] = {"Button3", "Button1", "Button5"};
const char* const kMatSteps[] = {"Button6", "Button7", "Button10"};

// The worked sheet, its three steps run without a box.
void Work(Window& w, SheetId s) {
  if (s == SheetId::Strip)
    w.stripSteps(/*eccentric=*/true, /*stirrups=*/true);
  else
    w.matSteps(0);
}

// The texts a step writes: every cell and caption, but no field the user types in.
std::map<std::string, std::string> Shown(Window& w, SheetId s) {
  std::map<std::string, std::string> out;
  for (const Control* c : w.m().controls.all()) {
    if (c->kind() != ControlKind::Cell && c->kind() != ControlKind::Label) continue;
    if (SheetOf(w.m().controls, *c) == s) out[c->name()] = c->text();
  }
  return out;
}

// No cell shows what arithmetic must never show, and no remembered value holds it.
void ExpectNothingInfinite(Window& w, SheetId s) {
  static const std::regex kBad("inf|nan", std::regex::icase);
  for (const auto& [name, text] : Shown(w, s))
    EXPECT_FALSE(std::regex_search(text, kBad)) << name << " shows " << text;
  for (const auto& [name, v] : w.m().memory.all())
    EXPECT_TRUE(std::isfinite(v)) << name << " holds " << v;
}

std::string ConversionBox(const std::string& text) {
  return "error:'" + text + "' は浮動小数点数ではありません.";
}
const std::string kMissing = std::string("none:") + kMissingInputText;
const std::set<std::string> kArithmetic{std::string("error:") + kZeroDivideText + ".",
                                        std::string("error:") + kInvalidOpText + ".",
                                        std::string("error:") + kOverflowText + "."};

const std::string kLongDigits(10000, '1');  // beyond the extended range
std::string LongJapanese() {
  std::string s;
  for (int i = 0; i < 10000; ++i) s += "あ";
  return s;
}

// The boxes shown while a text is typed and by each step after it.
struct Boxes {
  std::vector<std::string> typing;
  std::vector<std::string> steps[3];
};

class BadInput : public ::testing::TestWithParam<Field> {};

TEST_P(BadInput, GetsItsMessageAndLosesNothing) {
  const Field f = GetParam();
  const Expectation expected = Expected(f);
  const char* const* steps = f.sheet == SheetId::Strip ? kStripSteps : kMatSteps;

  Window worked;
  Work(worked, f.sheet);
  ASSERT_TRUE(worked.takeBoxes().empty()) << "the worked sheet shows a box";
  const std::map<std::string, std::string> workedCells = Shown(worked, f.sheet);
  const std::vector<Field> fields = Fields();

  const std::vector<std::string> values{"",     "-", " ",        "1,5",          "１２",
                                        "1e400", "0", "-12.5", kLongDigits, LongJapanese()};
  for (const std::string& v : values) {
    SCOPED_TRACE(f.name + " = \"" + (v.size() > 20 ? v.substr(0, 20) + "…" : v) + "\"");
    Window w;
    Work(w, f.sheet);
    w.takeBoxes();
    w.type(f.name.c_str(), v);
    Boxes run;
    run.typing = w.takeBoxes();
    for (int k = 0; k < 3; ++k) {
      w.click(steps[k]);
      run.steps[k] = w.takeBoxes();
      ExpectNothingInfinite(w, f.sheet);
    }

    // Every box is one of the failures a step reports, each with its own icon.
    std::vector<std::string> all = run.typing;
    for (const auto& s : run.steps) all.insert(all.end(), s.begin(), s.end());
    for (const std::string& box : all)
      EXPECT_TRUE(box == ConversionBox(v) || box == kMissing || kArithmetic.count(box))
          << box.substr(0, 200);
    for (int k = 0; k < 3; ++k) EXPECT_LE(run.steps[k].size(), 1u) << "step " << k + 1;

    // The first reader's own message, for a text that is no number.
    if (!IsNumber(v) && !expected.accepted.count(v)) {
      const auto first = [&](const std::vector<std::string>& boxes) {
        return boxes.empty() ? std::string("(no box)") : boxes.front().substr(0, 200);
      };
      const std::string conversion = ConversionBox(v).substr(0, 200);
      switch (expected.reader) {
        case Reader::None:
          EXPECT_TRUE(all.empty()) << first(all);
          break;
        case Reader::Step1:
          EXPECT_TRUE(run.typing.empty());
          EXPECT_EQ(first(run.steps[0]), conversion);
          break;
        case Reader::Step2:
          EXPECT_TRUE(run.typing.empty() && run.steps[0].empty());
          EXPECT_EQ(first(run.steps[1]), conversion);
          break;
        case Reader::Step2Guarded:
          EXPECT_TRUE(run.typing.empty() && run.steps[0].empty());
          EXPECT_EQ(first(run.steps[1]), kMissing);
          break;
        case Reader::Step3Guarded:
          EXPECT_TRUE(run.typing.empty() && run.steps[0].empty() && run.steps[1].empty());
          EXPECT_EQ(first(run.steps[2]), kMissing);
          break;
      }
    }
    // A number beyond the range of a stored value overflows where step ① stores
    // it; the concrete strength is not stored (fs shows "3.33333333333333E400").
    const bool concrete = f.name == "ComboBox13" || f.name == "ComboBox14";
    if (v == "1e400" && expected.reader == Reader::Step1 && !concrete) {
      EXPECT_EQ(run.steps[0], std::vector<std::string>{std::string("error:") + kOverflowText + "."});
    }

    // The fields back as they were (a step may have changed others, as the
    // torsion check empties the other pair of spans), and the steps give the
    // worked sheet again.
    for (const Field& g : fields) {
      if (g.sheet != f.sheet) continue;
      const Control& was = worked.c(g.name);
      if (was.kind() == ControlKind::Selector && was.index() >= 0)
        w.choose(g.name.c_str(), was.index());
      else
        w.type(g.name.c_str(), was.text());
    }
    for (int k = 0; k < 3; ++k) w.click(steps[k]);
    EXPECT_TRUE(w.takeBoxes().empty());
    const std::map<std::string, std::string> cells = Shown(w, f.sheet);
    for (const auto& [name, text] : workedCells)
      EXPECT_EQ(cells.at(name), text) << name << " differs after the field is back";
  }
}

std::string FieldName(const ::testing::TestParamInfo<Field>& info) {
  return std::string(info.param.sheet == SheetId::Strip ? "Strip_" : "Mat_") + info.param.name;
}

INSTANTIATE_TEST_SUITE_P(EveryField, BadInput, ::testing::ValuesIn(Fields()), FieldName);

// The table above names the fields of the sheets as they stand (a field added to a
// sheet fails its case until the table says what reads it).
TEST(BadInputFields, TheTableNamesOnlyFieldsOfTheirSheet) {
  std::set<std::pair<SheetId, std::string>> fields;
  for (const Field& f : Fields()) fields.insert({f.sheet, f.name});
  for (SheetId s : {SheetId::Strip, SheetId::Mat})
    for (const auto& [name, e] : Table(s)) EXPECT_TRUE(fields.count({s, name})) << name;
}

}  // namespace
}  // namespace fundolo::test
