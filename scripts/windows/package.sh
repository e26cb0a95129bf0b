#!/usr/bin/env bash
# The two Windows packages of the laid-out folder DIST (scripts/windows/layout.sh),
# written into OUTDIR: Fundolo-VERSION-setup.exe, the NSIS installer
# (packaging/windows/fundolo.nsi), and Fundolo-VERSION-windows.zip, the folder
# itself to unpack and run. VERSION is the project's, as the Debian package has it.
#   package.sh DIST VERSION OUTDIR
set -euo pipefail
dist=$(realpath "$1")
version=$2
out=$(realpath -m "$3")
root=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$out"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DDIST="$dist" \
  -DOUTFILE="$out/Fundolo-$version-setup.exe" "$root/packaging/windows/fundolo.nsi"
# The zip holds one folder, Fundolo-VERSION, with times of the files as they are.
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp -a "$dist" "$stage/Fundolo-$version"
rm -f "$out/Fundolo-$version-windows.zip"
(cd "$stage" && zip -qr -X "$out/Fundolo-$version-windows.zip" "Fundolo-$version")
echo "Packages: $out/Fundolo-$version-setup.exe, $out/Fundolo-$version-windows.zip"
