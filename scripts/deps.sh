#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# The one list of packages lives here; the Makefile calls this before it builds.
# clang with its sanitizer and libFuzzer runtimes builds the sanitizer and fuzz
# builds (llvm gives their reports file names and lines); Google Benchmark and
# time the benchmarks; faketime runs the tests at other hours and dates (make
# test-clock); Xvfb with openbox, wmctrl and xdotool run the window under a real
# X server with a window manager (app.x11_frame_close); lintian, appstream,
# bash-completion and man-db check the package, its metainfo, the completion and
# the manual pages. MinGW-w64 (posix threads), Wine and GoogleTest's sources make
# and run the Windows build (make test-windows).
set -euo pipefail
packages=(
  cmake g++ make
  qt6-base-dev qt6-translations-l10n libgl1-mesa-dev
  fonts-ipafont-gothic
  libgtest-dev nlohmann-json3-dev
  poppler-utils faketime
  xvfb openbox wmctrl xdotool
  locales
  desktop-file-utils libxml2-utils
  clang libclang-rt-14-dev llvm
  libbenchmark-dev time
  lintian appstream bash-completion man-db
  g++-mingw-w64-x86-64-posix wine64 wine googletest
)
# More for one target (scripts/windows/deps.sh): deps.sh PACKAGE...
packages+=("$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
# One locale with a decimal comma, so the tests can show that files and cells never
# follow the user's number format.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  $SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "note: no de_DE locale; one test will skip"
fi
