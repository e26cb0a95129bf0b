#!/bin/sh
# What a script line that cannot run says, in Japanese as every message of the
# program: the line's number and what is wrong, and the script stops with status 2.
#   script_errors_test.sh FUNDOLO_CLI
set -u
cli=$1
status=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

# row: SCRIPT (lines joined by "\n")|FIRST LINE OF STANDARD ERROR
while IFS='|' read -r script want; do
  [ -n "$script" ] || continue
  printf "$script\n" | "$cli" script - >out 2>err
  got=$?
  first=$(grep -v '^QStandardPaths' err | head -1)
  if [ "$got" != 2 ] || [ "$first" != "$want" ]; then
    echo "FAIL: '$script': status $got, '$first'; expected 2, '$want'" >&2
    status=1
  fi
done <<'ROWS'
sheet wood|fundolo-cli: 1 行目: sheet には strip か mat を指定します ('wood' ではありません)
sheet strip\nset Edit999 5|fundolo-cli: 2 行目: 'Edit999' という名前のコントロールはありません
sheet strip\nset Button3 5|fundolo-cli: 2 行目: 'Button3' は入力欄でも選択欄でもありません
sheet strip\nchoose Edit1 0|fundolo-cli: 2 行目: 'Edit1' は選択欄ではありません
sheet strip\nchoose ComboBox1 99|fundolo-cli: 2 行目: 'ComboBox1' に項目 99 はありません
sheet strip\ncheck Edit1 1|fundolo-cli: 2 行目: 'Edit1' はチェックボックスではありません
choose ComboBox1|fundolo-cli: 1 行目: 使い方: choose NAME INDEX
memory NoSuchValue|fundolo-cli: 1 行目: 'NoSuchValue' という名前の記憶値はありません
action NoAction|fundolo-cli: 1 行目: 'NoAction' という名前のアクションはありません
# comment\nfly away|fundolo-cli: 2 行目: 不明なコマンド 'fly'
cell TOKBottomDlg9 1 1 x|fundolo-cli: 1 行目: 'TOKBottomDlg9' という名前の荷重ダイアログはありません
cell TOKBottomDlg1 99 1 x|fundolo-cli: 1 行目: TOKBottomDlg1 にデータ行 99 はありません (1 から 5 まで)
cell TOKBottomDlg1 1 9 x|fundolo-cli: 1 行目: TOKBottomDlg1 に列 9 はありません
sheet strip\nprint nodir/x.pdf|fundolo-cli: 2 行目: nodir/x.pdf を書き込めません: 指定されたパスが見つかりません
ROWS
[ $status -eq 0 ] && echo "script errors ok"
exit $status
