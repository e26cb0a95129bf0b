#!/bin/sh
# The Windows fundolo-cli under Wine against the Linux one: every scenario of
# tests/scenarios, a script read from standard input, and the batch commands
# listing, check and recalc over the fixtures of tests/data/batch give the same
# standard output, standard error and exit status, byte for byte, and leave the
# same files, byte for byte, in their start directory.
#   windows_scenarios_test.sh WINE_RUN WINDOWS_CLI LINUX_CLI SCENARIOS_DIR
# Exits 77 (skipped) when there is no Linux fundolo-cli to compare with.
set -eu
wine_run="$1"
win_cli="$2"
linux_cli="$3"
scenarios="$4"
data="$scenarios/../data/batch"
if [ -z "$linux_cli" ] || [ ! -x "$linux_cli" ]; then
  echo "no Linux fundolo-cli to compare with (FUNDOLO_HOST_CLI)"
  exit 77
fi
export LC_ALL=C.UTF-8
# Both sides print the same moment in their footers and PDF dates, so that those are
# compared too: one fixed clock, an hour of one digit, in one time zone.
export SOURCE_DATE_EPOCH=1775379907 TZ=UTC
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# run.sh SIDE NAME ARGS...: runs one side's fundolo-cli in a fresh start
# directory below SIDE/NAME, with the batch fixtures copied in; NAME.in, when
# there is one, is standard input. Leaves SIDE/NAME.out, .err and .rc.
cat > "$dir/run.sh" <<EOF
#!/bin/sh
side="\$1"; name="\$2"; shift 2
# A start directory whose name code page 932 alone could not carry.
work="$dir/\$side/\$name/物件 ① 계산"
out="$dir/\$side/\$name"
mkdir -p "\$work"
cp "$data"/*.nuk "$data"/*.bek "\$work/"
input=/dev/null
[ -f "$dir/\$name.in" ] && input="$dir/\$name.in"
cd "\$work"
set +e
if [ "\$side" = linux ]; then
  "$linux_cli" "\$@" < "\$input" > "\$out.out" 2> "\$out.err"
else
  sh "$wine_run" "$win_cli" "\$@" < "\$input" > "\$out.out" 2> "\$out.err"
fi
echo \$? > "\$out.rc"
EOF

# One line per run: NAME ARGS... (no spaces inside an argument).
: > "$dir/runs"
for s in "$scenarios"/*.txt; do
  n=$(basename "$s" .txt)
  echo "$n script $s" >> "$dir/runs"
done
# Standard input: the scenario of a worked strip sheet, and one that fails.
cp "$scenarios/files-strip-roundtrip.txt" "$dir/stdin-script.in"
echo "stdin-script script -" >> "$dir/runs"
printf 'sheet mat\nset Nothing 1\n' > "$dir/stdin-unknown.in"
echo "stdin-unknown script -" >> "$dir/runs"
cat >> "$dir/runs" <<'EOF'
listing listing strip-ok.nuk strip-eccentric.nuk mat-ok.bek mat-ng.bek -j2
listing-cp932 listing --cp932 strip-ng.nuk mat-missing.bek
check check strip-ok.nuk strip-ng.nuk strip-missing.nuk strip-eccentric.nuk mat-ok.bek mat-ng.bek mat-missing.bek none.nuk -j3
check-json check --json strip-ok.nuk strip-ng.nuk strip-missing.nuk strip-eccentric.nuk mat-ok.bek mat-ng.bek mat-missing.bek
recalc recalc strip-ok.nuk strip-ng.nuk strip-eccentric.nuk mat-ok.bek mat-ng.bek mat-missing.bek --out-dir 再計算 -j2
recalc-in-place recalc strip-missing.nuk strip-ng.nuk mat-ng.bek --in-place --force
recalc-usage recalc strip-ok.nuk
help --help
check-help check --help
EOF

# Linux and Windows side by side, a few runs at a time (Wine starts in a
# fraction of a second once its server runs).
for side in linux windows; do
  sed "s/^/$side /" "$dir/runs" | xargs -P 6 -L 1 sh "$dir/run.sh"
done

# Paths that recalc makes are printed with the system's separator, "\" on Windows.
export LC_ALL=C
for f in "$dir"/windows/recalc*.out; do sed -i 's#\\#/#g' "$f"; done

status=0
while read -r n _; do
  for part in out err rc; do
    if ! cmp -s "$dir/linux/$n.$part" "$dir/windows/$n.$part"; then
      echo "FAIL: $n: standard $part differs (Linux <, Windows >):"
      diff "$dir/linux/$n.$part" "$dir/windows/$n.$part" | head -n 6 | cut -c 1-400
      status=1
    fi
  done
  if ! diff -r "$dir/linux/$n" "$dir/windows/$n" > "$dir/files.diff"; then
    echo "FAIL: $n: the files written differ:"
    head -n 6 "$dir/files.diff" | cut -c 1-400
    status=1
  fi
done < "$dir/runs"
grep -q '"Edit34"' "$dir/windows/stdin-script.out" || { echo "FAIL: no output from stdin"; status=1; }
[ "$(cat "$dir/windows/stdin-unknown.rc")" = 2 ] || { echo "FAIL: unknown control not status 2"; status=1; }
# The printing commands are not in the Windows program: a usage error, nothing written.
mkdir "$dir/no-report" && cd "$dir/no-report"
set +e
sh "$wine_run" "$win_cli" report "$data/strip-ok.nuk" -o out.pdf > out 2> err
rc=$?
printf 'sheet strip\nprint out.pdf\n' | sh "$wine_run" "$win_cli" script - > out2 2> err2
rc2=$?
set -e
cd "$dir"
[ "$rc" = 2 ] && grep -q "report はこの版にはありません" "$dir/no-report/err" ||
  { echo "FAIL: report on Windows: status $rc, $(cat "$dir/no-report/err")"; status=1; }
[ "$rc2" = 2 ] || { echo "FAIL: print in a script on Windows: status $rc2"; status=1; }
[ ! -e "$dir/no-report/out.pdf" ] || { echo "FAIL: a PDF was written on Windows"; status=1; }

[ "$status" = 0 ] && echo "the same output and files on Linux and on Windows"
exit $status
