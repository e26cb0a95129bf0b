// fundolo-cli check: recalculates each file in memory and lists every judgement
// of its sheet as the sheet shows it.
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>

#include "cli/batch.h"
#include "cli/batch_file.h"
#include "cli/batch_runner.h"
#include "sheet/numbers.h"

namespace fundolo::batch {

namespace {

using json = nlohmann::ordered_json;

// Where a value of a check is read from.
enum class From {
  Cell,        // the text of a cell
  Memory,      // a remembered value the step wrote and shows only through its verdict
  ArrowWord,   // the number a caption prints before its arrow ("0.002→")
  SlabMoment,  // a moment of the mat slab, in the block of the support condition
};

struct Source {
  From from;
  const char* name;  // the cell, remembered value or label
  int moment = 0;    // SlabMoment: M1 Lx, M2 Lx, M1 Ly, M2 Ly
};

enum class When { Always, Shear, Stirrups, Eccentric };

struct CheckSpec {
  int step;
  When when;
  const char* nameLabel;   // the caption that names the check
  const char* groupLabel;  // a caption whose "…方向：" heads the name, or nullptr
  Source left;
  Source right;
  // The relation and verdict cells; nullptr when the caption `verdictLabel` says
  // both itself ("≦1 → OK"), as the torsion lines do.
  const char* relation;
  const char* verdict;
  const char* verdictLabel = nullptr;
};

constexpr Source Cell(const char* n) { return {From::Cell, n}; }
constexpr Source Memo(const char* n) { return {From::Memory, n}; }
constexpr Source Arrow(const char* label) { return {From::ArrowWord, label}; }
constexpr Source Slab(int k) { return {From::SlabMoment, nullptr, k}; }
constexpr Source kNone{From::Cell, nullptr};

// clang-format off
// The strip sheet from top to bottom: ①, ②, the shear reinforcement of ③'s
// inputs, ③'s bending and shear, and the three torsion lines.
const CheckSpec kStripChecks[] = {
    {1, When::Always, "Label3", nullptr, Cell("Panel13"), Cell("Panel10"), "Panel14", "Panel15"},
    {2, When::Always, "Label12", nullptr, Cell("Panel26"), Cell("Panel19"), "Panel27", "Panel28"},
    {3, When::Shear, "Label25", nullptr, Cell("Panel74"), Arrow("Label25"), "Panel200", "Panel214"},
    {3, When::Always, "Label22", nullptr, Cell("Panel54"), Cell("Panel36"), "Panel56", "Panel55"},
    {3, When::Always, "Label23", nullptr, Cell("Panel59"), Cell("Panel37"), "Panel58", "Panel57"},
    {3, When::Always, "Label21", nullptr, Cell("Panel67"), Cell("Panel41"), "Panel68", "Panel69"},
    {3, When::Eccentric, "Label87", nullptr, Memo("StripTorsionLeft"), kNone, nullptr, nullptr, "Label84"},
    {3, When::Eccentric, "Label88", nullptr, Memo("StripTorsionRight"), kNone, nullptr, nullptr, "Label94"},
    {3, When::Eccentric, "~e1", nullptr, Cell("Panel244"), Cell("Panel240"), nullptr, nullptr, "Label89"},
};

// The mat sheet likewise: ①, the four bar layers of ②, the stirrups of ③'s
// inputs, ③'s bending and shear.
const CheckSpec kMatChecks[] = {
    {1, When::Always, "Label27", nullptr, Cell("Panel81"), Cell("Panel78"), "Panel82", "Panel83"},
    {2, When::Always, "Label35", nullptr, Cell("Panel120"), Slab(0), "Panel100", "Panel98"},
    {2, When::Always, "Label46", "Label35", Cell("Panel125"), Slab(1), "Panel124", "Panel123"},
    {2, When::Always, "Label45", nullptr, Cell("Panel221"), Slab(2), "Panel121", "Panel122"},
    {2, When::Always, "Label47", "Label45", Cell("Panel225"), Slab(3), "Panel129", "Panel130"},
    {3, When::Stirrups, "Label60", nullptr, Cell("Panel73"), Arrow("Label60"), "Panel215", "Panel216"},
    {3, When::Always, "Label54", nullptr, Cell("Panel153"), Cell("Panel135"), "Panel155", "Panel154"},
    {3, When::Always, "Label55", nullptr, Cell("Panel158"), Cell("Panel136"), "Panel157", "Panel156"},
    {3, When::Always, "Label56", nullptr, Cell("Panel166"), Cell("Panel140"), "Panel167", "Panel168"},
};
// clang-format on

// The moment cells of the four support conditions (blocks Panel86, Panel173,
// Panel183, Panel199): M1 and M2 of the Lx direction, then of the Ly direction.
// Pinned on all four sides has no end moments: its lines read "端部M1=0 Nm".
const char* const kSlabMoments[4][4] = {
    {"Panel101", "Panel99", "Panel95", "Panel116"},
    {"Panel186", "Panel184", "Panel180", "Panel187"},
    {"Panel197", "Panel196", "Panel193", "Panel198"},
    {nullptr, "Panel209", nullptr, "Panel211"},
};

std::string Trim(std::string s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The last blank-separated word of a text.
std::string LastWord(const std::string& s) {
  const std::string t = Trim(s);
  const auto blank = t.find_last_of(' ');
  return blank == std::string::npos ? t : t.substr(blank + 1);
}

// "接地圧σe=…" names "接地圧σe", "@  cm  pw=…" names "pw", a caption without "="
// ("左側ｽﾊﾟﾝ   cm、内法 …") its first word.
std::string NameIn(const std::string& caption) {
  const auto eq = caption.find('=');
  if (eq != std::string::npos) return LastWord(caption.substr(0, eq));
  const std::string t = Trim(caption);
  return t.substr(0, t.find(' '));
}

// "Lx方向：" of "Lx方向：Ma1=…".
std::string GroupIn(const std::string& caption) {
  const std::string colon = "：";
  const auto at = caption.find(colon);
  return at == std::string::npos ? std::string() : caption.substr(0, at + colon.size());
}

// What a caption with its own verdict says: "… ≦1 → OK" gives "≦", "1" and "OK";
// "+   =   ＞   → NG" gives "＞", "" and "NG". Nothing when it has no arrow (a
// torsion side without spans is not checked).
struct CaptionVerdict {
  std::string relation, right, verdict;
};
std::optional<CaptionVerdict> VerdictIn(const std::string& caption) {
  const std::string arrow = "→";
  const auto at = caption.rfind(arrow);
  if (at == std::string::npos) return std::nullopt;
  CaptionVerdict v;
  v.verdict = Trim(caption.substr(at + arrow.size()));
  const std::string word = LastWord(caption.substr(0, at));
  for (const char* rel : {"≦", "＞", "≧", "＜"}) {
    const std::string r = rel;
    if (word.compare(0, r.size(), r) == 0) {
      v.relation = r;
      v.right = word.substr(r.size());
      return v;
    }
  }
  v.right = word;
  return v;
}

bool Applies(const Model& m, When when) {
  switch (when) {
    case When::Always:
      return true;
    case When::Shear:
      return m.controls["CheckBox1"].checked();
    case When::Stirrups:
      return m.controls["CheckBox2"].checked();
    case When::Eccentric:
      return m.controls["CheckBox5"].checked();
  }
  return false;
}

std::string ValueOf(const Model& m, const Source& s) {
  switch (s.from) {
    case From::Cell:
      return s.name ? m.text(s.name) : std::string();
    case From::Memory:
      return FormatNumber(m.memory[s.name]);
    case From::ArrowWord: {
      const std::string& caption = m.text(s.name);
      const auto at = caption.rfind("→");
      return LastWord(caption.substr(0, at));
    }
    case From::SlabMoment: {
      // The block step ② computed in: the support condition, no item as the first.
      const int block = m.controls["ComboBox6"].effectiveIndex() % 4;
      const char* cell = kSlabMoments[block][s.moment];
      return cell ? m.text(cell) : "0";
    }
  }
  return {};
}

}  // namespace

std::vector<CheckResult> SheetChecks(const Model& m, Screen sheet, int failedStep) {
  std::vector<CheckResult> out;
  if (sheet == Screen::Start) return out;
  const bool strip = sheet == Screen::Strip;
  const CheckSpec* begin = strip ? std::begin(kStripChecks) : std::begin(kMatChecks);
  const CheckSpec* end = strip ? std::end(kStripChecks) : std::end(kMatChecks);
  for (const CheckSpec* c = begin; c != end; ++c) {
    if (!Applies(m, c->when)) continue;
    CheckResult r;
    r.step = c->step;
    r.name = NameIn(m.text(c->nameLabel));
    if (c->groupLabel && r.name.find("：") == std::string::npos)
      r.name = GroupIn(m.text(c->groupLabel)) + r.name;
    if (failedStep != 0 && c->step >= failedStep) {
      r.computed = false;
      r.left = r.relation = r.right = "-";
      r.verdict = kNotComputed;
      out.push_back(std::move(r));
      continue;
    }
    r.left = ValueOf(m, c->left);
    if (c->verdictLabel) {
      const auto v = VerdictIn(m.text(c->verdictLabel));
      if (!v) continue;
      r.relation = v->relation;
      r.right = v->right.empty() ? ValueOf(m, c->right) : v->right;
      r.verdict = v->verdict;
    } else {
      r.relation = m.text(c->relation);
      r.right = ValueOf(m, c->right);
      r.verdict = m.text(c->verdict);
    }
    out.push_back(std::move(r));
  }
  return out;
}

CheckOutcome CheckFile(const std::string& file) {
  CheckOutcome r;
  FileWindow w(file);
  if ((r.unreadable = OpenFile(w))) return r;
  r.sheet = w.form.screen();
  r.steps = RunSteps(w);
  r.checks = SheetChecks(w.form.model, r.sheet, r.steps.failedStep);
  return r;
}

namespace {

struct Totals {
  std::size_t files = 0, unreadable = 0, failedSteps = 0;
  std::size_t checks = 0, ok = 0, notOk = 0, notComputed = 0;
  int status() const {
    if (unreadable) return 2;
    return notOk || notComputed || failedSteps ? 1 : 0;
  }
};

const char* kCheckUsage = "使い方: fundolo-cli check FILE... [--json] [-j N] [--no-progress]\n";

}  // namespace

int RunCheckCommand(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
  RunOptions run;
  if (!TakeRunOptions(args, run, err)) return 2;
  run.results = &out;
  bool asJson = false;
  std::vector<std::string> files;
  for (const std::string& a : args) {
    if (a == "--json") {
      asJson = true;
    } else if (a.size() > 1 && a[0] == '-') {
      err << "fundolo-cli: 不明なオプション '" << a << "'\n" << kCheckUsage;
      return 2;
    } else {
      files.push_back(a);
    }
  }
  if (files.empty()) {
    err << kCheckUsage;
    return 2;
  }

  std::vector<CheckOutcome> results(files.size());
  Totals totals;
  auto work = [&](std::size_t i) { results[i] = CheckFile(files[i]); };
  auto deliver = [&](std::size_t i, const std::string& failure) {
    CheckOutcome r = std::move(results[i]);
    const std::string& file = files[i];
    ++totals.files;
    if (!failure.empty() && !r.unreadable) r.unreadable = failure;
    if (r.unreadable) {
      ++totals.unreadable;
      err << "fundolo-cli: " << file << ": " << *r.unreadable << "\n";
      if (asJson) out << json{{"file", file}, {"error", *r.unreadable}}.dump() << "\n";
      return;
    }
    const char* sheet = SheetName(r.sheet);
    if (r.steps.failedStep) {
      ++totals.failedSteps;
      const std::string text = BoxTexts(r.steps.boxes);
      err << "fundolo-cli: " << file << ": " << r.steps.failedCaption << ": " << text << "\n";
      if (asJson)
        out << json{{"file", file},
                    {"sheet", sheet},
                    {"step", r.steps.failedCaption},
                    {"message", text}}
                   .dump()
            << "\n";
    }
    for (const CheckResult& c : r.checks) {
      ++totals.checks;
      if (!c.computed)
        ++totals.notComputed;
      else if (c.ok())
        ++totals.ok;
      else
        ++totals.notOk;
      if (asJson) {
        out << json{{"file", file},           {"sheet", sheet},
                    {"check", c.name},        {"left", c.left},
                    {"relation", c.relation}, {"right", c.right},
                    {"verdict", c.verdict},   {"ok", c.ok()}}
                   .dump()
            << "\n";
      } else {
        out << file << '\t' << sheet << '\t' << c.name << '\t' << c.left << '\t' << c.relation
            << '\t' << c.right << '\t' << c.verdict << '\n';
      }
    }
  };
  RunInOrder(files.size(), run, work, deliver);

  const int status = totals.status();
  if (asJson) {
    out << json{{"summary",
                 {{"files", totals.files},
                  {"unreadable", totals.unreadable},
                  {"failedSteps", totals.failedSteps},
                  {"checks", totals.checks},
                  {"ok", totals.ok},
                  {"notOk", totals.notOk},
                  {"notComputed", totals.notComputed},
                  {"status", status}}}}
               .dump()
        << "\n";
  } else {
    out << "合計: ファイル " << totals.files << " 件 (読めないもの " << totals.unreadable
        << " 件、計算が終わらなかったもの " << totals.failedSteps << " 件)、検定 " << totals.checks
        << " 件: OK " << totals.ok << " 件、NG " << totals.notOk << " 件、" << kNotComputed << " "
        << totals.notComputed << " 件\n";
  }
  out.flush();
  return status;
}

}  // namespace fundolo::batch
