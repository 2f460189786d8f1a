#!/usr/bin/env bash
# A settings file whose caption is present and empty gives the main window an empty caption:
# the window manager is given an empty name, not the program's, and the caption stays empty
# in the settings written at the end.
source "$(dirname "$0")/lib.sh"
start_display
printf '[fiche]\r\nFiche_Caption=\r\nTJV=0\r\n' >"$INI"

launch_papirel
WID=$(wait_window_matching --pid "$APP_PID")
sleep 0.5

name=$(xprop -id "$WID" _NET_WM_NAME)
[ "$name" = "_NET_WM_NAME(UTF8_STRING) = " ] || fail "the window manager was given $name"
[ "$(xdotool getwindowname "$WID")" = "" ] || fail "the window is named $(xdotool getwindowname "$WID")"

xdotool windowactivate --sync "$WID" >/dev/null 2>&1 || true
sleep 0.2
quit_papirel
grep -aqx $'Fiche_Caption=\r' "$INI" || fail "the caption was saved as $(grep -a Fiche_Caption "$INI")"
echo "empty caption: ok"
