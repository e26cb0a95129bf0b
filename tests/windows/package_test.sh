#!/bin/sh
# The Windows program folder (make windows) under Wine, on Xvfb with Qt's windows
# platform (the offscreen one writes PDF files without their text under Wine):
#   package_test.sh DIST LINUX_CLI SOURCE [SCREENS]
# 1. The folder is whole: every DLL a program or plugin imports is in it or part
#    of Windows, and its texts name no folder of this machine.
# 2. The Windows fundolo-cli's report, book and listing against the Linux one's:
#    the same text (pdftotext, the printed date aside) and the same page count;
#    the listing byte for byte.
# 3. The window opens a file from a folder with Japanese and Korean characters
#    given on its command line, shows its title and values, saves it beside the
#    original to the same bytes and ends; its screen goes to SCREENS when given.
# 4. The window killed with unsaved typing: the next start offers the copy from
#    %LOCALAPPDATA%\Fundolo\recovery and restores it; a normal end leaves the
#    folder empty.
# WINEPREFIX is the Wine prefix to use (made on the first run).
set -eu
dist=$(realpath "$1")
linux_cli=$(realpath "$2")
src=$(realpath "$3")
screens=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
wine="sh $src/scripts/wine-run.sh"
. "$(dirname "$0")/display.sh"
# A path of the Unix side as a Windows program under Wine sees it.
winpath() { printf 'Z:%s' "$1" | tr / '\\'; }

# 1. Whole. The prefix's system32 holds what Windows itself provides. A program
# an earlier run left in the prefix goes first.
$wine cmd /c exit
end_wine_programs
system="$WINEPREFIX/drive_c/windows/system32"
missing=""
for f in "$dist"/*.exe "$dist"/*.dll "$dist"/plugins/*/*.dll; do
  for dll in $(x86_64-w64-mingw32-objdump -p "$f" | sed -n 's/^[[:space:]]*DLL Name: //p'); do
    [ -f "$dist/$dll" ] && continue
    case "$dll" in api-ms-win-*) continue ;; esac   # Windows' API sets
    ls "$system" | grep -qixF "$dll" && continue
    missing="$missing ${f#"$dist"/}:$dll"
  done
done
[ -z "$missing" ] || fail "DLLs missing from the folder:$missing"
for f in qt.conf README.txt LICENSE.txt fundolo.exe fundolo-cli.exe translations/qtbase_ja.qm \
         plugins/platforms/qwindows.dll help/help.htm help/examples/strip-example.nuk \
         fonts/ipagp.ttf fonts/IPA_Font_License.txt; do
  [ -f "$dist/$f" ] || fail "the folder has no $f"
done
if grep -rl -e "$src" -e "$WINEPREFIX" "$dist"; then
  fail "a file of the folder names a folder of this machine"
fi

# The display for the windows platform, for every program from here on: a Wine
# session begun without a display keeps windows from ending.
start_display
end_wine_programs

# A window program, yet --version answers on its standard output.
[ "$($wine "$dist/fundolo.exe" --version)" = "$("$linux_cli" --version | sed 's/fundolo-cli/fundolo/')" ] \
  || fail "fundolo.exe --version"

# 2. What both fundolo-cli programs write, side by side.
examples=$src/help/examples
mkdir -p "$dir/win" "$dir/linux"
pdf_text() {
  # Row by row, spaces squeezed: the two systems' font metrics may move a column
  # by a pixel, which the layout shows as a space more or less.
  pdftotext -layout "$1" - | tr -s ' ' | sed -E 's/^ //; s/ $//' | sed -E 's#[0-9]{4}/[0-9]{2}/[0-9]{2} +[0-9]{1,2}:[0-9]{2}(:[0-9]{2})?#DATE#g'
}
pages() { pdfinfo "$1" | sed -n 's/^Pages: *//p'; }
same_pdf() {
  [ "$(pages "$dir/win/$1")" = "$(pages "$dir/linux/$1")" ] \
    || fail "$1: $(pages "$dir/win/$1") pages on Windows, $(pages "$dir/linux/$1") on Linux"
  pdf_text "$dir/win/$1" >"$dir/win/$1.txt"
  pdf_text "$dir/linux/$1" >"$dir/linux/$1.txt"
  [ -s "$dir/linux/$1.txt" ] || fail "$1: the Linux PDF has no text"
  diff -u "$dir/linux/$1.txt" "$dir/win/$1.txt" >&2 || fail "$1: the text differs from Linux's"
}
for f in strip-example.nuk mat-example.bek; do
  (cd "$dir/win" && $wine "$dist/fundolo-cli.exe" report "$(winpath "$examples/$f")" -o "$f.pdf" >/dev/null) \
    || fail "report $f on Windows"
  (cd "$dir/linux" && "$linux_cli" report "$examples/$f" -o "$f.pdf" >/dev/null)
  same_pdf "$f.pdf"
  $wine "$dist/fundolo-cli.exe" listing "$(winpath "$examples/$f")" >"$dir/win/$f.lst" \
    || fail "listing $f on Windows"
  "$linux_cli" listing "$examples/$f" >"$dir/linux/$f.lst"
  cmp "$dir/linux/$f.lst" "$dir/win/$f.lst" || fail "listing $f differs from Linux's"
done
# The mat example fails a check: both end with status 1 (a check not met).
win_status=0
(cd "$dir/win" && $wine "$dist/fundolo-cli.exe" book "$(winpath "$examples/strip-example.nuk")" \
   "$(winpath "$examples/mat-example.bek")" --title "例題　基礎計算書" -o book.pdf >/dev/null) \
  || win_status=$?
linux_status=0
(cd "$dir/linux" && "$linux_cli" book "$examples/strip-example.nuk" "$examples/mat-example.bek" \
   --title "例題　基礎計算書" -o book.pdf >/dev/null) || linux_status=$?
[ "$win_status" = "$linux_status" ] || fail "book: status $win_status on Windows, $linux_status on Linux"
same_pdf book.pdf

# 3. The window, with a file in a folder named in Japanese and Korean.
# Starts program N (more arguments: its command line) with its commands from a
# FIFO held open as descriptor 6 (and 7 for a second one).
start_gui() {
  n=$1; shift
  mkfifo "$dir/in$n"
  FUNDOLO_TEST_INPUT=1 $wine "$dist/fundolo.exe" "$@" <"$dir/in$n" >"$dir/out$n" 2>"$dir/err$n" &
  eval "gui$n=\$!"
}
# Waits up to 60 s for TEXT in the output of program N.
wait_for() {
  i=0
  until grep -qF -- "$2" "$dir/out$1" 2>/dev/null; do
    i=$((i + 1))
    if [ $i -gt 600 ]; then cat "$dir/out$1" "$dir/err$1" >&2; fail "program $1 never printed $2"; fi
    sleep 0.1
  done
}
# Waits up to 30 s for the end of the program of PID.
wait_gone() {
  i=0
  while kill -0 "$1" 2>/dev/null; do
    i=$((i + 1))
    if [ $i -gt 300 ]; then tail -n 5 "$dir"/out* "$dir"/err* >&2; fail "a window did not end"; fi
    sleep 0.1
  done
}
folder="$dir/山田邸 기초"
mkdir -p "$folder"
cp "$examples/strip-example.nuk" "$folder/布基礎 예제.nuk"
start_gui 1 "$(winpath "$folder/布基礎 예제.nuk")"
exec 6>"$dir/in1"
echo "echo up" >&6
wait_for 1 '"echo":"up"'
echo "title" >&6
echo "dump Edit1" >&6
printf "saveas %s\n" "$(winpath "$folder/保存 저장.nuk")" >&6   # dash's echo would read the backslashes
echo "echo saved" >&6
wait_for 1 '"echo":"saved"'
grep -qF '布基礎 예제.nuk' "$dir/out1" || { cat "$dir/out1" >&2; fail "the title does not name the file"; }
grep -qF '"Edit1":"50"' "$dir/out1" || { cat "$dir/out1" >&2; fail "the file's load is not shown"; }
cmp "$folder/布基礎 예제.nuk" "$folder/保存 저장.nuk" \
  || { cat "$dir/out1" "$dir/err1" >&2; ls "$folder" >&2; fail "the saved file differs from the opened one"; }
if [ -n "$screens" ]; then
  mkdir -p "$screens"
  xwd -root -silent -display "$FUNDOLO_WINE_DISPLAY" | xwdtopnm 2>/dev/null | pnmtopng >"$screens/strip-window.png"
fi
echo "close" >&6
exec 6>&-
wait_gone "$gui1"
wait "$gui1" || fail "the window ended with a failing status"

# 4. Killed with unsaved typing: the copy waits in %LOCALAPPDATA%\Fundolo\recovery
# beside the lock Windows let go, and the next start offers it.
recovery=$(find "$WINEPREFIX/drive_c/users" -maxdepth 4 -path '*/AppData/Local' | head -n1)/Fundolo/recovery
rm -rf "$recovery"
start_gui 2
exec 6>"$dir/in2"
echo "click Panel3" >&6
echo "set Edit34 強制終了された邸" >&6
echo "flush" >&6
echo "echo flushed" >&6
wait_for 2 '"echo":"flushed"'
ls "$recovery" | grep -q -e '-strip\.nuk$' || fail "no recovery copy in $recovery"
kill -9 "$gui2"
wait_gone "$gui2"
exec 6>&-
start_gui 3
exec 7>"$dir/in3"
wait_for 3 "復元しますか？"
echo "yes" >&7
echo "dump Edit34" >&7
echo "echo restored" >&7
wait_for 3 '"echo":"restored"'
grep -qF '"Edit34":"強制終了された邸"' "$dir/out3" || { cat "$dir/out3" >&2; fail "the copy was not restored"; }
printf "saveas %s\n" "$(winpath "$folder/復元.nuk")" >&7
echo "close" >&7
exec 7>&-
wait_gone "$gui3"
[ -z "$(ls "$recovery")" ] || fail "left in the recovery folder after a normal end: $(ls "$recovery")"
echo "The Windows folder: whole; report, book and listing as on Linux; the window opened, saved and recovered"
