// The project panel's refresh: every line of a house project of 50 lines read
// headless from its file, as the panel does in the background (wanted: under 1 s).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "project/project_file.h"
#include "project/project_summary.h"

namespace fundolo::project {
namespace {

namespace fs = std::filesystem;

void BM_Refresh50Lines(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / "fundolo-project-bench";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path file = dir / "bench.fundolo";
  const fs::path data = fs::path(FUNDOLO_BENCH_DATA);
  const char* kinds[] = {"strip-ok.nuk", "strip-ng.nuk", "strip-eccentric.nuk", "mat-ok.bek",
                         "mat-ng.bek"};
  Project p;
  for (int i = 0; i < 50; ++i) {
    const std::string kind = kinds[i % 5];
    const fs::path line = dir / ("L" + std::to_string(i + 1) + fs::path(kind).extension().string());
    fs::copy_file(data / kind, line);
    AddLine(p, file, line);
  }
  for (auto _ : state) {
    const std::vector<LineSummary> s =
        SummarizeProject(p, file, static_cast<unsigned>(state.range(0)));
    benchmark::DoNotOptimize(s.data());
  }
  fs::remove_all(dir);
}
// One thread, and one per core as the panel runs it.
BENCHMARK(BM_Refresh50Lines)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace fundolo::project

BENCHMARK_MAIN();
