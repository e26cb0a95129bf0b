#!/bin/sh
# fundolo-cli book as a user runs it: the pages of the document (cover, summary
# over several pages with its header repeated, each file's report pages, the load
# take-off), the page numbers, the summary against the checks of the same files,
# unreadable files and files that need recalculating, the exit statuses; and
# check --csv read back by a CSV parser against check --json.
set -eu
cli="$1"
data="$2"
export LC_ALL=C.UTF-8
# One moment for every footer and date, so that the report printed alone and the
# same report in the document carry the same footer (2026-04-05 09:05:07 UTC).
export SOURCE_DATE_EPOCH=1775379907 TZ=UTC
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
status() { set +e; "$@" > "$dir/out" 2> "$dir/err"; rc=$?; set -e; echo $rc; }
pages() { pdfinfo "$1" | sed -n 's/^Pages: *//p'; }

# Files whose results are current: the batch fixtures recalculated.
"$cli" recalc --no-progress "$data"/strip-ok.nuk "$data"/strip-ng.nuk "$data"/strip-eccentric.nuk \
  "$data"/mat-ok.bek "$data"/mat-ng.bek --out-dir "$dir/fresh" > /dev/null
f="$dir/fresh"

[ "$(status "$cli" book --help)" = 0 ] && head -n 1 "$dir/out" | grep -q "^使い方: fundolo-cli book" \
  || fail "book --help"
[ "$(status "$cli" book "$f/strip-ok.nuk")" = 2 ] || fail "no -o"
[ "$(status "$cli" book -o "$dir/x.pdf")" = 2 ] || fail "no files"
[ "$(status "$cli" book "$f/strip-ok.nuk" -o "$dir/x.pdf" --sort size)" = 2 ] || fail "bad --sort"
# A PDF that cannot be written says why in the program's words.
mkdir "$dir/a-folder.pdf"
[ "$(status "$cli" book --no-progress "$f/strip-ok.nuk" -o "$dir/a-folder.pdf")" = 2 ] || fail "unwritable PDF"
grep -q "を書き込めません: ファイルではなくフォルダーです" "$dir/err" || fail "unwritable PDF reason: $(cat "$dir/err")"

# Every check passes: 0; cover + one summary page + the report pages (the
# eccentric footing has two), each report followed by its page of the rules.
[ "$(status "$cli" book --no-progress "$f/strip-ok.nuk" "$f/mat-ok.bek" "$f/strip-eccentric.nuk" \
  -o "$dir/ok.pdf" --title "山田邸 基礎計算書")" = 0 ] || fail "passing set: $(cat "$dir/err")"
[ "$(pages "$dir/ok.pdf")" = 9 ] || fail "passing set has $(pages "$dir/ok.pdf") pages"
pdfinfo "$dir/ok.pdf" | grep -q "^Title: *山田邸 基礎計算書$" || fail "PDF title"
pdfinfo "$dir/ok.pdf" | grep -q "^Creator: *Fundolo" || fail "PDF creator"
pdfinfo "$dir/ok.pdf" | grep -q "^CreationDate: " || fail "PDF date"
[ "$(pdffonts "$dir/ok.pdf" | grep -c IPAPGothic)" = 1 ] || fail "the font is embedded once"
pdftotext -f 1 -l 1 "$dir/ok.pdf" - | grep -q "山田邸 基礎計算書" || fail "cover title"
pdftotext -f 1 -l 1 "$dir/ok.pdf" - | grep -q "ファイル数" || fail "cover count"
# Each report as the print command makes it: the same texts as fundolo-cli report.
"$cli" report --no-progress "$f/strip-eccentric.nuk" -o "$dir/single.pdf" > /dev/null
pdfinfo "$dir/single.pdf" | grep -q "^Title: *偏心の家$" || fail "a report's PDF is titled as its sheet"
# (the page numbers and the breaks between pages aside)
pdftotext -f 7 -l 9 "$dir/ok.pdf" - | grep -v " / " | tr -d '\f' | sed '/^$/d' > "$dir/in-book.txt"
pdftotext "$dir/single.pdf" - | tr -d '\f' | sed '/^$/d' > "$dir/alone.txt"
grep -q "^2026/04/05 9:05:07$" "$dir/alone.txt" || fail "the report's footer"
grep -q "布基礎計算 ： 偏心の家" "$dir/in-book.txt" || fail "the eccentric report in the book"
diff "$dir/alone.txt" "$dir/in-book.txt" > /dev/null || fail "the report pages differ from the report's"
for p in 1 2 3 4 5 6 7 8 9; do
  pdftotext -f $p -l $p "$dir/ok.pdf" - | grep -q "^$p / 9$" || fail "page number on page $p"
done
pdftotext -f 4 -l 4 "$dir/ok.pdf" - | grep -q "仕様規定・追加の検定" || fail "the rules after the report"

# A failing file: 1.
[ "$(status "$cli" book --no-progress "$f/strip-ok.nuk" "$f/strip-ng.nuk" -o "$dir/ng.pdf")" = 1 ] \
  || fail "failing set"
# A file edited after its steps: 1, and its row says so.
[ "$(status "$cli" book --no-progress "$f/strip-ok.nuk" "$data/strip-ok.nuk" -o "$dir/stale.pdf")" = 1 ] \
  || fail "stale set"
grep -q "再計算が必要" "$dir/err" || fail "stale warning"
pdftotext -f 2 -l 2 "$dir/stale.pdf" - | grep -q "再計算が必要" || fail "stale row"
[ "$(pdftotext -f 2 -l 2 "$dir/stale.pdf" - | grep -c "再計算が必要")" = 1 ] || fail "only the stale file is marked"
# An eccentric footing edited after its steps: the torsion ratios, which the file
# does not hold, show no ratio rather than zero.
printf 'open %s\nset Edit1 80\nsaveas %s\n' "$f/strip-eccentric.nuk" "$dir/edited.nuk" \
  | (cd "$dir" && "$cli" script -) > /dev/null
[ "$(status "$cli" book --no-progress "$dir/edited.nuk" -o "$dir/edited.pdf")" = 1 ] || fail "edited set"
pdftotext -layout -f 2 -l 2 "$dir/edited.pdf" - > "$dir/edited.txt"
grep -q "再計算が必要" "$dir/edited.txt" || fail "edited row"
grep "左側ｽﾊﾟﾝ" "$dir/edited.txt" | grep -q "OK *- *$" || fail "torsion ratio of an edited file"

# A file that cannot be read: 2, a row with the reason, no pages, the document still made.
printf 'not a data file\r\n' > "$dir/broken.bek"
[ "$(status "$cli" book --no-progress "$f/strip-ok.nuk" "$dir/none.nuk" "$dir/broken.bek" -o "$dir/bad.pdf")" = 2 ] \
  || fail "unreadable set"
[ "$(pages "$dir/bad.pdf")" = 4 ] || fail "unreadable files have no pages"
pdftotext -layout -f 2 -l 2 "$dir/bad.pdf" - > "$dir/bad.txt"
grep "none.nuk" "$dir/bad.txt" | grep -q "読み込めません" || fail "row of the missing file"
grep "broken.bek" "$dir/bad.txt" | grep -q "読み込めません" || fail "row of the broken file"

# A load companion adds its "荷重拾い" page after the file's report.
printf '\357\273\2771F,2.5,10\r\n2F,1.2,8.5\r\n' > "$f/strip-ok.kaj1.txt"
[ "$(status "$cli" book --no-progress "$f/strip-ok.nuk" "$f/mat-ok.bek" -o "$dir/loads.pdf")" = 0 ] \
  || fail "set with loads"
[ "$(pages "$dir/loads.pdf")" = 7 ] || fail "the load page"
pdftotext -layout -f 5 -l 5 "$dir/loads.pdf" - > "$dir/loads.txt"
grep -q "荷重拾い" "$dir/loads.txt" || fail "load page heading"
grep "1F" "$dir/loads.txt" | grep -q "2.5 *10 *25" || fail "load row 1F"
grep "2F" "$dir/loads.txt" | grep -q "1.2 *8.5 *10.2" || fail "load row 2F"
grep "合計" "$dir/loads.txt" | grep -q "35.2" || fail "load total"
pdftotext -f 2 -l 2 "$dir/loads.pdf" - | grep -q "荷重拾い" && fail "load page in the summary"
rm "$f/strip-ok.kaj1.txt"

# Thirty files: the summary runs over several pages, each with its header; the
# page count is the cover, the summary pages and every file's report pages.
set --
i=1
for n in 1 2 3 4 5 6; do
  for src in strip-ok.nuk strip-ng.nuk strip-eccentric.nuk mat-ok.bek mat-ng.bek; do
    ext=${src##*.}
    cp "$f/$src" "$dir/X$i.$ext"
    set -- "$@" "$dir/X$i.$ext"
    i=$((i + 1))
  done
done
[ "$(status "$cli" book --no-progress --sort name "$@" -o "$dir/thirty.pdf")" = 1 ] || fail "thirty files"
tail -n 1 "$dir/out" > "$dir/summary.json"
python3 - "$dir" <<'PY' || fail "thirty-file document"
import json, re, subprocess, sys, csv, io
d = sys.argv[1]
last = json.load(open(d + "/summary.json"))
lines = [json.loads(l) for l in open(d + "/out") if l.startswith('{"file"')]
names = [l["file"].rsplit("/", 1)[1] for l in lines]
# --sort name puts X2 before X10.
assert names == sorted(names, key=lambda n: int(re.match(r"X(\d+)", n).group(1))), names
report_pages = sum(l["reportPages"] for l in lines)
assert last["summaryPages"] >= 3, last
assert last["pages"] == 1 + last["summaryPages"] + report_pages, last
info = subprocess.run(["pdfinfo", d + "/thirty.pdf"], capture_output=True, text=True).stdout
assert re.search(r"^Pages:\s+%d$" % last["pages"], info, re.M), info
n = last["pages"]
summary = []
for p in range(1, n + 1):
    text = subprocess.run(["pdftotext", "-layout", "-f", str(p), "-l", str(p), d + "/thirty.pdf", "-"],
                          capture_output=True, text=True).stdout
    assert re.search(r"^\s*%d / %d\s*$" % (p, n), text, re.M), "page number on page %d" % p
    if 2 <= p <= 1 + last["summaryPages"]:
        assert "検定項目" in text and "最大検定比" in text, "header on summary page %d" % p
        summary.append(text)
# The first page of each file's report is where its row says.
for l in lines:
    text = subprocess.run(["pdftotext", "-f", str(l["firstPage"]), "-l", str(l["firstPage"]),
                           d + "/thirty.pdf", "-"], capture_output=True, text=True).stdout
    assert ("布基礎計算" if l["sheet"] == "布基礎" else "べた基礎計算") in text, l
PY

# A progress line on a terminal, as the other batch commands show; none otherwise.
if command -v script > /dev/null 2>&1; then
  set +e
  script -qec "$cli book -j 2 $(ls "$dir"/X*.* | tr '\n' ' ') -o $dir/tty.pdf" /dev/null > "$dir/tty" 2>&1
  set -e
  grep -q "処理中 .*/30 ファイル" "$dir/tty" || fail "no progress line on a terminal"
  status "$cli" book "$dir/X1.nuk" -o "$dir/quiet.pdf" > /dev/null
  if grep -q "処理中" "$dir/err"; then fail "progress text in redirected output"; fi
fi

# The summary's check lines against check --csv (verdict and ratio of every
# check, in order), and the CSV against check --json.
"$cli" check --csv --no-progress $(ls "$dir"/X*.* | sort -V) > "$dir/check.csv" || true
"$cli" check --json --no-progress $(ls "$dir"/X*.* | sort -V) > "$dir/check.json" || true
head -c 3 "$dir/check.csv" | od -An -tx1 | grep -q "ef bb bf" || fail "CSV byte-order mark"
python3 - "$dir" <<'PY' || fail "summary against the checks"
import csv, io, json, re, subprocess, sys
d = sys.argv[1]
rows = list(csv.reader(io.open(d + "/check.csv", encoding="utf-8-sig", newline="")))
assert rows[0] == ["file", "sheet", "title", "check", "left", "relation", "right", "verdict", "ratio",
                   "category"], rows[0]
rows = rows[1:]
js = [json.loads(l) for l in open(d + "/check.json", encoding="utf-8")]
js = [j for j in js if "check" in j]
assert [r[9] for r in rows] == [j["category"] for j in js]
# The summary's check columns are the sheets' own verdicts; the rules have a column of their own.
rows = [r for r in rows if r[9] == "sheet"]
js = [j for j in js if j["category"] == "sheet"]
assert len(rows) == len(js) and rows, (len(rows), len(js))
for r, j in zip(rows, js):
    assert r[0] == j["file"] and r[1] == j["sheet"] and r[3] == j["check"], (r, j)
    assert r[4:8] == [j["left"], j["relation"], j["right"], j["verdict"]], (r, j)
    assert re.fullmatch(r"\d+\.\d\d|-", r[8]), r
last = json.load(open(d + "/summary.json"))
found = []
verdicts = {r[7] for r in rows}
for p in range(2, 2 + last["summaryPages"]):
    text = subprocess.run(["pdftotext", "-layout", "-f", str(p), "-l", str(p), d + "/thirty.pdf", "-"],
                          capture_output=True, text=True).stdout
    for line in text.splitlines():
        t = line.split()
        for i in range(1, len(t) - 1):
            if t[i] in verdicts and re.fullmatch(r"\d+\.\d\d|-", t[i + 1]):
                found.append([t[i - 1], t[i], t[i + 1]])
                break
expected = [[r[3], r[7], r[8]] for r in rows]
assert found == expected, "\n".join(map(str, [x for x in zip(found, expected) if x[0] != x[1]][:5]))
PY

# The CSV quotes as RFC 4180 says: a title with a comma and a quote reads back.
printf 'open %s\nset Edit34 布の家, "東"\nclick Button3\nclick Button1\nclick Button5\nsaveas %s\n' \
  "$f/strip-ok.nuk" "$dir/quoted.nuk" | (cd "$dir" && "$cli" script -) > /dev/null
"$cli" check --csv --no-progress "$dir/quoted.nuk" > "$dir/quoted.csv" || true
python3 - "$dir" <<'PY' || fail "quoted CSV"
import csv, io, sys
rows = list(csv.reader(io.open(sys.argv[1] + "/quoted.csv", encoding="utf-8-sig", newline="")))
assert len(rows) > 1 and all(r[2] == '布の家, "東"' for r in rows[1:]), rows
assert open(sys.argv[1] + "/quoted.csv", "rb").read().count(b"\r\n") == len(rows)
PY
# A file with a survey beside it gets the page "地盤調査 (SWS)" after its report,
# with its qa for the file's own Df; its status is the file's checks'.
mkdir "$dir/sws"
cp "$f/strip-ok.nuk" "$dir/sws/X1.nuk"
printf '\357\273\277地点,深さ(m),荷重Wsw(kN),半回転数Na,貫入状況\r\n' > "$dir/sws/X1.sws.csv"
sed 1d "$data/../sws/A.csv" | sed 's/^/A,/' >> "$dir/sws/X1.sws.csv"
[ "$(status "$cli" book --no-progress "$dir/sws/X1.nuk" "$f/mat-ok.bek" -o "$dir/sws.pdf")" = 0 ] \
  || fail "book with a survey: $(cat "$dir/err")"
n=$(pages "$dir/sws.pdf")
pdftotext "$dir/sws.pdf" - | grep -q "地盤調査 (SWS)" || fail "survey page"
pdftotext -f 5 -l 5 "$dir/sws.pdf" - | grep -q "採用 qa = 70.2 kN/㎡ (地点 A)" || fail "survey qa: $(pdftotext -f 5 -l 5 "$dir/sws.pdf" - | head)"
[ "$n" = 7 ] || fail "pages with a survey: $n"
echo ok
