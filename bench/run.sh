#!/usr/bin/env bash
# Runs the benchmarks of a build and holds them to their targets. Start-up is held
# as a ratio to a bare Qt window with one label in the sheets' font, started in
# turn with the program (startup_ratio): the start screen painted within 1.5 times
# the bare window's time, a data file given on the command line painted on its
# sheet within 2 times, the first switch to either sheet painted within 1.5 times
# (about 50 ms here), and no more peak memory than before the sheets were made
# lazily. Each step ①②③ of either sheet, the view's update included, takes less
# than 2 ms; one data file is read, recalculated and written in memory in less
# than 100 µs, and `check` goes through 10,000 files on disk in less than 2 s
# with every core; the design assist makes all proposals of one sheet in less
# than 20 ms for the named sheets, and in less than 50 ms for the median of
# realistic failing sheets; the project panel reads the 50 lines of a project in
# less than 1 s.
#   bash bench/run.sh BUILD_DIR        (BENCH_BATCH=0 leaves the batch ones out;
#                                       STARTUP_PAIRS=N sets the pairs of start-ups, 15)
set -euo pipefail
build=$(realpath "${1:?usage: run.sh BUILD_DIR}")
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen

echo "== start-up against a bare window, in turn"
status=0
"$build/bench/startup_ratio" "$build/bench/startup_harness" "$build/bench/bare_window_probe" \
  "$here/../tests/data/batch/strip-ok.nuk" "$here/../tests/data/batch/mat-ok.bek" \
  "${STARTUP_PAIRS:-15}" || status=1
echo "== start-up"
"$build/bench/startup_bench" --benchmark_out="$out/startup.csv" --benchmark_out_format=csv
echo "== /usr/bin/time fundolo-cli script bench/open-both-sheets.txt"
/usr/bin/time -f '%e s elapsed, %U s user, %S s system, %M KB at most' \
  "$build/src/cli/fundolo-cli" script "$here/open-both-sheets.txt" >/dev/null
echo "== steps"
"$build/bench/step_bench" --benchmark_out="$out/steps.csv" --benchmark_out_format=csv
echo "== design assist"
"$build/bench/assist_bench" --benchmark_out="$out/assist.csv" --benchmark_out_format=csv
echo "== project"
"$build/bench/project_bench" --benchmark_out="$out/project.csv" --benchmark_out_format=csv
if [ "${BENCH_BATCH:-1}" = 1 ]; then
  echo "== batch"
  # The CSV needs the same counters in every row: one file of each kind of row.
  "$build/bench/batch_bench" --benchmark_filter=InMemory \
    --benchmark_out="$out/batch-memory.csv" --benchmark_out_format=csv
  "$build/bench/batch_bench" --benchmark_filter=CheckTenThousand \
    --benchmark_out="$out/batch-check.csv" --benchmark_out_format=csv
  "$build/bench/batch_bench" --benchmark_filter='-InMemory|CheckTenThousand'
fi

# name,iterations,real_time,cpu_time,time_unit,... ; the time in ms against a target.
check() {
  awk -F, -v pattern="$2" -v target="$3" '
    $1 ~ pattern {
      t = $3; u = $5
      if (u == "ns") t /= 1e6; else if (u == "us") t /= 1e3; else if (u == "s") t *= 1e3
      gsub(/"/, "", $1)
      verdict = t < target ? "ok" : "MISSED"
      if (t >= target) missed = 1
      printf "  %-50s %9.3f ms  (target %g ms) %s\n", $1, t, target, verdict
    }
    END { exit missed }' "$1"
}
echo "== targets"
check "$out/steps.csv" 'BM_(Strip|Mat)[123]' 2 || status=1
check "$out/assist.csv" 'BM_Assist(Strip|Mat)' 20 || status=1
check "$out/assist.csv" 'BM_AssistRealistic' 50 || status=1
check "$out/project.csv" 'BM_Refresh50Lines' 1000 || status=1
if [ "${BENCH_BATCH:-1}" = 1 ]; then
  check "$out/batch-memory.csv" 'BM_Recalc(Strip|Mat)InMemory' 0.1 || status=1
  check "$out/batch-check.csv" 'BM_CheckTenThousandFiles' 2000 || status=1
fi
exit $status
