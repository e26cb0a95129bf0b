#!/bin/sh
# The command line of the program itself: --help and --version answer on a console
# without any display and exit 0; a usage error says what is wrong, in Japanese,
# and exits 2 before any window opens.
#   command_line_test.sh FUNDOLO DATA.nuk
set -u
fundolo=$1
data=${2:-}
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
# A file whose name is not UTF-8 opens as given (its title shows U+FFFD).
if [ -n "$data" ]; then
  work=$(mktemp -d)
  cp "$data" "$work/$(printf 'a\377.nuk')"
  mkdir -p "$work/run" && chmod 700 "$work/run"
  out=$( (cd "$work" && for i in $(seq 25); do echo title; sleep 0.2; done; echo close) |
    (cd "$work" && env FUNDOLO_TEST_INPUT=1 QT_QPA_PLATFORM=offscreen HOME="$work" \
      XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run" \
      "$fundolo" "$(printf 'a\377.nuk')" 2>/dev/null))
  echo "$out" | grep -q '"error"' && fail "a name that is not UTF-8: $out"
  echo "$out" | grep -qF "\"title\":\"a$(printf '\357\277\275').nuk - Fundolo\"" ||
    fail "a name that is not UTF-8 was not opened: $(echo "$out" | tail -3)"
  rm -rf "$work"
fi
[ $status -eq 0 ] && echo "command line ok"
exit $status
