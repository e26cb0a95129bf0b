#!/usr/bin/env bash
# The calculation document of 200 files: `fundolo-cli book` with every core must
# write it in under 3 s and under 20 MB (the median of five runs is held).
#   bash bench/book_bench.sh BUILD_DIR
set -euo pipefail
build=$(realpath "${1:?usage: book_bench.sh BUILD_DIR}")
cli="$build/src/cli/fundolo-cli"
data=$(cd "$(dirname "$0")/../tests/data/batch" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen

# Files with current results, of every kind: the batch fixtures recalculated.
"$cli" recalc --no-progress "$data"/strip-ok.nuk "$data"/strip-ng.nuk "$data"/strip-eccentric.nuk \
  "$data"/mat-ok.bek "$data"/mat-ng.bek --out-dir "$out/src" > /dev/null
mkdir "$out/files"
i=1
while [ $i -le 200 ]; do
  for f in "$out"/src/*; do
    [ $i -le 200 ] || break
    cp "$f" "$out/files/F$i.${f##*.}"
    i=$((i + 1))
  done
done
# A load take-off for every tenth file.
for f in "$out"/files/F*0.nuk; do printf '1F,2.5,10\r\n2F,1.2,8.5\r\n' > "${f%.nuk}.kaj1.txt"; done

echo "== fundolo-cli book, 200 files"
times=()
for run in 1 2 3 4 5; do
  start=$(date +%s.%N)
  "$cli" book --no-progress --sort name "$out"/files/*.nuk "$out"/files/*.bek \
    -o "$out/book.pdf" > /dev/null 2>&1 || [ $? = 1 ]
  end=$(date +%s.%N)
  times+=("$(echo "$end - $start" | bc)")
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p)
bytes=$(stat -c %s "$out/book.pdf")
pages=$(pdfinfo "$out/book.pdf" | sed -n 's/^Pages: *//p')
echo "$pages pages, $bytes bytes, median $median s (runs: ${times[*]})"
missed=0
if [ "$(echo "$median < 3" | bc)" != 1 ]; then echo "MISSED: 200-file document in under 3 s"; missed=1; fi
if [ "$bytes" -ge $((20 * 1024 * 1024)) ]; then echo "MISSED: 200-file document under 20 MB"; missed=1; fi
[ $missed = 0 ] && echo "ok: 200-file document under 3 s and 20 MB"
exit $missed
