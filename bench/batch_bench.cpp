// The batch commands: one file recalculated and written, in memory and through the
// file system, and `check` over 10,000 files on disk with every core.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli/batch.h"
#include "cli/batch_file.h"
#include "cli/script.h"
#include "files/data_file.h"
#include "files/mat_file.h"
#include "files/strip_file.h"
#include "files/text_file.h"

namespace fundolo {
namespace {

namespace fs = std::filesystem;

// A strip and a mat sheet with every step's inputs, written by Save As: the files
// a designer keeps.
const char* kMakeFiles = R"(sheet strip
set Edit34 布の家
set Edit1 50
set Edit2 1000
set Edit3 45
set Edit6 15
set Edit5 24
set Edit4 30
set Edit15 15
choose ComboBox1 1
set Edit8 20
check CheckBox5 1
set Edit10 364
set Edit13 60
choose ComboBox2 1
choose ComboBox3 1
check CheckBox1 1
set Edit17 20
set Edit43 364
set Edit45 349
set Edit46 273
set Edit47 259
saveas DIR/plan.nuk
sheet mat
set Edit41 べたの家
set Edit20 100
set Edit21 300
set Edit22 500
set Edit25 15
set Edit26 30
set Edit23 20
set Edit28 20
set Edit31 20
set Edit30 20
set Edit42 20
set Edit33 364
set Edit35 30
set Edit36 60
set Edit44 150
check CheckBox2 1
choose ComboBox10 2
set Edit39 20
choose ComboBox8 11
choose ComboBox9 11
saveas DIR/plan.bek
)";

// The folders the run made, removed at its end.
std::vector<fs::path> gMadeDirs;

// A folder of its own for the run, in memory (tmpfs) where the system has one.
const fs::path& WorkDir() {
  static const fs::path dir = [] {
    fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path d = base / ("fundolo-batch-bench-" + std::to_string(std::random_device{}()));
    fs::create_directories(d);
    gMadeDirs.push_back(d);
    std::string script = kMakeFiles;
    for (std::size_t at; (at = script.find("DIR")) != std::string::npos;)
      script.replace(at, 3, d.string());
    std::istringstream in(script);
    std::ostringstream out, err;
    ScriptRunner runner(out, err);
    if (runner.run(in) != 0 || !fs::exists(d / "plan.nuk") || !fs::exists(d / "plan.bek")) {
      std::cerr << "cannot write the benchmark's files: " << err.str() << "\n";
      std::exit(1);
    }
    return d;
  }();
  return dir;
}

std::string Bytes(const fs::path& p) {
  std::string bytes;
  ReadFileBytes(p, bytes);
  return bytes;
}

// Bytes in, bytes out, with the very reader, steps and writer of Open and Save:
// a window of its own, the lines split as Open splits them, ①②③ clicked, the
// file's lines as Save writes them, in code page 932. With windowTimed false the
// making and the end of the window are left out of the time: what is left is the
// read, the steps and the write.
void RecalcInMemory(benchmark::State& state, bool strip, bool windowTimed) {
  const std::string bytes = Bytes(WorkDir() / (strip ? "plan.nuk" : "plan.bek"));
  std::size_t written = 0;
  for (auto _ : state) {
    if (!windowTimed) state.PauseTiming();
    auto w = std::make_unique<batch::FileWindow>("");
    w->form.FormCreate();
    w->form.click(strip ? "Panel3" : "Panel210");
    if (!windowTimed) state.ResumeTiming();
    const DataLines data =
        SplitDataFile(bytes, strip ? kStripLineCount : kMatLineCount, kMatLineCount, "plan");
    if (strip) {
      ReadStripFile(w->form.model, w->form.strip, data.lines, "plan");
      w->form.strip.DrawFigures();
    } else {
      ReadMatFile(w->form.model, w->form.mat, data.lines, "plan");
      w->form.mat.DrawSectionSketches();
    }
    const batch::StepsRun run = batch::RunSteps(*w);
    if (run.failedStep) state.SkipWithError("a step failed");
    const std::vector<std::string> lines =
        strip ? StripFileLines(w->form.model, SaveCommand::Save) : MatFileLines(w->form.model);
    const std::string out = EncodeText(JoinLines(lines), TextEncoding::Cp932);
    written += out.size();
    benchmark::DoNotOptimize(out.data());
    if (!windowTimed) state.PauseTiming();
    w.reset();
    if (!windowTimed) state.ResumeTiming();
  }
  state.counters["bytes"] = static_cast<double>(written) / static_cast<double>(state.iterations());
}

void BM_RecalcStripInMemory(benchmark::State& state) { RecalcInMemory(state, true, true); }
void BM_RecalcMatInMemory(benchmark::State& state) { RecalcInMemory(state, false, true); }
void BM_ReadStepsWriteStrip(benchmark::State& state) { RecalcInMemory(state, true, false); }
void BM_ReadStepsWriteMat(benchmark::State& state) { RecalcInMemory(state, false, false); }
BENCHMARK(BM_RecalcStripInMemory)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecalcMatInMemory)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadStepsWriteStrip)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadStepsWriteMat)->Unit(benchmark::kMicrosecond);

// What recalc does for one file, through the file system: Open, ①②③, Save (a
// temporary file beside the output, synced, then renamed over it).
void RecalcOnDisk(benchmark::State& state, const char* name) {
  const fs::path in = WorkDir() / name;
  const fs::path out = WorkDir() / (std::string("out-") + name);
  for (auto _ : state) {
    const batch::RecalcOutcome r = batch::RecalcFile(in.string(), out.string(), false);
    if (!r.written) state.SkipWithError("not written");
  }
}
void BM_RecalcStripFile(benchmark::State& state) { RecalcOnDisk(state, "plan.nuk"); }
void BM_RecalcMatFile(benchmark::State& state) { RecalcOnDisk(state, "plan.bek"); }
BENCHMARK(BM_RecalcStripFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecalcMatFile)->Unit(benchmark::kMicrosecond);

// The share of a fresh window alone in the figures above.
void BM_NewWindow(benchmark::State& state) {
  for (auto _ : state) {
    batch::FileWindow w("");
    w.form.FormCreate();
    benchmark::DoNotOptimize(&w);
  }
}
BENCHMARK(BM_NewWindow)->Unit(benchmark::kMicrosecond);

// `fundolo-cli check` over 10,000 files on disk (half strip, half mat), with one
// thread per core; the files are written once, on the real disk's temporary
// folder.
const std::vector<std::string>& TenThousandFiles() {
  static const std::vector<std::string> files = [] {
    const fs::path dir = fs::temp_directory_path() /
                         ("fundolo-check-bench-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    gMadeDirs.push_back(dir);
    const std::string strip = Bytes(WorkDir() / "plan.nuk");
    const std::string mat = Bytes(WorkDir() / "plan.bek");
    std::vector<std::string> out;
    for (int i = 0; i < 10000; ++i) {
      const bool s = i % 2 == 0;
      const fs::path p = dir / ("plan" + std::to_string(i) + (s ? ".nuk" : ".bek"));
      std::ofstream(p, std::ios::binary) << (s ? strip : mat);
      out.push_back(p.string());
    }
    return out;
  }();
  return files;
}

void BM_CheckTenThousandFiles(benchmark::State& state) {
  std::vector<std::string> args = TenThousandFiles();
  args.push_back("--no-progress");
  for (auto _ : state) {
    std::ostringstream out, err;
    const int status = batch::RunCheckCommand(args, out, err);
    if (status != 0)
      state.SkipWithError(("status " + std::to_string(status) + ": " + err.str()).c_str());
  }
  state.counters["threads"] = std::thread::hardware_concurrency();
  state.counters["files"] = 10000;
}
BENCHMARK(BM_CheckTenThousandFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
}  // namespace fundolo

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  for (const auto& d : fundolo::gMadeDirs) std::filesystem::remove_all(d, ec);
  return 0;
}
