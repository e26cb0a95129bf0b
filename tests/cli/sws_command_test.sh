#!/bin/sh
# fundolo-cli sws as a user runs it: per point N̄sw and qa, the settlement
# warnings with their depths, the governing qa, --json against the same numbers,
# and the exit statuses 0, 1 and 2.
set -eu
cli="$1"
data="$2"
export LC_ALL=C.UTF-8
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
status() { set +e; "$@" > "$dir/out" 2> "$dir/err"; rc=$?; set -e; echo $rc; }

[ "$(status "$cli" sws --help)" = 0 ] && head -n 1 "$dir/out" | grep -q "^使い方: fundolo-cli sws" \
  || fail "sws --help"
[ "$(status "$cli" sws)" = 2 ] || fail "no files"
[ "$(status "$cli" sws "$data/A.csv" --df)" = 2 ] || fail "--df without a value"
[ "$(status "$cli" sws "$data/A.csv" --df -5)" = 2 ] || fail "negative --df"
[ "$(status "$cli" sws "$data/A.csv" --depth 5)" = 2 ] || fail "unknown option"
[ "$(status "$cli" sws "$data/A.csv" --df 1e400)" = 2 ] || fail "--df too large to hold"

# A (UTF-8, commas, a header) alone at a base of 0.5 m: no self-sinking row.
[ "$(status "$cli" sws "$data/A.csv" --df 50)" = 0 ] || fail "A: $(cat "$dir/err")"
cat > "$dir/want" <<EOT
$data/A.csv	地点 A	N̄sw = 78.5 回/m, qa = 77.1 kN/㎡
基礎底面: 調査地盤面から 0.50 m 下	採用 qa = 77.1 kN/㎡ (地点 A)	平13国交告第1113号 第2 第三号
EOT
diff "$dir/want" "$dir/out" || fail "A at 0.5 m"

# With B (code page 932, tabs, no header) at Df 24 cm: its self-sinking rows, and
# it governs.
[ "$(status "$cli" sws "$data/A.csv" "$data/B.csv" --df 24)" = 1 ] || fail "A and B"
cat > "$dir/want" <<EOT
$data/A.csv	地点 A	N̄sw = 67.0 回/m, qa = 70.2 kN/㎡
$data/B.csv	地点 B	N̄sw = 52.6 回/m, qa = 61.6 kN/㎡
	沈下の検討が必要: 基礎底面下2m以内に荷重 0.75 kN で自沈する層 (深さ 0.40〜0.50 m)
	沈下の検討が必要: 基礎底面下2mを超え5m以内に荷重 0.50 kN で自沈する層 (深さ 2.50〜3.00 m)
基礎底面: 調査地盤面から 0.24 m 下	採用 qa = 61.6 kN/㎡ (地点 B)	平13国交告第1113号 第2 第三号
EOT
diff "$dir/want" "$dir/out" || fail "A and B at 0.24 m"

# The design ground level 0.26 m above the survey's: Df 50 cm is 0.24 m below it.
[ "$(status "$cli" sws "$data/B.csv" --df 50 --gl 0.26 --json)" = 1 ] || fail "B --json"
python3 - "$dir/out" <<'EOT' || fail "B --json: $(cat "$dir/out")"
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1], encoding="utf-8")]
point, last = lines
assert point["point"] == "B" and point["coveredCm"] == 200, point
# The notice's formula, worked again from the rows: Nsw capped at 150 times the
# centimetres of each row inside 0.24-2.24 m.
mean = (24 * 1 + 20 * 15 + 0 * 10 + 20 * 50 + 150 * 30 + 50 * 94) / 200
assert abs(point["meanNsw"] - mean) < 1e-12 and abs(point["qa"] - (30 + 0.6 * mean)) < 1e-12, point
assert [w["band"] for w in point["warnings"]] == ["within2m", "from2to5m"], point
assert [(w["top"], w["bottom"], w["wsw"]) for w in point["warnings"]] == [(0.4, 0.5, 0.75), (2.5, 3.0, 0.5)]
assert last["governing"] == "B" and last["bearing"] == 61 and last["settlement"] is True, last
assert abs(last["baseDepth"] - 0.24) < 1e-15, last
EOT

# A file that cannot be read names its line; the others are still worked.
[ "$(status "$cli" sws "$data/broken.csv" "$data/A.csv" --df 50)" = 2 ] || fail "broken"
grep -q "broken.csv: 3 行目: 半回転数 Na \"x\" が数値ではありません" "$dir/err" || fail "broken: $(cat "$dir/err")"
grep -q "地点 A" "$dir/out" || fail "A after broken"
[ "$(status "$cli" sws "$dir/none.csv")" = 2 ] || fail "missing file"
