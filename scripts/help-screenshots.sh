#!/usr/bin/env bash
# Regenerates what the help page shows of the real program: the screens
# (help/images/*.png, rendered offscreen by fundolo-shots), the example data files
# (help/examples/*.nuk, *.bek, made by their fundolo-cli scripts) and a picture of
# the first report page (through fundolo-cli's PDF and pdftoppm).
#   scripts/help-screenshots.sh [BUILD_DIR]      (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
shots="$build/src/app/fundolo-shots"
cli="$build/src/cli/fundolo-cli"
for tool in "$shots" "$cli"; do
  if [ ! -x "$tool" ]; then
    echo "$tool not found: build first" >&2
    exit 1
  fi
done
command -v pdftoppm >/dev/null || { echo "pdftoppm not found (poppler-utils)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
images="$root/help/images"
examples="$root/help/examples"
mkdir -p "$images"

# The worked house project: its data files made again by its script, its
# document from the project at a fixed date (exit 1 is a verdict, not a fault).
mkdir "$work/house-new"
(cd "$work/house-new" && "$cli" script "$examples/house/house-script.txt" >/dev/null)
cp "$work/house-new/"*.nuk "$work/house-new/"*.bek "$examples/house/"
(cd "$examples/house" && SOURCE_DATE_EPOCH=1459847107 TZ=UTC \
  "$cli" project book 山田邸.fundolo -o 山田邸-計算書.pdf --no-progress >/dev/null) || [ $? = 1 ]

# The screens. The tool starts in a directory of its own, as a user's program
# starts in theirs, so no load file of this tree is read; the worked project goes
# along for its panel.
cp -r "$examples/house" "$work/house"
(cd "$work" && "$shots" "$work/shots" >/dev/null 2>"$work/shots.log") || {
  cat "$work/shots.log" >&2
  exit 1
}
for name in start strip-typed strip-step1 strip-step3 strip-stale strip-eccentric strip-text load-strip mat-step3 output-options \
  design-assist sws-dialog project-panel; do
  cp "$work/shots/$name.png" "$images/$name.png"
done

# The example files and their reports; the scripts write them where they run. The
# date of the report is fixed, so that the picture changes only with the program.
for example in strip mat; do
  (cd "$work" && { echo "clock 2016-04-05 09:05:07"; cat "$examples/$example-example-script.txt"; } |
    "$cli" script - >"$work/$example.out")
done
cp "$work/strip-example.nuk" "$work/mat-example.bek" "$examples/"
pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$work/strip-example.pdf" "$images/report-strip"
ls "$images" "$examples"
