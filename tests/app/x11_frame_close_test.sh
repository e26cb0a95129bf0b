#!/bin/sh
# The real program under a real X server with a window manager: the title bar as
# the window manager shows it, the frame's close button asking the save question
# (キャンセル keeps the program, 保存しない ends it), and a kill survived. Skipped
# (77) where Xvfb, openbox or wmctrl is missing.
set -eu
gui=$(realpath "$1")
for tool in Xvfb openbox wmctrl; do
  command -v "$tool" > /dev/null || { echo "no $tool"; exit 77; }
done
fail_lines=80
. "$(dirname "$0")/gui_driver.sh"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# Under AddressSanitizer: libxkbcommon-x11 hands strndup a keymap name without a
# final NUL, which strict string checks take for an overflow; the program's own
# code runs with the strict checks in every offscreen test.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi
cd "$dir"

# A display of our own: Xvfb picks a free number and writes it to a pipe.
mkfifo "$dir/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$dir/displayfd" 2> /dev/null &
pids="$pids $!"
read -r number < "$dir/displayfd"
export DISPLAY=":$number"
openbox > /dev/null 2>&1 &
pids="$pids $!"
i=0
until wmctrl -m > /dev/null 2>&1; do
  i=$((i + 1)); [ $i -le 200 ] || fail "the window manager did not start"; sleep 0.1
done

wait_title() {
  i=0
  until wmctrl -l | grep -qF -- "$1"; do
    i=$((i + 1)); [ $i -le 200 ] || fail "no window titled $1: $(wmctrl -l)"; sleep 0.1
  done
}
start 1
exec 4> "$dir/in1"
echo "click Panel3" >&4
echo "saveas $dir/山田邸.nuk" >&4
echo "set Edit34 母屋" >&4
echo "flush" >&4
wait_title "*山田邸.nuk - Fundolo"
# The close button of the frame, as the window manager sends it.
wmctrl -c "山田邸.nuk - Fundolo"
wait_for 1 "布基礎「山田邸.nuk」に保存されていない変更があります。保存しますか？"
echo "cancel" >&4
echo "echo still" >&4
wait_for 1 '"echo":"still"'
kill -0 "$pid1" || fail "the program ended after キャンセル"
wmctrl -c "山田邸.nuk - Fundolo"
i=0
until [ "$(grep -c "保存しますか" "$dir/out1")" = 2 ]; do
  i=$((i + 1)); [ $i -le 200 ] || fail "no second question"; sleep 0.1
done
echo "discard" >&4
ended_well "$pid1"
exec 4>&-
[ -z "$(ls "$state")" ] || fail "left after 保存しない: $(ls "$state")"

# Typed, killed, started again: the sheet comes back with its file, still unsaved.
start 2
exec 4> "$dir/in2"
echo "open $dir/山田邸.nuk" >&4
echo "set Edit1 50" >&4
echo "flush" >&4
wait_title "*山田邸.nuk - Fundolo"
kill -9 "$pid2"
wait_gone "$pid2"
exec 4>&-
start 3
exec 4> "$dir/in3"
wait_for 3 "前回保存されずに終了した計算があります。復元しますか？"
echo "yes" >&4
wait_title "*山田邸.nuk - Fundolo"
echo "dump Edit1" >&4
wait_for 3 '{"Edit1":"50"}'
echo "save" >&4
i=0
until wmctrl -l | grep -q " 山田邸.nuk - Fundolo"; do
  i=$((i + 1)); [ $i -le 200 ] || fail "the title kept its * after Save: $(wmctrl -l)"; sleep 0.1
done
wmctrl -c "山田邸.nuk - Fundolo"
ended_well "$pid3"
[ -z "$(ls "$state")" ] || fail "left after a normal end: $(ls "$state")"
echo ok
