#!/bin/sh
# Runs a Windows program under Wine without a display and without questions:
# wine-run.sh PROGRAM.exe ARGS...
# With FUNDOLO_WINE_DISPLAY set (an X display such as Xvfb's ":5"), the program
# gets that display instead, for Qt's windows platform.
# WINEPREFIX defaults to wine-prefix/ beside the build's CMakeCache.txt (or the
# current directory's wine-prefix/); the first run makes it (wineboot -i).
set -e
if [ -z "$WINEPREFIX" ]; then
  d=$(pwd)
  while [ "$d" != / ] && [ ! -f "$d/CMakeCache.txt" ]; do d=$(dirname "$d"); done
  [ -f "$d/CMakeCache.txt" ] || d=$(pwd)
  WINEPREFIX="$d/wine-prefix"
fi
export WINEPREFIX
export WINEDEBUG=-all
# No Mono or Gecko installer, no menu entries, no display; a program that crashes
# ends at once with a failing status instead of waiting in the debugger.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe,winedbg.exe=d"
unset DISPLAY WAYLAND_DISPLAY
if [ -n "$FUNDOLO_WINE_DISPLAY" ]; then export DISPLAY="$FUNDOLO_WINE_DISPLAY"; fi
if command -v wine64 >/dev/null 2>&1; then WINE=wine64
elif [ -x /usr/lib/wine/wine64 ]; then WINE=/usr/lib/wine/wine64
else WINE=wine; fi
WINESERVER=wineserver
[ -x "$(dirname "$(command -v "$WINE")")/wineserver" ] && WINESERVER="$(dirname "$(command -v "$WINE")")/wineserver"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  # One process makes the prefix; the others wait for it.
  (
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      "$WINE" wineboot -i >/dev/null 2>&1 || true
      "$WINESERVER" -w 2>/dev/null || true
    fi
  ) 9>"$WINEPREFIX.lock"
fi
exec "$WINE" "$@"
