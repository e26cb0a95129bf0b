#!/bin/sh
# The Windows installer under Wine, as a user would use it, in a Wine prefix of
# its own (made afresh) with an Xvfb display:
#   installer_test.sh SETUP.exe SOURCE
# 1. For the current user (/S /CurrentUser): the program under
#    %LOCALAPPDATA%\Programs\Fundolo, its Start-menu entries, the file types in
#    HKCU\Software\Classes; its uninstaller leaves nothing behind.
# 2. For all users (/S /AllUsers): the program under Program Files, started from
#    its Start-menu entry, a .nuk file in a Japanese folder opened by its
#    association (Wine reads associations of all users only); the uninstaller
#    leaves nothing behind.
set -eu
setup=$(realpath "$1")
src=$(realpath "$2")
. "$(dirname "$0")/display.sh"
# The programs of the prefix end before its folder goes.
cleanup() {
  if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then end_wine_programs; fi
  stop_display
  rm -rf "$dir"
}
wine="sh $src/scripts/wine-run.sh"
# Waits up to 30 s for a window whose title has TEXT.
wait_window() {
  i=0
  until xwininfo -root -tree -display "$FUNDOLO_WINE_DISPLAY" | grep -qF -- "$1"; do
    i=$((i + 1)); [ $i -le 300 ] || fail "no window titled $1"; sleep 0.1
  done
}
has_key() { $wine reg query "$1" >/dev/null 2>&1; }
# Waits up to 30 s for the uninstaller (which runs on from a copy of itself) to
# remove the folder.
wait_removed() {
  i=0
  while [ -e "$1" ]; do
    i=$((i + 1)); [ $i -le 300 ] || { find "$1" >&2; fail "the uninstaller left $1"; }; sleep 0.1
  done
}

start_display

# 1. The current user.
export WINEPREFIX="$dir/user-prefix"
$wine "$setup" /S /CurrentUser || fail "the installer for the current user failed"
user=$(ls "$WINEPREFIX/drive_c/users" | grep -vx Public | head -n1)
home="$WINEPREFIX/drive_c/users/$user"
inst="$home/AppData/Local/Programs/Fundolo"
menu="$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Fundolo"
for f in fundolo.exe fundolo-cli.exe Qt6Widgets.dll plugins/platforms/qwindows.dll \
         help/help.htm uninstall.exe; do
  [ -f "$inst/$f" ] || fail "not installed for the user: $f"
done
[ -f "$menu/Fundolo.lnk" ] || fail "no Start-menu entry for the user"
[ -f "$menu/Fundolo の使い方.lnk" ] || fail "no Start-menu entry of the guide"
$wine reg query 'HKCU\Software\Classes\Fundolo.bek\shell\open\command' | grep -qF 'fundolo.exe" --desktop "%1"' \
  || fail "the .bek type does not open with Fundolo"
has_key 'HKCU\Software\Classes\.nuk' || fail "no .nuk type for the user"
$wine "$inst/uninstall.exe" /S /CurrentUser
wait_removed "$inst"
[ ! -e "$menu" ] || fail "the uninstaller left the Start-menu entries"
for k in 'HKCU\Software\Classes\.nuk' 'HKCU\Software\Classes\Fundolo.nuk' 'HKCU\Software\Classes\.bek' \
         'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Fundolo'; do
  has_key "$k" && fail "the uninstaller left $k"
done
end_wine_programs

# 2. All users.
export WINEPREFIX="$dir/all-prefix"
$wine "$setup" /S /AllUsers || fail "the installer for all users failed"
inst="$WINEPREFIX/drive_c/Program Files/Fundolo"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Fundolo"
[ -f "$inst/fundolo.exe" ] || fail "not installed for all users"
$wine start 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Fundolo\Fundolo.lnk'
wait_window '"Fundolo": ("fundolo.exe"'
end_wine_programs
mkdir -p "$dir/山田邸 기초"
cp "$src/help/examples/mat-example.bek" "$dir/山田邸 기초/べた基礎.bek"
$wine start "$(printf 'Z:%s' "$dir/山田邸 기초/べた基礎.bek" | tr / '\\')"
wait_window '"べた基礎.bek - Fundolo"'
end_wine_programs
$wine "$inst/uninstall.exe" /S /AllUsers
wait_removed "$inst"
[ ! -e "$menu" ] || fail "the uninstaller left the Start-menu entries"
for k in 'HKCR\.nuk' 'HKCR\.bek' 'HKCR\Fundolo.nuk' 'HKCR\Fundolo.bek' \
         'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Fundolo'; do
  has_key "$k" && fail "the uninstaller left $k"
done
echo "The installer: for the user and for all users, started, a file opened by its type, uninstalled"
