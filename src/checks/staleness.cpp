#include "checks/staleness.h"

#include <algorithm>
#include <unordered_map>

#include "checks/counting_sink.h"
#include "checks/headless.h"
#include "checks/sheet_checks.h"

namespace fundolo {

namespace {

// What the steps show: the cells and the formula captions. Inputs are left out:
// a step that hands a value on to the next step's field writes an input, and the
// user may change that field without making the step's own results stale.
bool Shown(const Control& c) {
  return c.kind() == ControlKind::Cell || c.kind() == ControlKind::Label;
}

bool SameLook(const Control& a, const Control& b) {
  return a.text() == b.text() && a.fontColor() == b.fontColor() &&
         a.background() == b.background() && a.visible() == b.visible() && a.left() == b.left();
}

// A verdict the steps write, as against a verdict cell's caption or nothing.
bool IsVerdict(const std::string& v) {
  return v == "OK" || v == "NG" || v == "Bを広げる" || v == "atを増す";
}

const char* const kCircled[] = {"", "①", "②", "③"};

constexpr const char* kUnwritten = "\x1f";

}  // namespace

std::vector<int> StaleSteps(const Form& f, std::map<std::string, int>* shownBy) {
  const Screen sheet = f.screen();
  if (sheet == Screen::Start) return {};
  auto copy = CopyOf(f);
  // Every cell of the copy starts from a text no step writes, so that each cell
  // a step writes is seen, the same value too. The steps read only cells that
  // they or the steps before them have just written.
  for (Control* c : copy->form.model.controls.all())
    if (c->kind() == ControlKind::Cell) c->setText(kUnwritten);
  // The step that last wrote each control of the copy.
  std::unordered_map<const Control*, int> writer;
  int current = 0;
  copy->form.model.controls.onChanged = [&](const Control& c) {
    if (Shown(c)) writer[&c] = current;
  };
  int failed = 0;
  for (const Step& s : StepsOf(sheet)) {
    current = s.number;
    const std::size_t before = copy->desk.boxes.size();
    copy->form.click(s.button);
    if (copy->desk.boxes.size() > before) {
      failed = s.number;
      break;
    }
  }
  copy->form.model.controls.onChanged = nullptr;

  bool stale[4] = {false, false, false, false};
  for (const auto& [control, step] : writer) {
    if (shownBy && control->kind() == ControlKind::Cell) (*shownBy)[control->name()] = step;
    if (stale[step]) continue;
    const Control* mine = f.model.controls.find(control->name());
    if (!mine || !SameLook(*mine, *control)) stale[step] = true;
  }
  if (failed > 0)
    for (const CheckResult& c : SheetChecks(f.model, sheet, 0))
      if (c.step >= failed && IsVerdict(c.verdict)) stale[c.step] = true;

  std::vector<int> out;
  for (int step = 1; step <= 3; ++step)
    if (stale[step]) out.push_back(step);
  return out;
}

std::string StepMarks(const std::vector<int>& steps) {
  std::string out;
  for (int s : steps) {
    if (s < 1 || s > 3) continue;
    if (!out.empty()) out += ' ';
    out += kCircled[s];
  }
  return out;
}

std::vector<int> NeverComputed(const Form& f, const std::vector<int>& stale,
                               const std::map<std::string, int>& shownBy) {
  std::vector<int> out;
  for (int step : stale) {
    bool cells = false, shown = false;
    for (const auto& [name, by] : shownBy) {
      if (by != step) continue;
      const Control* c = f.model.controls.find(name);
      if (!c) continue;
      cells = true;
      shown = shown || c->text() != c->spec().text;
    }
    if (cells && !shown) out.push_back(step);
  }
  return out;
}

std::string StaleStatusLine(const std::vector<int>& steps, const std::vector<int>& never) {
  std::vector<int> changed;
  for (int s : steps)
    if (std::find(never.begin(), never.end(), s) == never.end()) changed.push_back(s);
  std::string out;
  if (!changed.empty()) out = "入力が変更されています。" + StepMarks(changed) + " を計算し直してください";
  if (!never.empty()) out += (out.empty() ? "" : "。") + StepMarks(never) + " は未計算です";
  return out;
}

std::string StaleStatusLine(const Form& f) {
  std::map<std::string, int> shownBy;
  const std::vector<int> stale = StaleSteps(f, &shownBy);
  return StaleStatusLine(stale, NeverComputed(f, stale, shownBy));
}

std::string StalePageLine(const std::vector<int>& steps) {
  if (steps.empty()) return {};
  return "再計算が必要: " + StepMarks(steps);
}

int PressAllSteps(Form& f) {
  MessageSink* const own = f.model.messages;
  CountingSink counting(own);
  f.model.messages = &counting;
  int failed = 0;
  try {
    for (const Step& s : StepsOf(f.screen())) {
      f.click(s.button);
      if (counting.shown > 0) {
        failed = s.number;
        break;
      }
    }
  } catch (...) {
    f.model.messages = own;
    throw;
  }
  f.model.messages = own;
  return failed;
}

void InstallRecalcAllAction(Form& f) {
  f.actions["RecalcAllAction"] = [&f] { PressAllSteps(f); };
}

}  // namespace fundolo
