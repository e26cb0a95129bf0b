#!/bin/sh
# fundolo-cli recalc and check as a user runs them: exit statuses, the help texts,
# the progress line on a terminal only, and recalc against the window's own
# steps and Save.
set -eu
cli="$1"
data="$2"
export LC_ALL=C.UTF-8
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

status() { set +e; "$@" > "$dir/out" 2> "$dir/err"; rc=$?; set -e; echo $rc; }

# Help, in Japanese, with the option names in ASCII; exit 0.
[ "$(status "$cli" --help)" = 0 ] || fail "--help"
grep -q "recalc" "$dir/out" && grep -q "check" "$dir/out" || fail "--help lists the commands"
for c in script listing report recalc check suggest; do
  [ "$(status "$cli" $c --help)" = 0 ] || fail "$c --help"
  head -n 1 "$dir/out" | grep -q "^使い方: fundolo-cli $c" || fail "$c --help: $(head -n 1 "$dir/out")"
done
[ "$(status "$cli" recalc -h)" = 0 ] && grep -q -- "--force" "$dir/out" || fail "recalc -h"

# check: 0 all OK, 1 NG or advice, a rule 不適合 or a stopped step, 2 a file that
# cannot be read.
[ "$(status "$cli" check "$data/strip-ok.nuk" "$data/mat-ok.bek")" = 0 ] || fail "OK set"
tail -n 1 "$dir/out" | grep -q "^合計: ファイル 2 件" || fail "summary line"
[ "$(status "$cli" check "$data/strip-ok.nuk" "$data/strip-ng.nuk")" = 1 ] || fail "NG set"
grep -q "$(printf '\tBを広げる\t2.14$')" "$dir/out" || fail "advice and its ratio in the NG set"
[ "$(status "$cli" check "$data/mat-missing.bek")" = 1 ] || fail "stopped step"
grep -q "② 計算: 未記入のものがあります" "$dir/err" || fail "the step's message"
[ "$(status "$cli" check "$data/strip-ng.nuk" "$dir/none.nuk")" = 2 ] || fail "unreadable set"
grep -q "none.nuk" "$dir/err" || fail "no message for the missing file"
[ "$(status "$cli" check)" = 2 ] || fail "no files"

# suggest: 0 all OK already, 1 proposals make all OK, 3 a check the ladders cannot
# fix, 2 a file that cannot be read; --apply writes files that pass.
[ "$(status "$cli" suggest "$data/strip-ok.nuk" "$data/mat-ok.bek")" = 0 ] || fail "suggest OK set"
[ "$(status "$cli" suggest "$data/strip-ng.nuk")" = 1 ] || fail "suggest NG set"
grep -q "$(printf '\tB 45→100 cm (+1,979 円/m)\t0.97$')" "$dir/out" || fail "suggest's proposal"
[ "$(status "$cli" suggest "$data/mat-unfixable.bek")" = 3 ] || fail "suggest unfixable"
[ "$(status "$cli" suggest "$data/strip-ng.nuk" "$dir/none.nuk")" = 2 ] || fail "suggest unreadable"
[ "$(status "$cli" suggest "$data/strip-ng.nuk" "$data/mat-ng.bek" --apply --out-dir "$dir/applied")" = 1 ] ||
  fail "suggest --apply"
# The sheets' verdicts all pass; the rules beside the calculation still fail (the
# strip's soil is below the notice's 30 kN/㎡), which no proposal of the sheet mends.
[ "$(status "$cli" check "$dir/applied/strip-ng.nuk" "$dir/applied/mat-ng.bek")" = 1 ] ||
  fail "check of the applied files"
awk -F'\t' 'NF >= 8 && $7 != "OK" && $7 != "適合" && $7 != "不適合" && $7 != "確認"' "$dir/out" |
  grep -q . && fail "the applied files pass the sheets' checks"
grep -q "$(printf '\t不適合\t')" "$dir/out" || fail "the applied files list their rules"

# No progress line when standard error is not a terminal...
set -- "$data"/*.nuk "$data"/*.bek
status "$cli" check "$@" > /dev/null
if grep -q "$(printf '\r')" "$dir/err" "$dir/out"; then fail "progress line in redirected output"; fi
if grep -q "処理中" "$dir/err"; then fail "progress text in redirected output"; fi
# ...and one on a terminal, erased before the results are written.
if command -v script > /dev/null 2>&1; then
  files=""
  for i in $(seq 1 40); do cp "$data/strip-eccentric.nuk" "$dir/p$i.nuk"; files="$files $dir/p$i.nuk"; done
  set +e
  script -qec "$cli check -j 2 $files" /dev/null > "$dir/tty" 2>&1
  set -e
  grep -q "処理中 .*/40 ファイル" "$dir/tty" || fail "no progress line on a terminal"
  grep -q "合計: ファイル 40 件" "$dir/tty" || fail "results on a terminal"
  [ "$(status "$cli" check --no-progress "$data/strip-ok.nuk")" = 0 ] || fail "--no-progress"
fi

# recalc writes what Open, ① ② ③ and Save write in the window.
for f in strip-ok.nuk mat-ng.bek; do
  cp "$data/$f" "$dir/window-$f"
  cp "$data/$f" "$dir/batch-$f"
  case $f in
    *.nuk) steps="click Button3
click Button1
click Button5" ;;
    *) steps="click Button6
click Button7
click Button10" ;;
  esac
  printf 'open %s\n%s\nsave\n' "$dir/window-$f" "$steps" | "$cli" script - > /dev/null
  [ "$(status "$cli" recalc "$dir/batch-$f" --in-place)" = 0 ] || fail "recalc $f: $(cat "$dir/err")"
  [ "$(cat "$dir/out")" = "$dir/batch-$f" ] || fail "recalc $f names what it wrote"
  cmp -s "$dir/window-$f" "$dir/batch-$f" || fail "recalc $f differs from the window's Save"
done
cp "$data/strip-missing.nuk" "$dir/stopped.nuk"
[ "$(status "$cli" recalc "$dir/stopped.nuk" --in-place)" = 1 ] || fail "stopped step"
cmp -s "$data/strip-missing.nuk" "$dir/stopped.nuk" || fail "a stopped file was written"
[ "$(status "$cli" recalc "$dir/stopped.nuk")" = 2 ] || fail "recalc without an output"
# A read-only file is not replaced in place: exit 2, the reason in Japanese, the
# file as it was.
cp "$data/strip-ok.nuk" "$dir/readonly.nuk"
chmod 444 "$dir/readonly.nuk"
[ "$(status "$cli" recalc "$dir/readonly.nuk" --in-place)" = 2 ] || fail "read-only in place"
grep -q "読み取り専用のファイルです" "$dir/err" || fail "read-only reason: $(cat "$dir/err")"
cmp -s "$data/strip-ok.nuk" "$dir/readonly.nuk" || fail "a read-only file was replaced"

# recalc carries a file's own load take-off to its output and gives none to a file
# that had none, whatever load table the working folder holds.
mkdir "$dir/work" "$dir/loads-out"
cp "$data/strip-ok.nuk" "$dir/work/own.nuk"
cp "$data/strip-ok.nuk" "$dir/work/plain.nuk"
printf '1F,2.5,10\r\n' > "$dir/work/own.kaj1.txt"
printf 'shared,1,1\r\n' > "$dir/work/kaj1.txt"
(cd "$dir/work" && "$cli" recalc --no-progress own.nuk plain.nuk --out-dir "$dir/loads-out" > /dev/null) \
  || fail "recalc with load files"
cmp -s "$dir/work/own.kaj1.txt" "$dir/loads-out/own.kaj1.txt" || fail "a file's own loads go with it"
[ ! -e "$dir/loads-out/plain.kaj1.txt" ] || fail "the working folder's loads became a file's take-off"
# suggest --apply writes what recalc writes: no take-off from the working folder.
cp "$data/strip-ng.nuk" "$dir/work/ng.nuk"
applied=0
(cd "$dir/work" && "$cli" suggest --no-progress ng.nuk own.nuk --apply --out-dir "$dir/apply-out" \
  > /dev/null 2>&1) || applied=$?
[ "$applied" = 1 ] || fail "suggest --apply: status $applied"
[ -e "$dir/apply-out/ng.nuk" ] || fail "suggest --apply wrote no file"
[ ! -e "$dir/apply-out/ng.kaj1.txt" ] || fail "suggest --apply wrote the working folder's loads as a take-off"
cmp -s "$dir/work/own.kaj1.txt" "$dir/apply-out/own.kaj1.txt" || fail "suggest --apply: a file's own loads go with it"
echo ok
