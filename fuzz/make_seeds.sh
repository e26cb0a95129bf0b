#!/usr/bin/env bash
# Writes the seed inputs of the fuzz targets into fuzz/corpus/TARGET/: data files,
# load files and text files saved by fundolo-cli from real calculations, plus typed
# numbers and group lines. Run it again when a file format changes:
#   bash fuzz/make_seeds.sh build/src/cli/fundolo-cli
set -euo pipefail
cli=$(realpath "${1:?usage: make_seeds.sh PATH/TO/fundolo-cli}")
here=$(cd "$(dirname "$0")" && pwd)
corpus=$here/corpus
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$corpus"/{parse_number,comma_text,text_file,load_file,strip_file,mat_file,sheet_fields}
# The seeds of script, recovery, companion and arguments are kept by hand in their folders.

run() { (cd "$work" && "$cli" script - >/dev/null); }

strip_inputs='sheet strip
clock 2016-04-05 09:05:07
set Edit34 北側 通り1
set Edit1 50
set Edit2 1000
set Edit3 45
set Edit4 30
set Edit5 24
set Edit6 15
set Edit15 15
click Button3
choose ComboBox1 1
set Edit8 20
click Button1
set Edit10 364
set Edit13 60
choose ComboBox2 1
choose ComboBox3 4'

mat_inputs='sheet mat
clock 2016-04-05 09:05:07
set Edit41 べた基礎 A棟
set Edit20 1500
set Edit21 364
set Edit22 728
set Edit25 15
set Edit26 30
set Edit23 50
click Button6
choose ComboBox5 1
set Edit28 20
choose ComboBox11 0
set Edit31 20
choose ComboBox7 1
set Edit30 15
choose ComboBox12 2
set Edit42 20'

# Strip: a fresh sheet, the worked example, the eccentric footing with stirrups and
# torsion, and omitted covers.
printf 'sheet strip\nsaveas fresh.nuk\n' | run
printf '%s\nclick Button5\nsaveas worked.nuk\nclick Button14\ntxtsave strip-listing.txt\n' \
  "$strip_inputs" | run
printf '%s\ncheck CheckBox5 1\ncheck CheckBox1 1\nset Edit17 20\nset Edit43 364\nset Edit45 349\nset Edit46 273\nset Edit47 259\nclick Button5\nsaveas eccentric.nuk\n' \
  "$strip_inputs" | run
printf '%s\nset Edit7 -\nset Edit14 -\nclick Button3\nclick Button1\nclick Button5\nsaveas covers-omitted.nuk\nsave\n' \
  "$strip_inputs" | run

# Mat: a fresh sheet, the worked example under two support conditions, single
# mesh, and one-sided slabs with omitted covers.
printf 'sheet mat\nsaveas fresh.bek\n' | run
finish='click Button7
set Edit33 364
set Edit35 15
set Edit36 60
check CheckBox2 1
set Edit39 20
choose ComboBox8 1
choose ComboBox9 4
set Edit44 182
click Button10'
printf '%s\nchoose ComboBox6 0\n%s\nsaveas worked.bek\nclick Button13\ntxtsave mat-listing.txt\n' \
  "$mat_inputs" "$finish" | run
printf '%s\nchoose ComboBox6 2\ncheck CheckBox3 1\n%s\nsaveas single-mesh.bek\n' \
  "$mat_inputs" "$finish" | run
printf '%s\nchoose ComboBox6 3\nset Edit24 -\nset Edit37 -\ncheck CheckBox4 1\n%s\nsaveas one-side.bek\n' \
  "$mat_inputs" "$finish" | run

cp "$work"/*.nuk "$corpus/strip_file/"
cp "$work"/*.bek "$corpus/mat_file/"

# Load files: rows with a position, a row without an area, an empty row, and a
# position with a blank (written quoted); once in code page 932, once in UTF-8.
printf 'sheet strip
click Panel84
cell TOKBottomDlg1 1 0 1F
cell TOKBottomDlg1 1 1 2.5
cell TOKBottomDlg1 1 2 10
cell TOKBottomDlg1 2 0 2F 床
cell TOKBottomDlg1 2 1 1.2
cell TOKBottomDlg1 2 2 8.5
cell TOKBottomDlg1 3 0 屋根
cell TOKBottomDlg1 3 1 0.9
click TOKBottomDlg1.Button3
click TOKBottomDlg1.OKBtn
' | run
cp "$work/kaj1.txt" "$corpus/load_file/rows-cp932.txt"
printf '\xef\xbb\xbf1F,2.5,10\r\n"2F ""北""",1.2,8.5\r\n,,\r\n\xe2\x91\xa0,1e2,.5\r\n' \
  >"$corpus/load_file/rows-utf8.txt"

# Text files: the two listings as saved, and short texts with each byte-order mark
# and each line end.
cp "$work/strip-listing.txt" "$work/mat-listing.txt" "$corpus/text_file/"
printf '\xff\xfe\x41\x00\x0d\x00\x0a\x00\xb8\x5e\x0a\x00\x3d\xd8\x00\xde' \
  >"$corpus/text_file/utf16le.txt"
printf '\xfe\xff\x00\x41\x00\x0d\x5e\xb8' >"$corpus/text_file/utf16be.txt"
printf '\xef\xbb\xbf\xe5\xb8\x83\xe5\x9f\xba\xe7\xa4\x8e\r\nb\rc\n' >"$corpus/text_file/utf8.txt"
printf '\x95\x7a\x8a\xee\x91\x62\r\n\x81\x60\x87\x40\x82\xa0\r\n' >"$corpus/text_file/cp932.txt"

# Typed numbers, one per file, as they stand.
i=0
for n in '12.5' ' 12.5 ' '1e3' '.' '5.' '-.5E-3' '+1E' '1,5' '１２' '1e400' '1e-400' \
         '0' '-0' '99999999999999999999' '2.675' '0.000012345678901234567' '1e4932'; do
  i=$((i + 1))
  printf '%s' "$n" >"$corpus/parse_number/$(printf '%02d' $i)"
done

# Group lines of the data files and load-file lines.
sed -n '54p;90,93p' "$corpus/strip_file/eccentric.nuk" | tr -d '\r' | iconv -f CP932 -t UTF-8 |
  split -l 1 -a 1 - "$corpus/comma_text/strip-line-"
printf '%s' 'a,,b' >"$corpus/comma_text/empty-field"
printf '%s' '"x ""y""",z,' >"$corpus/comma_text/quoted"
printf '%s' ' 1F 床,2.5,10 ' >"$corpus/comma_text/blanks"
printf '%s' '"open' >"$corpus/comma_text/unclosed"

# Actions on a worked sheet (fuzz/data_file_bodies.cpp, SheetFieldsBody): the first
# byte picks the sheet and its options, then one action a line, its first byte
# saying what (below 0x80 typing into a field, 0x80 to 0xBF choosing an item, from
# 0xC0 clicking a step or a check box).
s=$corpus/sheet_fields
printf '\x00\x01-\n\xc0\n\xc1\n\xc2\n' >"$s/strip-cover-omitted"
printf '\x02\x2bnot a number\n\xc2\n' >"$s/strip-eccentric-bad-span"
printf '\x05\x04-3\n\x1b0\n\xc0\n\xc1\n\xc2\n' >"$s/mat-negative-and-zero"
printf '\x09\x021e400\n\xc3x\n\xc2\n' >"$s/mat-one-side-overflow"
printf '\x06\x03 12.5e3 \n\x8d12\n\xc1\n' >"$s/strip-chosen-and-typed"
