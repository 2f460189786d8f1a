#!/usr/bin/env bash
# The per-user installer built beside papirel.exe: installed silently without administrator
# rights into the user's programs folder, with its Start-menu shortcut and its entry among the
# installed programs at the project's version; the program started from there keeps its note
# and settings under %APPDATA%\papirel; uninstalled silently, the program, the shortcut and the
# entry go and the note and settings stay.
source "$(dirname "$0")/lib.sh" "$@"
SETUP="$(dirname "$1")/papirel-setup.exe"
[ -f "$SETUP" ] || fail "no installer beside $1"
version=$(sed -n 's/^project(Papirel VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
cp "$SETUP" "$E2E_DIR/setup.exe"
[ -n "$WINE_USER" ] && chown "$WINE_USER" "$E2E_DIR/setup.exe"
start_display

# Runs a Windows program of the prefix as the prefix's user, and waits for the prefix's server
# so that the registry is on disk.
wine_run() {
    local run=()
    [ -n "$WINE_USER" ] && run=(setpriv --reuid="$WINE_USER" --regid="$WINE_USER" --clear-groups)
    "${run[@]}" env HOME="$WINE_ROOT" WINEPREFIX="$WINE_ROOT/wine" WINEARCH=win64 WINEDEBUG=-all \
        WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" DISPLAY="$DISPLAY" wine "$@"
}
registry_holds() {
    wine_run reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Papirel' \
        /v "$1" 2>/dev/null | tr -d '\r' | grep -q "$2"
}

user_folder=$(find "$WINE_ROOT/wine/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n 1)
[ -n "$user_folder" ] || fail "no user folder in the Wine prefix"
installed="$user_folder/AppData/Local/Programs/Papirel"
app_data="$user_folder/AppData/Roaming/papirel"
# Nothing of an earlier test in the shared prefix counts.
rm -rf "$app_data"

wine_run "$E2E_DIR/setup.exe" /S || fail "the silent installation failed"
[ -f "$installed/papirel.exe" ] || fail "papirel.exe is not in the user's programs folder: $(find "$user_folder/AppData/Local" 2>&1 | head -20)"
cmp -s "$1" "$installed/papirel.exe" || fail "the installed papirel.exe is not the one built"
find "$user_folder" -path '*Start Menu/Programs/Papirel.lnk' | grep -q . || fail "no Start-menu shortcut"
registry_holds DisplayVersion "$version" || fail "no uninstall entry at version $version"
registry_holds UninstallString 'uninstall.exe' || fail "the uninstall entry names no uninstaller"

# The installed copy, in a folder its user may write, keeps its files under %APPDATA%.
launch_copy_in "$installed" "$E2E_DIR/installed.log"
APP_PID=$OTHER_PID
WID=$(wait_window_named Papirel 150)
sleep 0.5
xdotool windowactivate --sync "$WID" >/dev/null 2>&1 || true
type_text "installee"
keys alt+q
wait_exit 15
[ "$(cat "$app_data/papirel.txt" 2>/dev/null)" = installee ] ||
    fail "the note is not under %APPDATA%: $(find "$user_folder/AppData" -name 'papirel.*' 2>&1)"
[ -f "$app_data/papirel.ini" ] || fail "the settings are not under %APPDATA%"
[ -e "$installed/papirel.txt" ] || [ -e "$installed/papirel.ini" ] &&
    fail "the installed copy wrote beside itself"
cp "$app_data/papirel.txt" "$E2E_DIR/kept.txt"
cp "$app_data/papirel.ini" "$E2E_DIR/kept.ini"

wine_run "$installed/uninstall.exe" /S || fail "the silent uninstallation failed"
# The uninstaller works on from a copy of itself once it has started.
wait_for 100 test ! -e "$installed" || fail "the program's folder is still there: $(find "$installed")"
find "$user_folder" -path '*Start Menu/Programs/Papirel.lnk' | grep -q . && fail "the shortcut is still there"
registry_holds DisplayName Papirel && fail "the uninstall entry is still there"
cmp -s "$E2E_DIR/kept.txt" "$app_data/papirel.txt" || fail "uninstalling changed or removed the note"
cmp -s "$E2E_DIR/kept.ini" "$app_data/papirel.ini" || fail "uninstalling changed or removed the settings"
echo "installer under Wine: ok"
