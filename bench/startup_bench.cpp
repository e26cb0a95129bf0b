// Start-up as the user waits for it: from just before the process is started
// until the start screen is shown (startup_harness, offscreen), and a whole
// fundolo-cli script that opens both sheets.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long NowNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

struct Run {
  long long started = 0, ended = 0;
  std::string out;
  int status = -1;
};

// Starts a program with its standard output in a pipe and waits for its end.
Run Spawn(const std::vector<std::string>& args) {
  Run r;
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return r;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 1, 0);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid;
  r.started = NowNs();
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (rc == 0) {
    char buf[4096];
    ssize_t k;
    while ((k = read(pipeFds[0], buf, sizeof buf)) > 0) r.out.append(buf, k);
    waitpid(pid, &r.status, 0);
  }
  r.ended = NowNs();
  close(pipeFds[0]);
  return r;
}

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
