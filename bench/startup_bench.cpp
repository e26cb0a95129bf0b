// Start-up as the user waits for it: from just before the process is started
// until the start screen is shown (startup_harness, offscreen), and a whole
// fundolo-cli script that opens both sheets.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "spawn.h"

namespace {

using Run = bench::Spawned;
using bench::Spawn;

void BM_WindowStartUp(benchmark::State& state) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  for (auto _ : state) {
    const Run r = Spawn({FUNDOLO_STARTUP_HARNESS});
    if (r.status != 0 || r.out.empty()) {
      state.SkipWithError("the harness did not report the start screen");
      return;
    }
    state.SetIterationTime((std::atoll(r.out.c_str()) - r.started) / 1e9);
  }
}

void BM_CliOpensBothSheets(benchmark::State& state) {
  for (auto _ : state) {
    const Run r = Spawn({FUNDOLO_CLI, "script", FUNDOLO_BENCH_DIR "/open-both-sheets.txt"});
    if (r.status != 0) {
      state.SkipWithError("fundolo-cli failed");
      return;
    }
    state.SetIterationTime((r.ended - r.started) / 1e9);
  }
}

BENCHMARK(BM_WindowStartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CliOpensBothSheets)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
