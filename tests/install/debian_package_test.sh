#!/bin/sh
# Builds the Debian package with CPack into a scratch folder and reads it back:
# its control fields, the files it installs (all below /usr, in their places),
# that it needs no maintainer scripts (the desktop's caches follow by triggers),
# that its version is the one the programs print, and what lintian says of it: no
# error and no warning (its informational notes are shown).
#   debian_package_test.sh BUILD_DIR [no-lintian]
#   (exit 77, skipped, without cpack or dpkg-deb; no-lintian for a build whose
#   programs nobody ships, such as the sanitizer build)
set -eu
build=$1
lint=${2:-lintian}
for tool in cpack dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "$tool not found: skipped"; exit 77; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
  cat "$out/cpack.log" >&2
  fail "cpack"
}
set -- "$out"/fundolo_*.deb
[ $# -eq 1 ] && [ -f "$1" ] || fail "no single fundolo_*.deb in $out"
deb=$1

[ "$(dpkg-deb -f "$deb" Package)" = fundolo ] || fail "Package"
version=$(dpkg-deb -f "$deb" Version)
[ -n "$version" ] || fail "Version"
case $(dpkg-deb -f "$deb" Maintainer) in
  *@localhost* | *@*.invalid* | "") fail "Maintainer: $(dpkg-deb -f "$deb" Maintainer)" ;;
esac
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins fonts-ipafont-gothic; do
  echo "$depends" | grep -q "$d" || fail "Depends lacks $d: $depends"
done

files=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for f in ./usr/bin/fundolo ./usr/bin/fundolo-cli ./usr/share/applications/fundolo.desktop \
  ./usr/share/mime/packages/fundolo.xml ./usr/share/icons/hicolor/48x48/apps/fundolo.png \
  ./usr/share/icons/hicolor/scalable/apps/fundolo.svg ./usr/share/fundolo/help/help.htm \
  ./usr/share/fundolo/help/examples/strip-example.nuk ./usr/share/doc/fundolo/copyright \
  ./usr/share/doc/fundolo/changelog.gz ./usr/share/man/man1/fundolo.1.gz \
  ./usr/share/man/man1/fundolo-cli.1.gz ./usr/share/man/ja/man1/fundolo.1.gz \
  ./usr/share/man/ja/man1/fundolo-cli.1.gz ./usr/share/metainfo/org.fundolo.fundolo.metainfo.xml \
  ./usr/share/bash-completion/completions/fundolo-cli ./usr/share/lintian/overrides/fundolo; do
  echo "$files" | grep -qx "$f" || fail "the package lacks $f"
done
outside=$(echo "$files" | grep -v -e '^\./$' -e '^\./usr/' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"

mkdir "$out/control"
dpkg-deb -e "$deb" "$out/control"
for s in preinst postinst prerm postrm; do
  [ ! -e "$out/control/$s" ] || fail "the package has a $s script"
done
# The programs in the package print the package's version.
dpkg-deb -x "$deb" "$out/root"
[ "$("$out/root/usr/bin/fundolo-cli" --version)" = "fundolo-cli $version" ] ||
  fail "fundolo-cli --version is not $version"
[ "$("$out/root/usr/bin/fundolo" --version)" = "fundolo $version" ] || fail "fundolo --version is not $version"
zcat "$out/root/usr/share/doc/fundolo/changelog.gz" | head -1 | grep -q "^fundolo ($version) " ||
  fail "the changelog does not begin with $version"

if [ "$lint" = no-lintian ]; then
  echo "lintian: not run for this build"
elif command -v lintian >/dev/null; then
  # Errors and warnings fail; the informational and pedantic notes are shown only
  # (the ones the package overrides carry their reason in its overrides file).
  lintian --fail-on error,warning --pedantic --display-info "$deb" >"$out/lintian.log" 2>&1 || {
    grep -v 'running with root privileges' "$out/lintian.log" >&2
    fail "lintian"
  }
  grep -v 'running with root privileges' "$out/lintian.log" || true
else
  echo "lintian not found: not checked"
fi
echo "package ok: $(basename "$deb")"
