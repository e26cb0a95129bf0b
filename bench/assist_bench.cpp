// The design assist: all proposals of one sheet, every candidate typed into a
// headless copy and the sheet's steps pressed. Held to 20 ms a sheet by run.sh.
//   assist_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "assist/design_assist.h"
#include "checks/headless.h"

namespace fundolo {
namespace {

using Typed = std::vector<std::pair<const char*, const char*>>;

void Type(Form& f, const Typed& inputs) {
  for (const auto& [name, text] : inputs) {
    const std::string n = name;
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
const Typed kMatFixable = {
    {"Edit20", "1200"},  {"Edit21", "364"},    {"Edit22", "546"},    {"Edit25", "18"},
    {"Edit26", "10"},    {"Edit23", "50"},     {"ComboBox5", "0"},   {"ComboBox11", "0"},
    {"ComboBox7", "0"},  {"ComboBox12", "0"},  {"Edit28", "30"},     {"Edit31", "30"},
    {"Edit30", "30"},    {"Edit42", "30"},     {"Edit33", "364"},    {"Edit35", "15"},
    {"Edit36", "60"},    {"Edit44", "182"},    {"ComboBox8", "0"},   {"ComboBox9", "0"}};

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
BENCHMARK(BM_AssistStripChain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssistMatFixable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssistMatEveryLadderToItsEnd)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fundolo

BENCHMARK_MAIN();
