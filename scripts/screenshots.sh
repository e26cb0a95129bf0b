#!/usr/bin/env bash
# Renders the main screens of the window into PNG files without a desktop:
#   scripts/screenshots.sh BUILD_DIR OUTDIR
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR OUTDIR" >&2
  exit 2
fi
build=$1
out=$2
tool="$build/src/app/fundolo-shots"
if [ ! -x "$tool" ]; then
  echo "$tool not found: build first" >&2
  exit 1
fi
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$tool" "$out"
