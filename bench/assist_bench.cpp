// The design assist: all proposals of one sheet, every candidate typed into a
// headless copy and the sheet's steps pressed. Held by run.sh to 20 ms for each
// named sheet, and to 50 ms for the median of realistic failing sheets.
//   assist_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

#include <string>
#include <utility>
#include <vector>

#include "assist/design_assist.h"
#include "checks/headless.h"

namespace fundolo {
namespace {

using Typed = std::vector<std::pair<const char*, const char*>>;

// Enters the inputs in list order, picking the form call by the prefix of the field's name. A
// ComboBox text goes through std::stoi, so it must be a number; a CheckBox is set for "1" and
// cleared for any other text.
void Type(Form& f, const Typed& inputs) {
  for (const auto& [name, text] : inputs) {
    const std::string n = name;
    // rfind with position 0 can match only at the start of the name, so this is a prefix test.
    if (n.rfind("ComboBox", 0) == 0)
      f.choose(n, std::stoi(text));
    else if (n.rfind("CheckBox", 0) == 0)
      f.check(n, std::string(text) == "1");
    else
      f.type(n, text);
  }
}

// Sheets that keep the assist busy: a chain through all three steps, the
// stirrups and the torsion check; a mat whose ground, slab and beam all fail,
// so that every ladder is climbed to its end.
const Typed kStripChain = {
    {"Edit1", "300"},    {"Edit2", "1000"},    {"Edit3", "90"},     {"Edit4", "30"},
    {"Edit5", "24"},     {"Edit6", "15"},      {"Edit15", "15"},    {"Edit8", "35"},
    {"Edit10", "364"},   {"Edit13", "40"},     {"ComboBox2", "0"},  {"ComboBox3", "0"},
    {"CheckBox1", "1"},  {"Edit17", "40"},     {"CheckBox5", "1"},  {"Edit43", "364"},
    {"Edit45", "349"},   {"Edit46", "273"},    {"Edit47", "259"}};
const Typed kMatWorst = {
    {"Edit20", "6000"},  {"Edit21", "364"},    {"Edit22", "546"},    {"Edit25", "15"},
    {"Edit26", "10"},    {"Edit23", "30"},     {"ComboBox5", "0"},   {"ComboBox11", "0"},
    {"ComboBox7", "0"},  {"ComboBox12", "0"},  {"Edit28", "30"},     {"Edit31", "30"},
    {"Edit30", "30"},    {"Edit42", "30"},     {"Edit33", "364"},    {"Edit35", "15"},
    {"Edit36", "60"},    {"Edit44", "182"},    {"ComboBox8", "0"},   {"ComboBox9", "0"},
    {"CheckBox2", "1"},  {"Edit39", "40"}};
// Fills the same fields as kMatWorst except CheckBox2 and Edit39, which it leaves alone. Only
// three shared values differ: Edit20 is 1200 instead of 6000, Edit25 18 instead of 15 and Edit23
// 50 instead of 30.
const Typed kMatFixable = {
    {"Edit20", "1200"},  {"Edit21", "364"},    {"Edit22", "546"},    {"Edit25", "18"},
    {"Edit26", "10"},    {"Edit23", "50"},     {"ComboBox5", "0"},   {"ComboBox11", "0"},
    {"ComboBox7", "0"},  {"ComboBox12", "0"},  {"Edit28", "30"},     {"Edit31", "30"},
    {"Edit30", "30"},    {"Edit42", "30"},     {"Edit33", "364"},    {"Edit35", "15"},
    {"Edit36", "60"},    {"Edit44", "182"},    {"ComboBox8", "0"},   {"ComboBox9", "0"}};

// The form is made and filled once, outside the timed loop, so an iteration costs one Advise call,
// the count of its proposals and the release of its result.
void Advice(benchmark::State& state, const char* screen, const Typed& inputs) {
  HeadlessForm w;
  w.form.FormCreate();
  w.desk.boxes.clear();
  w.form.click(screen);
  Type(w.form, inputs);
  std::size_t proposals = 0;
  int status = 0;
  for (auto _ : state) {
    const assist::DesignAdvice a = assist::Advise(w.form);
    // Set back on each pass, so the counter shows the proposals of one call and does not grow with
    // the number of iterations.
    proposals = 0;
    for (const auto& c : a.checks) proposals += c.proposals.size();
    status = a.status();
    benchmark::DoNotOptimize(proposals);
  }
  state.counters["proposals"] = static_cast<double>(proposals);
  state.counters["status"] = status;
}

void BM_AssistStripChain(benchmark::State& s) { Advice(s, "Panel3", kStripChain); }
void BM_AssistMatFixable(benchmark::State& s) { Advice(s, "Panel210", kMatFixable); }
void BM_AssistMatEveryLadderToItsEnd(benchmark::State& s) { Advice(s, "Panel210", kMatWorst); }
// Failing sheets of two-storey wooden houses: spans 91 to 455 cm, beams b 12 to
// 18 cm and h 36 to 70 cm, loads and grounds over the usual ranges.
std::vector<std::vector<std::pair<std::string, std::string>>> RealisticSheets(bool strip) {
  // The seed is fixed for each kind of sheet, so runs of one build measure the same sheets. The
  // draws follow the order of the lists below: a field added or moved changes every value drawn
  // after it.
  std::mt19937 rng(strip ? 3232 : 2323);
  auto pick = [&](int lo, int hi, int step) {
    // Draws lo plus a whole number of steps, both ends included: pick(91, 455, 91) has (455 - 91)
    // / 91 = 4 steps and gives 91, 182, 273, 364 or 455. hi can come up only if step divides hi -
    // lo.
    return std::to_string(lo + step * std::uniform_int_distribution<int>(0, (hi - lo) / step)(rng));
  };
  // The pairs own their strings, unlike Typed, because the drawn texts are temporaries.
  std::vector<std::vector<std::pair<std::string, std::string>>> out;
  // Draws until 40 sheets are kept, with no limit on the tries, so the ranges have to go on
  // yielding failing sheets.
  while (out.size() < 40) {
    std::vector<std::pair<std::string, std::string>> in;
    if (strip)
      in = {{"Edit1", pick(30, 160, 5)},  {"Edit2", pick(500, 1200, 50)}, {"Edit3", pick(40, 75, 5)},
            {"Edit4", pick(30, 70, 5)},   {"Edit5", pick(24, 30, 6)},     {"Edit6", pick(15, 20, 5)},
            {"Edit15", pick(12, 18, 3)},  {"ComboBox1", pick(0, 1, 1)},   {"Edit8", pick(20, 30, 5)},
            {"Edit10", pick(91, 455, 91)}, {"Edit13", pick(36, 70, 2)},   {"ComboBox2", pick(1, 4, 3)},
            {"ComboBox3", pick(1, 4, 3)}};
    else
      in = {{"Edit20", pick(200, 900, 50)}, {"Edit21", pick(273, 455, 91)}, {"Edit22", pick(455, 728, 91)},
            {"Edit25", pick(15, 20, 5)},      {"Edit26", pick(12, 20, 4)},    {"Edit23", pick(30, 70, 5)},
            {"ComboBox5", pick(0, 2, 1)},     {"ComboBox11", pick(0, 2, 1)},  {"ComboBox7", pick(0, 2, 1)},
            {"ComboBox12", pick(0, 2, 1)},    {"Edit28", pick(15, 25, 5)},    {"Edit31", pick(15, 25, 5)},
            {"Edit30", pick(15, 25, 5)},      {"Edit42", pick(15, 25, 5)},    {"Edit33", pick(91, 455, 91)},
            {"Edit35", pick(12, 18, 3)},      {"Edit36", pick(36, 70, 2)},    {"Edit44", pick(91, 182, 91)},
            {"ComboBox8", pick(1, 5, 4)},     {"ComboBox9", pick(1, 5, 4)}};
    // Each draw gets a new window, so nothing typed for a rejected sheet reaches the next one.
    HeadlessForm w;
    w.form.FormCreate();
    w.desk.boxes.clear();
    w.form.click(strip ? "Panel3" : "Panel210");
    for (const auto& [n, t] : in) {
      // The drawn lists hold no CheckBox; one added here would fall through to type, here and in
      // Realistic.
      if (n.rfind("ComboBox", 0) == 0)
        w.form.choose(n, std::stoi(t));
      else
        w.form.type(n, t);
    }
    const StepsRun run = RunSteps(w);
    // A sheet is kept only if no step failed and at least one check is not ok. One that stops at a
    // step is dropped, as is one that passes everything.
    bool fails = run.failedStep == 0;
    if (fails) {
      fails = false;
      for (const CheckResult& c : SheetChecks(w.form.model, w.form.screen(), 0)) fails |= !c.ok();
    }
    if (fails) out.push_back(in);
  }
  return out;
}

// The median time of one sheet's proposals over the realistic failing sheets.
void Realistic(benchmark::State& state, bool strip) {
  const auto sheets = RealisticSheets(strip);
  std::vector<std::unique_ptr<HeadlessForm>> windows;
  for (const auto& in : sheets) {
    auto w = std::make_unique<HeadlessForm>();
    w->form.FormCreate();
    w->desk.boxes.clear();
    w->form.click(strip ? "Panel3" : "Panel210");
    for (const auto& [n, t] : in) {
      if (n.rfind("ComboBox", 0) == 0)
        w->form.choose(n, std::stoi(t));
      else
        w->form.type(n, t);
    }
    windows.push_back(std::move(w));
  }
  double worst = 0;
  int fixed = 0, ground = 0;
  // An untimed pass, one call for each sheet, so that fixed and ground count sheets whatever the
  // number of iterations.
  for (const auto& w : windows) {
    const assist::DesignAdvice a = assist::Advise(w->form);
    fixed += a.status() == 1;
    ground += a.groundFinding;
  }
  for (auto _ : state) {
    std::vector<double> times;
    for (const auto& w : windows) {
      const auto start = std::chrono::steady_clock::now();
      const assist::DesignAdvice a = assist::Advise(w->form);
      benchmark::DoNotOptimize(a.checks.size());
      // The clock is read while the advice is still alive, so its destruction is not in the time.
      times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    worst = std::max(worst, times.back());
    // The iteration counts as the median sheet, not the sum: with 40 sheets this is times[20], the
    // upper of the two middle values. A pass therefore takes far longer than the time reported.
    state.SetIterationTime(times[times.size() / 2]);
  }
  // The slowest single call over all iterations, from seconds to milliseconds: 0.02 becomes 20.
  state.counters["worst_ms"] = worst * 1e3;
  state.counters["sheets"] = static_cast<double>(windows.size());
  state.counters["fixed"] = fixed;          // every check passes with the chain
  state.counters["ground"] = ground;        // a ground finding stands
}

void BM_AssistRealisticStripMedian(benchmark::State& s) { Realistic(s, true); }
void BM_AssistRealisticMatMedian(benchmark::State& s) { Realistic(s, false); }
// UseManualTime makes the library report what SetIterationTime was given; without it the figure
// would be the whole pass over the sheets.
BENCHMARK(BM_AssistRealisticStripMedian)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssistRealisticMatMedian)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssistStripChain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssistMatFixable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssistMatEveryLadderToItsEnd)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fundolo

BENCHMARK_MAIN();
