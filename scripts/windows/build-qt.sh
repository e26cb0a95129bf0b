#!/usr/bin/env bash
# Builds Qt for Windows from Debian's source of qt6-base and installs it into
# CACHE/qt, once: a later run with the same Qt version, compiler and options (this
# script and the toolchain file) finds CACHE/qt/fundolo-qt.stamp and does nothing.
#   build-qt.sh CACHE [JOBS]
# The version is that of the installed qt6-base-dev, whose host tools (moc, rcc,
# uic in /usr/lib/qt6/libexec) serve the cross build. Needs scripts/windows/deps.sh.
set -euo pipefail
cache=$(realpath -m "$1")
jobs=${2:-6}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
toolchain=$root/cmake/mingw-w64-base.cmake
prefix=$cache/qt

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%+*}            # 6.4.2
upstream=${upstream%%-*}
compiler=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
# What decides the build: the source version, the compiler and the options below.
key="qt6-base $version; mingw-w64 g++ $compiler; $(sha256sum "$0" "$toolchain" | cut -c1-64 | tr '\n' ' ')"
if [ -f "$prefix/fundolo-qt.stamp" ] && [ "$(cat "$prefix/fundolo-qt.stamp")" = "$key" ]; then
  echo "Qt for Windows $upstream: cached in $prefix"
  exit 0
fi

mkdir -p "$cache"
exec 9>"$cache/lock"
flock 9
echo "Qt for Windows $upstream: building into $prefix (this runs once)"
start=$(date +%s)
src=$cache/source
mkdir -p "$src"
tarball=$(ls "$src"/qt6-base_"${version%%-*}".orig.tar.* 2>/dev/null | head -n1 || true)
if [ -z "$tarball" ]; then
  (cd "$src" && apt-get source --download-only "qt6-base=$version")
  tarball=$(ls "$src"/qt6-base_"${version%%-*}".orig.tar.* | head -n1)
fi
rm -rf "$cache/work" "$prefix"
mkdir -p "$cache/work"
tar -xf "$tarball" -C "$cache/work"
qtsrc=$(find "$cache/work" -mindepth 1 -maxdepth 1 -type d -name 'qtbase-*' | head -n1)

# Only the modules the programs use. tabletevent off: Debian's source has no
# 3rdparty/wintab. OpenGL stays on: Qt 6.4's windows platform plugin needs it.
# The source names Qt's messages carry are written relative to the source, so no
# folder of this machine ends up in the DLLs.
map="-ffile-prefix-map=$cache/work/="
cmake -S "$qtsrc" -B "$cache/work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_C_FLAGS="$map" -DCMAKE_CXX_FLAGS="$map" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF \
  -DFEATURE_xml=OFF -DFEATURE_testlib=ON -DFEATURE_tabletevent=OFF \
  >"$cache/configure.log" 2>&1 || { tail -40 "$cache/configure.log"; exit 1; }
cmake --build "$cache/work/build" -j "$jobs" >"$cache/build.log" 2>&1 \
  || { tail -40 "$cache/build.log"; exit 1; }
cmake --install "$cache/work/build" >"$cache/install.log" 2>&1 \
  || { tail -40 "$cache/install.log"; exit 1; }
rm -rf "$cache/work"
printf '%s' "$key" >"$prefix/fundolo-qt.stamp"
echo "Qt for Windows $upstream: built in $(( $(date +%s) - start )) s"
