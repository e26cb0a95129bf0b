#!/usr/bin/env bash
# Lays out the Windows program folder that runs with nothing else installed:
#   layout.sh BUILD QT OUT
# BUILD is the Windows build of the window (fundolo.exe, fundolo-cli.exe), QT the
# installed Qt for Windows (scripts/windows/build-qt.sh). OUT gets the programs, the
# DLLs they load (Qt's and MinGW's C++ runtime, found by following the DLL imports
# from the programs and plugins), the plugins under plugins/, Qt's Japanese
# translation, qt.conf that points Qt at them, the guide with its examples under
# help/, the IPA substitute font under fonts/, the licence and a README. Nothing in it names a path of this machine.
set -euo pipefail
build=$(realpath "$1")
qt=$(realpath "$2")
out=$(realpath -m "$3")
root=$(cd "$(dirname "$0")/../.." && pwd)
objdump=x86_64-w64-mingw32-objdump
gcc_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
winpthread=$(dirname "$(x86_64-w64-mingw32-gcc-posix -print-file-name=libwinpthread-1.dll)")
search=("$qt/bin" "$gcc_runtime" "$winpthread" /usr/x86_64-w64-mingw32/lib)

rm -rf "$out"
mkdir -p "$out/plugins" "$out/translations" "$out/help"
cp "$build/src/app/fundolo.exe" "$build/src/cli/fundolo-cli.exe" "$out/"
# The plugins a desktop program of Qt Widgets loads: the Windows platform, the
# Windows styles, the image formats (icons, pictures of the guide).
for kind in platforms styles imageformats printsupport; do
  [ -d "$qt/plugins/$kind" ] || continue
  mkdir -p "$out/plugins/$kind"
  for f in "$qt/plugins/$kind"/*.dll; do
    case "$(basename "$f")" in
      qminimal.dll|qoffscreen.dll|qdirect2d.dll) continue ;;   # not for a desktop
    esac
    cp "$f" "$out/plugins/$kind/"
  done
done

# Every DLL the programs and plugins import that is not part of Windows: the ones
# found in Qt's bin folder or MinGW's runtime folders, and theirs in turn.
queue=("$out"/*.exe "$out"/plugins/*/*.dll)
declare -A seen=()
while [ ${#queue[@]} -gt 0 ]; do
  file=${queue[0]}
  queue=("${queue[@]:1}")
  while read -r dll; do
    key=${dll,,}
    [ -n "${seen[$key]:-}" ] && continue
    seen[$key]=1
    for dir in "${search[@]}"; do
      if [ -f "$dir/$dll" ]; then
        cp "$dir/$dll" "$out/"
        queue+=("$out/$dll")
        break
      fi
    done
  done < <("$objdump" -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p')
done

# Without their symbols: the runtime DLLs of Debian's MinGW carry them.
find "$out" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded

cp /usr/share/qt6/translations/qtbase_ja.qm "$out/translations/"
# Qt looks for its plugins and translations relative to the program's folder.
printf '[Paths]\r\nPrefix = .\r\nPlugins = plugins\r\nTranslations = translations\r\n' >"$out/qt.conf"

# The guide with its pictures and the example files, as the Linux package has them.
(cd "$root/help" && find . -type f \( -name '*.htm' -o -name '*.css' -o -name '*.png' \
   -o -name '*.nuk' -o -name '*.bek' -o -name '*-script.txt' \) -print0 \
   | xargs -0 -I{} cp --parents {} "$out/help/")
# The sheets' substitute font, for a Windows without "ＭＳ Ｐゴシック" (src/paint/fonts.cpp),
# with its licence (IPA Font License Agreement v1.0, which allows passing it on
# as it is with the agreement).
mkdir -p "$out/fonts"
cp /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf "$out/fonts/"
sed 's/$/\r/' /usr/share/doc/fonts-ipafont-gothic/copyright >"$out/fonts/IPA_Font_License.txt"
# The icon of the program's shortcuts and its file types.
python3 "$root/scripts/windows/make-ico.py" "$out/fundolo.ico" \
  "$root"/packaging/icons/png/fundolo-{16,24,32,48,64,128,256}.png
# Texts for Windows: CR LF line ends.
sed 's/$/\r/' "$root/LICENSE" >"$out/LICENSE.txt"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
sed "s/@VERSION@/$version/g; s/\$/\r/" "$root/packaging/windows/README.txt" >"$out/README.txt"
echo "Laid out $out (Fundolo $version, $(du -sh "$out" | cut -f1))"
