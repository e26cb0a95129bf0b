#!/bin/sh
# fundolo-cli project as a user runs it: add makes and extends a project with
# relative paths; check, recalc and book give what the commands on the same files
# give, in the project's order, with the same exit statuses; list sums up each
# line; a missing line and an unreadable project are said clearly.
set -eu
cli="$1"
data="$2"
example="${3:-}"
export LC_ALL=C.UTF-8 SOURCE_DATE_EPOCH=1775379907
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
status() { set +e; "$@" > "$dir/out" 2> "$dir/err"; rc=$?; set -e; echo $rc; }

mkdir -p "$dir/家/べた" "$dir/other"
cp "$data/strip-ok.nuk" "$dir/家/X1.nuk"
cp "$data/strip-ng.nuk" "$dir/家/Y1.nuk"
cp "$data/mat-ok.bek" "$dir/家/べた/浴室.bek"
cd "$dir"
p="家/山田邸.fundolo"

# add: the project is made, the paths are relative to it, labels default to names.
[ "$(status "$cli" project add "$p" 家/X1.nuk --label "X1通り")" = 0 ] || fail "add one: $(cat err)"
[ "$(status "$cli" project add "$p" 家/べた/浴室.bek 家/Y1.nuk)" = 0 ] || fail "add two"
grep -q '"path": "べた/浴室.bek"' "$p" || fail "relative path: $(cat "$p")"
grep -q '"label": "X1通り"' "$p" || fail "label"
grep -q '"name": "山田邸"' "$p" || fail "a new project is named as its file"
[ "$(status "$cli" project add "$p" 家/X1.nuk)" = 1 ] || fail "a line twice"
grep -q "すでにこの物件にあります" err || fail "the message of a line twice"
[ "$(status "$cli" project add "$p" 家/none.nuk 家/Y1.nuk)" = 2 ] || fail "a missing file"
[ "$(grep -c '"path"' "$p")" = 3 ] || fail "nothing is added when one file is missing"
[ "$(status "$cli" project add "$p" "$p")" = 2 ] || fail "no data file"

# check, recalc, book: the same as on the files, in the project's order.
files="家/X1.nuk 家/べた/浴室.bek 家/Y1.nuk"
for opt in "" --json --csv; do
  a=$(status "$cli" check $opt $files); cp out check.out
  b=$(status "$cli" project check "$p" $opt); cp out project.out
  [ "$a" = 1 ] && [ "$b" = 1 ] || fail "check $opt: $a $b"
  cmp -s check.out project.out || fail "project check $opt differs from check"
done
[ "$(status "$cli" project recalc "$p" --out-dir re)" = 0 ] || fail "recalc: $(cat err)"
[ "$(cat out)" = "$(printf 're/X1.nuk\nre/浴室.bek\nre/Y1.nuk')" ] || fail "recalc's names: $(cat out)"
[ "$(status "$cli" project recalc "$p")" = 2 ] || fail "recalc without a place"

[ "$(status "$cli" project book "$p" -o book.pdf)" = 1 ] || fail "book: $(cat err)"
grep -q '"firstPage":3' out || fail "book's first file"
if command -v pdftotext > /dev/null 2>&1; then
  pdftotext -f 1 -l 1 book.pdf - > cover.txt
  grep -q "山田邸 基礎計算書" cover.txt || fail "the project's title on the cover"
  grep -q "物件名" cover.txt || fail "the house on the cover"
  grep -q "2階建て" cover.txt || fail "the storeys on the cover"
  pdftotext -f 2 -l 2 book.pdf - | tr -d '\n' | grep -q "X1.nuk.*浴室.bek.*Y1.nuk" || fail "project order"
fi
[ "$(status "$cli" project book "$p" -o book2.pdf --title "別の表題" --sort name)" = 1 ] || fail "book options"
pdfinfo book2.pdf 2> /dev/null | grep -q "別の表題" || ! command -v pdfinfo > /dev/null || fail "--title wins"

# list: one line per line, the governing check and its ratio, as check has them.
[ "$(status "$cli" project list "$p")" = 1 ] || fail "list NG"
[ "$(sed -n 3p out)" = "$(printf '3\tY1\t家/Y1.nuk\t布基礎\t接地圧σe\t2.14\tNG\t再計算が必要、仕様規定 不適合')" ] ||
  fail "list's line: $(sed -n 3p out)"
[ "$(status "$cli" project list "$p" --json)" = 1 ] || fail "list --json"
grep -q '"governing":"Ma中","ratio":0.81,"verdict":"OK"' out || fail "list --json line"

# A line whose file is gone: marked, the others read, status 2 as check has it.
mv 家/Y1.nuk other/
[ "$(status "$cli" project list "$p")" = 2 ] || fail "list with a missing line"
grep -q "$(printf '3\tY1\t家/Y1.nuk\t-\t-\t-\tファイルなし')" out || fail "the missing line: $(cat out)"
grep -q "家/Y1.nuk\" が見つかりません" err || fail "the missing line's message"
[ "$(status "$cli" project check "$p")" = 2 ] || fail "check with a missing line"

# The folder moves with its project: nothing to mend.
mv other/Y1.nuk 家/ && mv 家 moved
[ "$(status "$cli" project list moved/山田邸.fundolo)" = 1 ] || fail "moved project"

# A project that cannot be read, an empty one, a usage error.
printf '{"format":"fundolo-project","version":9}' > new.fundolo
[ "$(status "$cli" project check new.fundolo)" = 2 ] || fail "newer version"
grep -q "新しい版 (9)" err || fail "the newer version's message"
[ "$(status "$cli" project list none.fundolo)" = 2 ] || fail "no project"
grep -q "none.fundolo" err || fail "the missing project named"
printf '{"format":"fundolo-project","version":1}' > empty.fundolo
[ "$(status "$cli" project check empty.fundolo)" = 2 ] && grep -q "通りがありません" err || fail "empty"
[ "$(status "$cli" project list empty.fundolo)" = 0 ] || fail "list of an empty project"
[ "$(status "$cli" project frob empty.fundolo)" = 2 ] || fail "unknown subcommand"
[ "$(status "$cli" project)" = 2 ] || fail "no subcommand"
[ "$(status "$cli" project --help)" = 0 ] && head -n 1 out | grep -q "^使い方: fundolo-cli project" ||
  fail "project --help"
# The guide's worked project: every line passes, and its script makes its data
# files again byte for byte.
if [ -n "$example" ]; then
  [ "$(status "$cli" project list "$example/山田邸.fundolo")" = 0 ] || fail "the example: $(cat out)"
  [ "$(grep -c "	OK	" out)" = 5 ] || fail "the example's lines"
  mkdir ex && cd ex
  "$cli" script "$example/house-script.txt" > /dev/null || fail "the example's script"
  for f in X1.nuk X2.nuk Y1.nuk Y2.nuk 浴室.bek; do cmp -s "$f" "$example/$f" || fail "example $f"; done
  cd ..
fi
echo ok
