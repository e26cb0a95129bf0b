#!/bin/sh
# The printed time under the caller's control: with SOURCE_DATE_EPOCH every footer,
# cover date and PDF creation date is that moment in local time, whatever the wall
# clock says, so two runs a minute apart write the same bytes; without it, the wall
# clock; a malformed value is said on standard error and the wall clock is used.
# The wall clock is moved with faketime (exit 77, skipped, where it is missing).
#   clock_test.sh FUNDOLO_CLI STRIP_FILE MAT_FILE
set -eu
cli="$1"
strip="$2"
mat="$3"
command -v faketime >/dev/null 2>&1 || { echo "no faketime"; exit 77; }
# libfaketime preloaded into a program built with AddressSanitizer can hang it as
# it starts (both take the clock functions); the clock is the normal build's to test.
[ -z "${ASAN_OPTIONS:-}" ] || { echo "sanitizer build: faketime left out"; exit 77; }
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen
# This test moves the clock itself: a faked clock around it (make test-clock) is let go.
unset SOURCE_DATE_EPOCH LD_PRELOAD FAKETIME FAKETIME_SHARED FAKETIME_DONT_FAKE_MONOTONIC
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
at() { when="$1"; shift; faketime -m "$when" "$@"; }
footer() { tail -n 2 "$1" | head -n 1; }

# 2026-04-05 09:05:07 UTC: an hour of one digit.
epoch=1775379907
for tz in UTC Asia/Tokyo America/New_York; do
  export TZ=$tz
  case $tz in
    UTC) shown="2026/04/05 9:05:07" iso="2026-04-05T09:05:07" ;;
    Asia/Tokyo) shown="2026/04/05 18:05:07" iso="2026-04-05T18:05:07+09" ;;
    America/New_York) shown="2026/04/05 5:05:07" iso="2026-04-05T05:05:07-04" ;;
  esac
  for when in "2027-01-04 09:05:07" "2027-01-04 09:06:07" "2027-12-31 23:59:59"; do
    tag=$(echo "$tz $when" | tr -c 'A-Za-z0-9\n' _)
    SOURCE_DATE_EPOCH=$epoch at "$when" "$cli" listing "$strip" "$mat" > "$dir/$tag.txt" \
      2> "$dir/$tag.err" || fail "listing at $when in $tz"
    SOURCE_DATE_EPOCH=$epoch at "$when" "$cli" report "$strip" -o "$dir/$tag.pdf" \
      > /dev/null 2>&1 || fail "report at $when in $tz"
    SOURCE_DATE_EPOCH=$epoch at "$when" "$cli" book --no-progress "$strip" "$mat" \
      -o "$dir/$tag-book.pdf" > /dev/null 2>&1 || [ $? = 1 ] || fail "book at $when in $tz"
    [ ! -s "$dir/$tag.err" ] || fail "listing said: $(cat "$dir/$tag.err")"
    grep -c "Fundolo07l　　 $shown\$" "$dir/$tag.txt" | grep -qx 2 \
      || fail "footers in $tz at $when: $(grep Fundolo07l "$dir/$tag.txt")"
    for f in "$tag.txt" "$tag.pdf" "$tag-book.pdf"; do
      first="$dir/$(echo "$tz 2027-01-04 09:05:07" | tr -c 'A-Za-z0-9\n' _)${f#"$tag"}"
      cmp -s "$first" "$dir/$f" || fail "$f differs from the run a minute earlier"
    done
  done
  # The PDF's own date is that moment with the zone's offset.
  for f in "$tag.pdf" "$tag-book.pdf"; do
    pdfinfo -isodates "$dir/$f" | grep -q "^CreationDate: *$iso" \
      || fail "PDF date in $tz: $(pdfinfo -isodates "$dir/$f" | grep CreationDate)"
  done
  pdftotext "$dir/$tag.pdf" - | grep -q "$shown" || fail "report footer in $tz"
  pdftotext "$dir/$tag-book.pdf" - | grep -q "2026" || fail "book date in $tz"
done
export TZ=UTC

# Without the variable: the wall clock, in the listing and in the PDF.
at "2027-12-31 23:59:59" "$cli" listing "$strip" > "$dir/wall.txt"
footer "$dir/wall.txt" | grep -q "2027/12/31 23:59:5[0-9]\$" || fail "wall clock: $(footer "$dir/wall.txt")"
at "2027-12-31 23:59:50" "$cli" report "$strip" -o "$dir/wall.pdf" > /dev/null 2>&1
pdfinfo -isodates "$dir/wall.pdf" | grep -q "^CreationDate: *2027-12-31T23:5" || fail "wall-clock PDF date"

# A malformed value: one line on standard error, and the wall clock is used.
for bad in abc -5 1e9 " 12" 12x 99999999999999999999999; do
  SOURCE_DATE_EPOCH="$bad" at "2027-01-04 09:05:07" "$cli" listing "$strip" > "$dir/bad.txt" \
    2> "$dir/bad.err" || fail "listing with SOURCE_DATE_EPOCH='$bad'"
  grep -q "^fundolo-cli: SOURCE_DATE_EPOCH .* ではありません。現在の時刻を使います\$" "$dir/bad.err" \
    || fail "no word of '$bad': $(cat "$dir/bad.err")"
  [ "$(wc -l < "$dir/bad.err")" = 1 ] || fail "said more than once: $(cat "$dir/bad.err")"
  footer "$dir/bad.txt" | grep -q "2027/01/04 9:05:0[7-9]\$" || fail "'$bad' footer: $(footer "$dir/bad.txt")"
done
# Empty is unset.
SOURCE_DATE_EPOCH= "$cli" listing "$strip" > /dev/null 2> "$dir/empty.err"
[ ! -s "$dir/empty.err" ] || fail "empty value: $(cat "$dir/empty.err")"
echo "printed times follow SOURCE_DATE_EPOCH"
