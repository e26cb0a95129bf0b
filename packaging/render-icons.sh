#!/usr/bin/env bash
# Renders the icon (icons/fundolo.svg) into the PNG sizes a desktop expects, into
# icons/png/. The PNGs are kept in the tree, so building needs no SVG renderer;
# run this after changing the SVG. Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
command -v rsvg-convert >/dev/null || { echo "rsvg-convert not found (apt-get install librsvg2-bin)" >&2; exit 1; }
mkdir -p "$here/icons/png"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" "$here/icons/fundolo.svg" -o "$here/icons/png/fundolo-$size.png"
done
