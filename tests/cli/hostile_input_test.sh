#!/bin/sh
# fundolo-cli under hostile input: file names that are not UTF-8 through every
# command (never an abort; the bytes shown as \xNN in JSON, CSV and messages),
# script lines that are not UTF-8 or too long (exit 2 with the line number), a
# script in code page 932 read with --encoding cp932, and standard output that
# cannot be written (/dev/full: exit 2 with the reason) for every command.
#   hostile_input_test.sh FUNDOLO_CLI DATA_DIR
set -u
cli=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}

bad=$(printf 'a\377b.nuk')        # 0xFF: never in UTF-8
cut=$(printf 'c\343\201.nuk')     # a three-byte character cut after two
cp "$data/strip-ng.nuk" "$bad"
cp "$data/strip-ok.nuk" "$cut"
mkdir out

# expect STATUS ARGUMENT...: the status, and valid UTF-8 on both streams.
expect() {
  want=$1
  shift
  "$cli" "$@" >o 2>e
  got=$?
  [ "$got" = "$want" ] || fail "fundolo-cli $*: status $got, expected $want"
  for f in o e; do
    iconv -f UTF-8 -t UTF-8 "$f" >/dev/null 2>&1 || fail "fundolo-cli $*: $f is not UTF-8"
  done
}
expect 1 check --json "$bad" "$cut"
grep -q '"file":"a\\\\xFFb.nuk"' o || fail "check --json does not show the name as a\\xFFb.nuk"
grep -q '"file":"c\\\\xE3\\\\x81.nuk"' o || fail "check --json does not show the cut name"
expect 1 check --csv "$bad"
grep -q '^a\\xFFb.nuk,' o || fail "check --csv does not show the name as a\\xFFb.nuk"
expect 1 check "$bad"
grep -q '^a\\xFFb.nuk	' o || fail "check does not show the name as a\\xFFb.nuk"
grep -q '^fundolo-cli: a\\xFFb.nuk: ' e || fail "the message does not show the name as a\\xFFb.nuk"
expect 1 suggest --json "$bad"
grep -q '"file":"a\\\\xFFb.nuk"' o || fail "suggest --json does not show the name"
expect 0 listing "$bad"
# The fixture is stale: the report is written, marked, with status 1.
expect 1 report "$bad" --out-dir out
[ -s "out/$(printf 'a\377b.pdf')" ] || fail "report does not write the PDF under its own name: $(ls out)"
badpdf=$(printf 'b\376.pdf')
expect 1 book "$bad" "$cut" -o "$badpdf"
[ -s "$badpdf" ] || fail "book does not write the PDF under its own name"
baddir=$(printf 'd\377')
expect 1 report "$bad" -o "$baddir/r.pdf"
[ -s "$baddir/r.pdf" ] || fail "report -o into a folder whose name is not UTF-8"
printf 'sheet strip\nprint %s\n' "$(printf 'p\377.pdf')" >print.txt
expect 2 script print.txt
[ -n "$(ls -a | grep '^\.fundolo-')" ] && fail "a temporary PDF is left behind"
expect 2 check --json "$(printf 'missing\376.nuk')"
grep -q 'missing\\xFE.nuk' e || fail "a missing file's name is not shown escaped"
cp "$bad" "$(printf 'r\377.nuk')"
expect 0 recalc "$(printf 'r\377.nuk')" --in-place
grep -q '^r\\xFF.nuk$' o || fail "recalc does not show the name it wrote escaped"

# Script lines.
printf 'sheet strip\n\377\n' >bad-line.txt
expect 2 script bad-line.txt
grep -q '^fundolo-cli: 2 行目: 1 バイト目が UTF-8 ではありません' e ||
  fail "a line that is not UTF-8: $(cat e)"
printf 'sheet strip\nset Edit1 A\351\202\270\n' >utf8.txt   # 「A邸」 in UTF-8
expect 0 script utf8.txt
# 「A邸」 in code page 932 (邸 is 0x93 0x40): garbled unless read as such.
printf 'sheet strip\nset Edit1 A\223\100\ndump Edit1\n' >cp932.txt
expect 2 script cp932.txt
expect 0 script --encoding cp932 cp932.txt
grep -q 'A邸' o || fail "--encoding cp932 does not read 邸: $(cat o)"
printf 'sheet strip\n\201\n' >bad932.txt
expect 2 script --encoding cp932 bad932.txt
grep -q '^fundolo-cli: 2 行目: ' e || fail "a line not in code page 932: $(cat e)"
expect 2 script --encoding latin1 utf8.txt
# A line beyond the bound, and an endless stream without a line end, stop at once.
head -c 1048577 /dev/zero | tr '\0' x >long.txt
expect 2 script long.txt
grep -q '^fundolo-cli: 1 行目: 行が長すぎます' e || fail "a long line: $(cat e)"
head -c 1048576 /dev/zero | tr '\0' '#' >longest.txt
expect 0 script longest.txt
printf '\r\nsheet strip\r\n' >>longest.txt
expect 0 script longest.txt
if [ -r /dev/zero ]; then
  timeout 20 "$cli" script /dev/zero >/dev/null 2>e
  [ $? = 2 ] || fail "script /dev/zero does not stop with 2"
fi

# Bounds of what is read: a data file beyond 1 MiB, a load table beyond 5000 rows.
head -c 1048577 /dev/zero >huge.nuk
expect 2 check huge.nuk
grep -q '^fundolo-cli: huge.nuk: ファイル "huge.nuk" を開けません。ファイルが大きすぎます' e ||
  fail "a data file beyond the bound: $(cat e)"
cp "$data/strip-ok.nuk" loads.nuk
i=0
while [ $i -lt 5001 ]; do printf '1F,2.5,10\r\n'; i=$((i + 1)); done >loads.kaj1.txt
expect 1 book loads.nuk -o loads.pdf
grep -q '^fundolo-cli: loads.nuk: 荷重拾いの頁を作りません: ファイル "loads.kaj1.txt" を開けません。荷重の表は 5000 行までです (5001 行あります).$' e ||
  fail "a load table beyond the bound: $(cat e)"
grep -q '"loadRows":0' o || fail "the load table beyond the bound was printed"

# Standard output that cannot be written.
if [ -w /dev/full ]; then
  printf 'sheet strip\ndump Edit1\n' >dump.txt
  full() {
    want=$1
    shift
    "$cli" "$@" >/dev/full 2>e
    got=$?
    [ "$got" = "$want" ] || fail "fundolo-cli $* >/dev/full: status $got, expected $want"
    grep -q '^fundolo-cli: 標準出力に書き込めません: ディスクに十分な空き領域がありません$' e ||
      fail "fundolo-cli $* >/dev/full: $(cat e)"
  }
  full 2 listing "$bad"
  full 2 check "$bad"
  full 2 check --json "$bad"
  full 2 check --csv "$bad"
  full 2 suggest "$bad"
  full 2 report "$bad" --out-dir out
  full 2 book "$bad" -o book2.pdf
  cp "$bad" w.nuk
  full 2 recalc w.nuk --in-place
  full 2 script dump.txt
  full 2 --help
  full 2 --version
  full 2 check --help
fi
exit $status
