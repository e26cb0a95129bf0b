# Sourced by the Windows tests: a scratch folder ($dir, removed at the end with
# the display) and an Xvfb display of their own for Qt's windows platform under
# Wine. start_display exports FUNDOLO_WINE_DISPLAY, which scripts/wine-run.sh
# hands to the program; stop_display ends the display. end_wine_programs ends
# every program still running in the test's Wine prefix ($WINEPREFIX) and nothing
# else. A test may define cleanup anew to do more at its end.
dir=$(mktemp -d)
xvfb=""
cleanup() {
  stop_display
  rm -rf "$dir"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
start_display() {
  Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$dir/display" 2>/dev/null &
  xvfb=$!
  i=0
  until [ -s "$dir/display" ]; do
    i=$((i + 1)); [ $i -le 100 ] || fail "Xvfb did not start"; sleep 0.1
  done
  export FUNDOLO_WINE_DISPLAY=":$(cat "$dir/display")"
}
stop_display() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
}
end_wine_programs() {
  for w in /usr/lib/wine/wineserver wineserver; do
    if command -v "$w" >/dev/null 2>&1; then "$w" -k 2>/dev/null || true; return; fi
  done
}
