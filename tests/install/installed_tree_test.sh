#!/bin/sh
# `cmake --install` into a scratch DESTDIR with the prefix a package uses, then
# looks at what landed: the two programs, the help page with everything it links
# to, the desktop entry, the file types and the icons, each where a desktop
# looks for it, and each naming the others correctly; the licence, the changelog,
# the manual pages, the AppStream metainfo and the bash completion.
#   installed_tree_test.sh BUILD_DIR SOURCE_DIR
set -eu
build=$1
src=$2
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

DESTDIR=$dest cmake --install "$build" --prefix /usr >"$dest.log" 2>&1 || {
  cat "$dest.log" >&2
  rm -f "$dest.log"
  fail "cmake --install"
}
rm -f "$dest.log"
root=$dest/usr

for p in bin/fundolo bin/fundolo-cli; do
  [ -x "$root/$p" ] || fail "$p is not installed as a program"
done
[ ! -e "$root/bin/fundolo-shots" ] || fail "the screenshot tool is installed"

# The help page: UTF-8 with its charset declared, and every local file it links to
# installed beside it. The program looks for it at ../share/fundolo/help from bin.
help=$root/share/fundolo/help
[ -f "$root/bin/../share/fundolo/help/help.htm" ] || fail "no help page below share/fundolo/help"
iconv -f UTF-8 -t UTF-8 "$help/help.htm" >/dev/null || fail "help.htm is not UTF-8"
grep -qi '<meta charset="utf-8">' "$help/help.htm" || fail "help.htm does not declare UTF-8"
links=$(grep -o -E '(src|href)="[^"#:]+"' "$help/help.htm" | sed -E 's/^(src|href)="//; s/"$//' | sort -u)
[ -n "$links" ] || fail "help.htm links to nothing"
for l in $links; do
  [ -f "$help/$l" ] || fail "help.htm links to $l, which is not installed"
done
for a in $(grep -o 'href="#[^"]*"' "$help/help.htm" | sed 's/href="#//; s/"$//' | sort -u); do
  grep -q "id=\"$a\"" "$help/help.htm" || fail "help.htm links to #$a, which it does not have"
done

# The desktop entry: starts the installed program itself (no wrapper) with an
# option that program knows and the file, names the installed icon and the file
# types the MIME package defines.
entry=$root/share/applications/fundolo.desktop
[ -f "$entry" ] || fail "no desktop entry"
grep -qx 'Exec=fundolo --desktop %f' "$entry" || fail "Exec line"
"$root/bin/fundolo" --help | grep -q '^  --desktop ' || fail "fundolo --help does not list --desktop"
grep -q '^Name\[ja\]=' "$entry" && grep -q '^Comment\[ja\]=' "$entry" || fail "no Japanese name or comment"
icon=$(sed -n 's/^Icon=//p' "$entry")
mime=$root/share/mime/packages/fundolo.xml
[ -f "$mime" ] || fail "no MIME package"
for t in $(sed -n 's/^MimeType=//p' "$entry" | tr ';' ' '); do
  grep -q "<mime-type type=\"$t\">" "$mime" || fail "desktop entry names $t, which fundolo.xml lacks"
done
grep -q '<glob pattern="\*\.nuk"/>' "$mime" && grep -q '<glob pattern="\*\.bek"/>' "$mime" ||
  fail "the globs of .nuk and .bek"

# The icon in every size a desktop asks for, each PNG of its own size, and the SVG.
for s in 16 22 24 32 48 64 128 256; do
  png=$root/share/icons/hicolor/${s}x${s}/apps/$icon.png
  [ -f "$png" ] || fail "no ${s}x${s} icon"
  # Width and height are the big-endian words at bytes 16 and 20 of a PNG.
  size=$(od -An -j16 -N8 -tx1 "$png" | tr -d ' \n')
  expected=$(printf '%08x%08x' "$s" "$s")
  [ "$size" = "$expected" ] || fail "$png is not ${s}x${s}"
done
[ -f "$root/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon"

# What the desktop's own tools say, where they are installed.
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "desktop-file-validate"
fi
if command -v xmllint >/dev/null; then
  xmllint --noout "$mime" || fail "xmllint"
fi
if command -v update-mime-database >/dev/null; then
  db=$dest/mime-db
  mkdir -p "$db/packages"
  cp "$mime" "$db/packages/"
  update-mime-database "$db" >/dev/null 2>&1 || fail "update-mime-database"
  grep -q 'application/x-fundolo-strip:\*\.nuk' "$db/globs2" || fail ".nuk is not the strip type"
  grep -q 'application/x-fundolo-mat:\*\.bek' "$db/globs2" || fail ".bek is not the mat type"
  grep -q 'application/x-fundolo-project:\*\.fundolo' "$db/globs2" || fail ".fundolo is not the project type"
fi

# The licence and the changelog where Debian wants them; the changelog names the
# version the programs print, newest first, from the repository's CHANGELOG.
version=$("$root/bin/fundolo" --version | sed -n '1s/^fundolo //p')
doc=$root/share/doc/fundolo
grep -q '^License: Expat' "$doc/copyright" && grep -q '^Copyright: 2026 The Fundolo developers' "$doc/copyright" ||
  fail "copyright"
[ "$(zcat "$doc/changelog.gz" | head -1)" = "fundolo ($version) unstable; urgency=medium" ] ||
  fail "changelog.gz: $(zcat "$doc/changelog.gz" | head -1)"
versions=$(sed -n 's/^\([0-9][0-9.]*\) (.*$/\1/p' "$src/CHANGELOG")
[ "$(zcat "$doc/changelog.gz" | sed -n 's/^fundolo (\(.*\)) .*/\1/p')" = "$versions" ] ||
  fail "changelog.gz has not the versions of CHANGELOG"

# The manual pages, compressed, in English and Japanese, as man finds them.
for p in man/man1/fundolo.1.gz man/man1/fundolo-cli.1.gz man/ja/man1/fundolo.1.gz \
  man/ja/man1/fundolo-cli.1.gz; do
  [ -f "$root/share/$p" ] || fail "no $p"
done
if command -v man >/dev/null; then
  MANPATH=$root/share/man LC_ALL=C.UTF-8 MANWIDTH=80 man -L en -E UTF-8 fundolo-cli 2>/dev/null |
    grep -q 'fundolo-cli *- *the *Fundolo *sheets' || fail "man fundolo-cli"
  MANPATH=$root/share/man LC_ALL=C.UTF-8 MANWIDTH=80 man -L ja -E UTF-8 fundolo 2>/dev/null |
    grep -q 'fundolo - 木造住宅の基礎計算' || fail "man -L ja fundolo"
fi

# The metainfo: valid, for the desktop entry, with the file types of the entry and
# a release for every version of CHANGELOG, the newest the programs' version.
info=$root/share/metainfo/org.fundolo.fundolo.metainfo.xml
[ -f "$info" ] || fail "no metainfo"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$info" >"$dest/validate.log" 2>&1 || {
    cat "$dest/validate.log" >&2
    fail "appstreamcli validate"
  }
  grep -q 'pedantic' "$dest/validate.log" && { cat "$dest/validate.log" >&2; fail "pedantic notes"; }
  # The whole tree too: the metainfo with the desktop entry and the icons it finds.
  appstreamcli validate-tree --no-net "$dest" >"$dest/validate.log" 2>&1 || {
    cat "$dest/validate.log" >&2
    fail "appstreamcli validate-tree"
  }
fi
grep -q '<launchable type="desktop-id">fundolo.desktop</launchable>' "$info" || fail "launchable"
[ "$(sed -n 's/^MimeType=//p' "$entry" | tr ';' '\n' | sed '/^$/d' | sort)" = \
  "$(sed -n 's/.*<mediatype>\(.*\)<\/mediatype>.*/\1/p' "$info" | sort)" ] ||
  fail "the metainfo's file types are not the desktop entry's"
[ "$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$info")" = "$versions" ] ||
  fail "the metainfo's releases are not the versions of CHANGELOG"
[ "$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$info" | head -1)" = "$version" ] ||
  fail "the newest release is not $version"
grep -q '<name xml:lang="ja">' "$info" && grep -q '<summary xml:lang="ja">' "$info" ||
  fail "no Japanese name or summary"

# The completion where bash-completion looks for it.
completion=$root/share/bash-completion/completions/fundolo-cli
[ -f "$completion" ] || fail "no bash completion"
if command -v pkg-config >/dev/null && pkg-config --exists bash-completion; then
  [ "$(pkg-config --variable=completionsdir bash-completion)" = /usr/share/bash-completion/completions ] ||
    fail "bash-completion looks elsewhere"
fi
bash -n "$completion" || fail "the completion is no bash"

# The installed companion reads the installed example as the window opens it.
out=$("$root/bin/fundolo-cli" listing "$help/examples/strip-example.nuk") || fail "fundolo-cli listing"
echo "$out" | grep -q '布基礎計算 ： A邸 X1通り' || fail "the example's listing"
echo "installed tree ok"
