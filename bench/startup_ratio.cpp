// Start-up held as a ratio to a bare Qt window: the program (startup_harness) and
// the probe (bare_window_probe) are started in turn, a few warm-up pairs first and
// then PAIRS pairs, and each case prints the median of the pairs' ratios and the
// medians of both. Absolute times differ between machines and with the load of
// the moment; a ratio of runs next to each other does not.
//   startup_ratio HARNESS PROBE STRIP_FILE MAT_FILE [PAIRS]
// Ends with status 1 when a ratio is above its goal.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "spawn.h"

namespace {

struct Run {
  bool ok = false;
  double ms = 0;       // process start to the painted screen
  double extraMs = 0;  // what the harness measured inside (the switch), if anything
  double peakMiB = 0;  // the process's peak resident memory
};

// Starts a program and reads the moment it printed (and the harness's own measure).
Run Spawn(const std::vector<std::string>& args) {
  Run r;
  const bench::Spawned s = bench::Spawn(args);
  if (!s.ran) return r;
  long long shown = 0, extra = -1;
  const int fields = std::sscanf(s.out.c_str(), "%lld %lld", &shown, &extra);
  r.ok = WIFEXITED(s.status) && WEXITSTATUS(s.status) == 0 && fields >= 1;
  r.ms = (shown - s.started) / 1e6;
  r.extraMs = fields == 2 ? extra / 1e6 : 0;
  r.peakMiB = s.usage.ru_maxrss / 1024.0;
  return r;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

constexpr int kWarmUp = 2;

struct Case {
  const char* title;
  std::vector<std::string> program;
  double goal;         // of the ratio program / probe
  double memoryGoal;   // of the ratio of the peak memories: what it was before the
                       // sheets were made when first shown, measured here
  bool inside = false;  // the harness's own measure (the switch) against the probe's start
  double pauseMs = 0;   // the longest pause the user should see, printed beside it
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: startup_ratio HARNESS PROBE STRIP_FILE MAT_FILE [PAIRS]\n");
    return 2;
  }
  const std::string harness = argv[1], probe = argv[2];
  const int pairs = argc > 5 ? std::max(1, std::atoi(argv[5])) : 15;
  const std::vector<Case> cases = {
      {"start screen", {harness}, 1.5, 1.26},
      {"start with a strip file", {harness, argv[3]}, 2.0, 1.35},
      {"start with a mat file", {harness, argv[4]}, 2.0, 1.36},
      {"first switch to the strip sheet", {harness, "--switch", "strip"}, 1.5, 1.34, true, 50},
      {"first switch to the mat sheet", {harness, "--switch", "mat"}, 1.5, 1.36, true, 50},
  };
  int status = 0;
  std::printf("%d pairs after %d warm-up pairs; medians, program against a bare window\n", pairs,
              kWarmUp);
  for (const Case& c : cases) {
    std::vector<double> ratios, programMs, probeMs, memRatios, programMiB, probeMiB;
    for (int i = 0; i < kWarmUp + pairs; ++i) {
      const Run p = Spawn(c.program);
      const Run b = Spawn({probe});
      if (!p.ok || !b.ok) {
        std::printf("  %-34s FAILED: %s did not report its painted screen\n", c.title,
                    p.ok ? "the probe" : "the program");
        status = 1;
        break;
      }
      if (i < kWarmUp) continue;
      const double mine = c.inside ? p.extraMs : p.ms;
      ratios.push_back(mine / b.ms);
      programMs.push_back(mine);
      probeMs.push_back(b.ms);
      memRatios.push_back(p.peakMiB / b.peakMiB);
      programMiB.push_back(p.peakMiB);
      probeMiB.push_back(b.peakMiB);
    }
    if (ratios.empty()) continue;
    const double ratio = Median(ratios);
    const bool ok = ratio <= c.goal;
    if (!ok) status = 1;
    std::printf("  %-34s %5.2f x (goal %.1f x) %-6s  %7.1f ms against %6.1f ms", c.title, ratio,
                c.goal, ok ? "ok" : "MISSED", Median(programMs), Median(probeMs));
    if (c.pauseMs > 0) std::printf("  (a pause of at most %g ms)", c.pauseMs);
    std::printf("\n");
    const double mem = Median(memRatios);
    const bool memOk = mem <= c.memoryGoal;
    if (!memOk) status = 1;
    std::printf("  %-34s %5.2f x (goal %.2f x) %-6s  %7.1f MiB against %5.1f MiB at most\n", "",
                mem, c.memoryGoal, memOk ? "ok" : "MISSED", Median(programMiB), Median(probeMiB));
    std::fflush(stdout);
  }
  return status;
}
