#!/usr/bin/env bash
# The scenario and batch tests of a build run again with the wall clock moved by
# faketime and in other time zones, so that none of them depends on the hour, the
# date or the zone it runs in:
#   test-clock.sh BUILD [JOBS]
# Each run: a faked start time ("@" runs the clock on from it) and a TZ (empty: as
# the machine has it).
set -euo pipefail
build="$1"
jobs="${2:-$(nproc)}"
command -v faketime >/dev/null || { echo "faketime is missing (scripts/deps.sh installs it)"; exit 1; }
tests='Scenario|^cli\.|Batch|Recalc|^Check\.|Book|Listing|Print|Pdf|Report|SourceDateEpoch'
runs=(
  "2027-01-04 09:05:07|"
  "2027-12-31 23:59:59|"
  "2027-01-04 09:05:07|Asia/Tokyo"
  "2027-06-30 00:00:01|UTC"
)
status=0
cd "$build"
for run in "${runs[@]}"; do
  when="${run%%|*}"
  zone="${run#*|}"
  echo "-- at $when${zone:+ in $zone}"
  env ${zone:+TZ=$zone} QT_QPA_PLATFORM=offscreen faketime -m "$when" \
    ctest -R "$tests" -j "$jobs" --output-on-failure | tail -n 3 || status=1
done
exit $status
