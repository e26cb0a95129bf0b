#!/usr/bin/env bash
# Runs the fuzz targets of a fuzz build, each for FUZZ_SECONDS (60 unless said),
# FUZZ_JOBS of them at once (1 unless said), and sums up what they did:
#   FUZZ_SECONDS=600 FUZZ_JOBS=6 bash fuzz/run.sh BUILD_DIR [TARGET...]
# Each target grows its corpus in BUILD_DIR/fuzz-corpus/TARGET, starting from the
# seeds in fuzz/corpus/TARGET; an input that breaks a property, crashes or takes
# longer than 10 seconds lands in BUILD_DIR/fuzz-findings/ (emptied for each target
# it runs) and makes the run fail.
# Keep such an input in tests/data/fuzz-regressions/TARGET/ once it is understood:
# the tests run every file there through the target's body.
# FUZZ_KEEP_GOING=1 goes on after a finding (libFuzzer's fork mode).
set -uo pipefail

# All in one function, read before anything runs: editing this file while a long
# run goes on cannot break it.
main() {
  build=$(realpath "${1:?usage: run.sh BUILD_DIR [TARGET...]}")
  shift
  here=$(cd "$(dirname "$0")" && pwd)
  seconds=${FUZZ_SECONDS:-60}
  jobs=${FUZZ_JOBS:-1}
  targets=("$@")
  [ ${#targets[@]} -gt 0 ] || targets=(parse_number comma_text text_file load_file strip_file mat_file sheet_fields
    script recovery companion arguments settings)

  findings=$build/fuzz-findings
  mkdir -p "$findings"
  # Leaks of third-party libraries (fontconfig, which the settings target's window
  # starts) are suppressed as in the tests; ours are not.
  export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/../tests/hardening/lsan.supp:print_suppressions=0}
  # The bodies' scratch files go below the build, not into the shared /tmp.
  export TMPDIR=$build/fuzz-tmp
  mkdir -p "$TMPDIR"

  run_one() {
    local t=$1
    local program=$build/fuzz/fuzz_$t corpus=$build/fuzz-corpus/$t log=$build/fuzz-$t.log
    mkdir -p "$corpus"
    rm -f "$findings/$t-"*
    local extra=()
    # Data files are a few kilobytes; a long line is worth trying.
    case $t in strip_file | mat_file | text_file | load_file) extra+=(-max_len=16384) ;; esac
    [ "${FUZZ_KEEP_GOING:-0}" = 1 ] && extra+=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1)
    # A settings value "@Variant(...)" gives Qt a count to allocate for: an
    # impossible size must come back as null, as from the system's allocator (Qt
    # then stops reading), not stop the sanitizer's.
    local asan=${ASAN_OPTIONS:-}
    if [ "$t" = settings ]; then
      asan=${asan:+$asan:}allocator_may_return_null=1:max_allocation_size_mb=2048
      extra+=(-malloc_limit_mb=1048576)
    fi
    ASAN_OPTIONS=$asan "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$findings/$t-" "${extra[@]}" "$corpus" "$here/corpus/$t" >"$log" 2>&1
  }

  running=0
  for t in "${targets[@]}"; do
    [ -x "$build/fuzz/fuzz_$t" ] || { echo "no fuzz program for $t in $build/fuzz" >&2; exit 2; }
    run_one "$t" &
    running=$((running + 1))
    if [ $running -ge "$jobs" ]; then
      wait -n
      running=$((running - 1))
    fi
  done
  wait

  status=0
  printf '%-14s %12s %10s %8s  %s\n' target executions exec/s corpus findings
  for t in "${targets[@]}"; do
    log=$build/fuzz-$t.log
    execs=$(grep -ho 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
    # Fork mode reports its progress lines instead of the final statistics.
    [ -n "$execs" ] || execs=$(grep -o '^#[0-9]*' "$log" | tail -1 | tr -d '#')
    rate=$(grep -ho 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
    [ -n "$rate" ] || rate=$(grep -o 'exec/s: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$')
    corpus=$(find "$build/fuzz-corpus/$t" -type f | wc -l)
    found=$(find "$findings" -name "$t-*" -type f | wc -l)
    printf '%-14s %12s %10s %8s  %s\n' "$t" "${execs:-?}" "${rate:-?}" "$corpus" "$found"
    if [ "$found" -gt 0 ]; then
      status=1
      grep -h -m3 -E "^$t: |ERROR: (AddressSanitizer|libFuzzer|UndefinedBehaviorSanitizer)|runtime error" \
        "$log" | sed 's/^/    /'
    fi
  done
  [ $status -eq 0 ] || echo "findings are in $findings; the logs are $build/fuzz-TARGET.log"
  exit $status
}

main "$@"
