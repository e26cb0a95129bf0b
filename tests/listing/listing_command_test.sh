#!/bin/sh
# fundolo-cli listing FILE... prints, for each data file, the listing a text save
# writes after the Open command has read that file into a fresh window.
set -eu
cli="$1"
# The moment the script's clock is fixed at, so that the footers agree too.
export SOURCE_DATE_EPOCH=1459847107 TZ=UTC
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

cat > "$dir/make.txt" <<EOF
sheet strip
clock 2016-04-05 09:05:07
set Edit34 山田邸
set Edit1 50
set Edit2 1000
set Edit3 45
set Edit6 15
set Edit5 24
set Edit4 30
set Edit15 15
click Button3
choose ComboBox1 1
set Edit8 20
click Button1
set Edit10 364
set Edit13 60
choose ComboBox2 1
choose ComboBox3 1
click Button5
saveas $dir/strip.nuk
txtsave $dir/strip.txt
sheet mat
set Edit41 べた邸
set Edit20 100
set Edit21 300
set Edit22 500
set Edit25 15
set Edit26 30
set Edit23 20
click Button6
set Edit28 20
set Edit31 20
set Edit30 20
set Edit42 20
click Button7
set Edit33 364
set Edit35 30
set Edit36 60
set Edit44 150
click Button10
saveas $dir/mat.bek
txtsave $dir/mat.txt
EOF
"$cli" script "$dir/make.txt" > "$dir/make.out"

fail() { echo "FAIL: $*" >&2; exit 1; }

# What the text save wrote, byte for byte, footer included; the remembered values
# the listing prints come from the file.
for f in strip.nuk mat.bek; do
  "$cli" listing --cp932 "$dir/$f" > "$dir/$f.out" || fail "listing $f"
  cmp -s "$dir/$f.out" "$dir/${f%.*}.txt" || fail "$f differs from its text save"
done

# In UTF-8, one listing after the other, each with its footer.
"$cli" listing "$dir/strip.nuk" "$dir/mat.bek" > "$dir/both.out" || fail "listing both"
[ "$(head -n 1 "$dir/both.out")" = "布基礎計算 ： 山田邸" ] || fail "first title"
grep -qx "べた基礎計算 ： べた邸" "$dir/both.out" || fail "second title"
[ "$(grep -c "$(printf '^\t\tFundolo07l\343\200\200\343\200\200 2016/04/05 9:05:07$')" "$dir/both.out")" = 2 ] ||
  fail "footers"
if grep -q "$(printf '\r')" "$dir/both.out"; then fail "CR in UTF-8 output"; fi

# A file that cannot be opened is reported and the others are still listed.
set +e
"$cli" listing "$dir/none.nuk" "$dir/strip.nuk" > "$dir/one.out" 2> "$dir/one.err"
rc=$?
set -e
[ $rc = 1 ] || fail "status $rc for a missing file"
grep -q "none.nuk" "$dir/one.err" || fail "no message for the missing file"
[ "$(head -n 1 "$dir/one.out")" = "布基礎計算 ： 山田邸" ] || fail "the other file"

# No file is a usage error.
set +e
"$cli" listing > /dev/null 2>&1
rc=$?
set -e
[ $rc = 2 ] || fail "status $rc without files"
echo ok
