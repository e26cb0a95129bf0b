#!/bin/sh
# The command line of the program itself: --help and --version answer on a console
# without any display and exit 0; a usage error says what is wrong, in Japanese,
# and exits 2 before any window opens.
#   command_line_test.sh FUNDOLO
set -u
fundolo=$1
status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}
console() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$fundolo" "$@"; }

out=$(console --help 2>&1) || fail "--help exits $?"
echo "$out" | head -1 | grep -q '^使い方: fundolo ' || fail "--help: $out"
echo "$out" | grep -q '^  --desktop ' || fail "--help does not list --desktop"
out=$(console -h 2>&1) && [ "$(echo "$out" | head -1)" = "$(console --help | head -1)" ] || fail "-h"
out=$(console --version 2>&1) || fail "--version exits $?"
echo "$out" | grep -qx 'fundolo [0-9][0-9.]*' || fail "--version: $out"
[ "$(console -v)" = "$out" ] || fail "-v"

# Usage errors: the first line of standard error, and status 2.
for row in "--nope|fundolo: 不明なオプション '--nope'" "a.nuk b.bek|fundolo: ファイルは一つだけ指定できます"; do
  args=${row%%|*}
  want=${row#*|}
  # shellcheck disable=SC2086
  err=$(QT_QPA_PLATFORM=offscreen "$fundolo" $args 2>&1 >/dev/null)
  got=$?
  first=$(echo "$err" | grep -v '^QStandardPaths' | head -1)
  [ "$got" = 2 ] && [ "$first" = "$want" ] || fail "fundolo $args: status $got, '$first'"
done
# Without any display too: the reason and 2, never Qt's abort.
for row in "--nope|fundolo: 不明なオプション '--nope'" "a.nuk b.bek|fundolo: ファイルは一つだけ指定できます"; do
  args=${row%%|*}
  want=${row#*|}
  # shellcheck disable=SC2086
  err=$(console $args 2>&1 >/dev/null)
  got=$?
  [ "$got" = 2 ] && [ "$(echo "$err" | head -1)" = "$want" ] || fail "fundolo $args without a display: status $got, '$err'"
done
[ $status -eq 0 ] && echo "command line ok"
exit $status
