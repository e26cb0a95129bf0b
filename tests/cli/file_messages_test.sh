#!/bin/sh
# What fundolo-cli says when a file or an output is not what it needs: in
# Japanese, naming the problem (a folder, an extension that is neither .nuk nor
# .bek, a missing output option), with the exit status of its help; and report's
# -o, which makes its folder and gives a bare name ".pdf".
#   file_messages_test.sh FUNDOLO_CLI EXAMPLE.nuk
set -u
cli=$1
example=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
cp "$example" plan.nuk
mkdir folder.nuk folder.bek script.d
printf 'x\r\n' >plan.txt
touch afile
status=0

# case STATUS "FIRST LINE OF STANDARD ERROR" ARGUMENT...
case_() {
  want_status=$1
  want_err=$2
  shift 2
  "$cli" "$@" >out 2>err
  got=$?
  first=$(grep -v '^QStandardPaths' err | head -1)
  if [ "$got" != "$want_status" ] || [ "$first" != "$want_err" ]; then
    echo "FAIL: fundolo-cli $*: status $got, '$first'; expected $want_status, '$want_err'" >&2
    status=1
  fi
}

folder='ファイルではなくフォルダーです'
ext='拡張子が .nuk (布基礎) でも .bek (べた基礎) でもありません'
case_ 1 "fundolo-cli: folder.nuk: $folder" listing folder.nuk
case_ 1 "fundolo-cli: folder.bek: $folder" report folder.bek -o r.pdf
case_ 2 "fundolo-cli: folder.nuk: $folder" recalc folder.nuk --in-place
case_ 2 "fundolo-cli: folder.bek: $folder" check folder.bek
case_ 2 "fundolo-cli: script.d はファイルではなくフォルダーです" script script.d
case_ 1 "fundolo-cli: plan.txt: $ext" listing plan.txt
case_ 1 "fundolo-cli: plan.txt: $ext" report plan.txt --out-dir pdf
case_ 2 "fundolo-cli: plan.txt: $ext" check plan.txt
case_ 2 "fundolo-cli: plan.txt: $ext" recalc plan.txt --in-place
case_ 2 "fundolo-cli: 出力先を -o OUT.pdf (一つの PDF) か --out-dir DIR (ファイルごとの PDF) で指定してください" \
  report plan.nuk
case_ 2 "fundolo-cli: 計算書にする .nuk か .bek のファイルを指定してください" report -o r.pdf
case_ 2 "fundolo-cli: -o のあとに出力先がありません" report plan.nuk -o
case_ 2 "fundolo-cli: 出力先 (-o か --out-dir) は一つだけ指定できます" report plan.nuk -o a.pdf --out-dir d
case_ 1 'fundolo-cli: フォルダー "afile" を作成できません。同じ名前のファイルがあります' \
  report plan.nuk -o afile/r.pdf
case_ 1 "fundolo-cli: folder.nuk を書き込めません: $folder" report plan.nuk -o folder.nuk
# A missing folder of -o is made, and a name without an extension gets ".pdf".
case_ 0 "" report plan.nuk -o 新規/下/計算書
[ -f 新規/下/計算書.pdf ] && [ ! -e 新規/下/計算書 ] || { echo "FAIL: -o 新規/下/計算書" >&2; status=1; }
grep -q '"pdf":"新規/下/計算書.pdf"' out || { echo "FAIL: the JSON line names $(cat out)" >&2; status=1; }
case_ 0 "" report plan.nuk -o out.v2.pdf
[ -f out.v2.pdf ] || { echo "FAIL: a name with an extension is kept" >&2; status=1; }
case_ 0 "" report plan.nuk -o bare
[ -f bare.pdf ] && [ ! -e bare ] || { echo "FAIL: -o bare" >&2; status=1; }

# Usage errors of every command: the reason first, on standard error, and 2.
case_ 2 "fundolo-cli: コマンドを指定してください"
case_ 2 "fundolo-cli: 不明なコマンド 'bogus'" bogus
case_ 2 "fundolo-cli: 不明なオプション '--bogus'" listing --bogus plan.nuk
case_ 2 "fundolo-cli: 計算テキストにする .nuk か .bek のファイルを指定してください" listing
case_ 2 "fundolo-cli: 不明なオプション '--bogus'" check --bogus plan.nuk
case_ 2 "fundolo-cli: 検定する .nuk か .bek のファイルを指定してください" check
case_ 2 "fundolo-cli: --json と --csv は一緒には指定できません" check --json --csv plan.nuk
case_ 2 "fundolo-cli: 提案する .nuk か .bek のファイルを指定してください" suggest
case_ 2 "fundolo-cli: --force は --apply と一緒に指定してください" suggest plan.nuk --force
case_ 2 "fundolo-cli: 出力先を -o OUT.pdf で指定してください" book plan.nuk
case_ 2 "fundolo-cli: 計算書にする .nuk か .bek のファイルを指定してください" book -o b.pdf
case_ 2 "fundolo-cli: 不明なオプション '--bogus'" book --bogus plan.nuk -o b.pdf
case_ 2 "fundolo-cli: 不明なオプション '--bogus'" recalc --bogus plan.nuk --in-place
case_ 2 "fundolo-cli: スクリプトのファイルを一つ指定してください" script
case_ 2 "fundolo-cli: 不明なオプション '--bogus'" script --bogus
case_ 2 "fundolo-cli: 文字コード 'latin1' は読めません (utf-8 か cp932 を指定してください)" \
  script --encoding latin1 plan.txt
case_ 2 "fundolo-cli: スレッド数 'x' は 1 以上の整数で指定してください" check -j x plan.nuk
[ -s out ] && { echo "FAIL: a usage error wrote to standard output: $(cat out)" >&2; status=1; }
# The system's reasons in Japanese.
long=$(printf '%0300d.nuk' 0)
case_ 1 "fundolo-cli: $long: ファイル \"$long\" を開けません。ファイル名が長すぎます." listing "$long"
case_ 2 "fundolo-cli: none.txt を開けません: 指定されたファイルが見つかりません" script none.txt
[ $status -eq 0 ] && echo "file messages ok"
exit $status
