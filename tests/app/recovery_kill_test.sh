#!/bin/sh
# The real program, offscreen, killed with SIGKILL while both sheets hold unsaved
# changes: the next start offers the recovery copies, and what it restores saves
# to the very bytes the same typing saves to. A second program running at the
# same time never offers the first one's copies; a discarded offer, a 保存しない
# at the frame close and a normal end leave the state folder empty. Nothing is
# written outside a scratch folder (state, settings and home all point there).
set -eu
gui=$(realpath "$1")
cli=$(realpath "$2")
. "$(dirname "$0")/gui_driver.sh"
export QT_QPA_PLATFORM=offscreen
mkdir -p "$dir/work"
cd "$dir/work"

copies() { ls "$state" 2>/dev/null | grep -c -e '-strip\.nuk$' -e '-mat\.bek$' || true; }

# What the user types: both sheets, a Japanese title, the eccentric footing and
# a step pressed, a selector chosen on the mat sheet.
cat > "$dir/typed.txt" <<'TYPED'
click Panel3
set Edit34 山田邸　母屋
set Edit1 50
set Edit2 1000
set Edit3 45
set Edit4 30
set Edit5 24
set Edit6 15
set Edit15 15
check CheckBox5 1
click Button3
click Panel201
set Edit41 離れ
choose ComboBox6 2
set Edit21 120
TYPED

# 1. Program A: typed into both sheets, its copies written, then killed.
start 1
exec 3> "$dir/in1"
cat "$dir/typed.txt" >&3
echo "modified" >&3
echo "echo typed" >&3
wait_for 1 '"echo":"typed"'
grep -qF '{"mat":true,"strip":true}' "$dir/out1" || fail "A: both sheets unsaved"
i=0
until [ "$(copies)" = 2 ]; do
  i=$((i + 1)); [ $i -le 200 ] || fail "A wrote no recovery copies"; sleep 0.1
done

# 2. Program B runs beside A: A's copies are not B's to offer.
start 2
exec 4> "$dir/in2"
echo "echo up" >&4
wait_for 2 '"echo":"up"'
grep -q "復元" "$dir/out2" && fail "B offered the copies of A, which still runs"

kill -9 "$pid1"
wait_gone "$pid1"
exec 3>&-
[ "$(copies)" = 2 ] || fail "the copies went with A"

# B ends normally: its lock goes, A's copies stay.
echo "close" >&4
ended_well "$pid2"
exec 4>&-
ls "$state" | grep -q "^p$pid2" && fail "B left files behind"
[ "$(copies)" = 2 ] || fail "B removed A's copies"

# 3. Program C: the copies are offered and restored, still unsaved; saved, they
# equal the same typing saved by the script runner, byte for byte.
start 3
exec 5> "$dir/in3"
wait_for 3 "前回保存されずに終了した計算があります。復元しますか？"
echo "yes" >&5
echo "modified" >&5
echo "saveas $dir/restored.bek" >&5
echo "click Panel204" >&5
echo "saveas $dir/restored.nuk" >&5
echo "modified" >&5
echo "close" >&5
ended_well "$pid3"
exec 5>&-
grep -qF '{"mat":true,"strip":true}' "$dir/out3" || fail "C: restored sheets are unsaved"
grep -qF '{"mat":false,"strip":false}' "$dir/out3" || fail "C: saved sheets are clean"
{ cat "$dir/typed.txt"; echo "saveas $dir/typed.bek"; echo "click Panel204"; echo "saveas $dir/typed.nuk"; } |
  "$cli" script - > /dev/null || fail "the script runner"
cmp "$dir/typed.nuk" "$dir/restored.nuk" || fail "the restored strip sheet differs"
cmp "$dir/typed.bek" "$dir/restored.bek" || fail "the restored mat sheet differs"
[ -z "$(ls "$state")" ] || fail "left in the state folder after a normal end: $(ls "$state")"

# 4. Killed again; this time the offer is declined: the copies go, nothing returns.
start 4
exec 3> "$dir/in4"
echo "click Panel3" >&3
echo "set Edit34 捨てる" >&3
echo "flush" >&3
echo "echo flushed" >&3
wait_for 4 '"echo":"flushed"'
[ "$(copies)" = 1 ] || fail "D wrote no copy"
kill -9 "$pid4"
wait_gone "$pid4"
exec 3>&-
start 5
exec 4> "$dir/in5"
wait_for 5 "復元しますか？"
echo "no" >&4
echo "modified" >&4
echo "dump Edit34" >&4
wait_for 5 '"Edit34"'
grep -qF '{"mat":false,"strip":false}' "$dir/out5" || fail "E: nothing restored"
grep -qF '{"Edit34":""}' "$dir/out5" || fail "E: the title came back"
[ "$(copies)" = 0 ] || fail "E kept the declined copies"

# The frame close with changes asks; キャンセル keeps the program, 保存しない ends it
# and removes its copy.
echo "click Panel3" >&4
echo "set Edit34 途中" >&4
echo "flush" >&4
echo "close" >&4
wait_for 5 "布基礎に保存されていない変更があります。保存しますか？"
echo "cancel" >&4
echo "echo still" >&4
wait_for 5 '"echo":"still"'
kill -0 "$pid5" || fail "E ended after キャンセル"
[ "$(copies)" = 1 ] || fail "E lost its copy"
echo "close" >&4
echo "discard" >&4
ended_well "$pid5"
exec 4>&-
[ -z "$(ls "$state")" ] || fail "left after 保存しない: $(ls "$state")"
[ ! -e "$dir/home/.local" ] || fail "something was written below HOME"
echo "ok"
