#!/usr/bin/env bash
# On native Wayland the compositor dies under a changed note: the note and the settings the
# program held are written, as when the X server dies, and the next start shows the text. F12
# and F4 there change the settings as on X11.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/e2e/weston.sh
source "$(dirname "$0")/weston.sh"
start_display
start_weston x11
export QT_QPA_PLATFORM=wayland
printf 'ancienne note' >"$NOTE"
printf '[fiche]\r\nTJV=-1\r\n' >"$INI"
papirel_display=$DISPLAY
unset DISPLAY
launch_papirel
wait_note_on_weston
keys_to_weston ctrl+End
type_to_weston " et la suite"
keys_to_weston F12 F4
kill_weston
wait_exit 15
printf 'ancienne note et la suite' | cmp -s - "$NOTE" || fail "the note was not saved: $(cat "$NOTE")"
[ "$(ini_value TJV)" = "0" ] || fail "the topmost mode held was not saved: $(ini_value TJV)"
[ "$(ini_value C_Fond)" = "15" ] || fail "the background colour held was not saved: $(ini_value C_Fond)"
[ "$(ini_value Fiche_Caption)" = "Papirel" ] || fail "the caption was not saved"
[ -e "$RECOVERY" ] && fail "the recovery copy was left behind"

# The next start, on X11 this time, reads both back.
export DISPLAY=$papirel_display QT_QPA_PLATFORM=xcb
start_papirel Papirel
quit_papirel
printf 'ancienne note et la suite' | cmp -s - "$NOTE" || fail "the note changed on the next run"
echo "Wayland compositor loss: ok"
