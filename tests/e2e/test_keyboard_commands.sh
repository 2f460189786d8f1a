#!/usr/bin/env bash
# The keyboard commands on the real program: the help box lifts the window out of the topmost
# band, F2 then Shift+F1 then F3 writes the date after "<BR>", Ctrl+F1 brings the line break
# back, F4 twice from the defaults gives a black background, F12 leaves the topmost band and
# comes back, and the appearance changed by F6, F9 and F12 is saved at the end.
source "$(dirname "$0")/lib.sh"
start_display
start_papirel Papirel

is_topmost() {
    net_wm_state | grep -q _NET_WM_STATE_ABOVE
}

not_topmost() {
    ! is_topmost
}

# The help box carries the application title, which is the main window's caption too.
help_box() {
    visible_windows_named Papirel | grep -vx "$WID" | head -n 1
}

help_box_open() {
    [ -n "$(help_box)" ]
}

help_box_closed() {
    [ -z "$(help_box)" ]
}

background_is() {
    local color
    color=$(pixel_color 250 150)
    [ "${color^^}" = "$1" ]
}

is_topmost || fail "the window does not start in the topmost band"

keys F1
wait_for 50 help_box_open || fail "F1 showed no help box"
wait_for 30 not_topmost ||
    fail "the window stayed in the topmost band while the help box was open"
keys_to=$(help_box) keys Return
wait_for 50 help_box_closed || fail "the help box did not close"
wait_for 30 is_topmost || fail "the window did not go back into the topmost band after the help"

type_text "ligne"
keys Return F2 shift+F1 F3
wait_for 30 test -f "$NOTE" || fail "F3 wrote no note"
day=$(date +%d) month=$(date +%m) year=$(date +%Y)
note=$(cat "$NOTE")
[[ "$note" =~ ^ligne\<BR\>${day}[^0-9]${month}[^0-9]${year}$ ]] ||
    fail "after F2, Shift+F1 and F3 the note holds: $(od -c "$NOTE" | head -n 3)"
dated=${note#ligne<BR>}

keys ctrl+F1 F3
wait_for 30 cmp -s "$NOTE" <(printf 'ligne\r\n%s' "$dated") ||
    fail "after Ctrl+F1 and F3 the note holds: $(od -c "$NOTE" | head -n 3)"

background_is "#FFFF00" || fail "note background is $(pixel_color 250 150), expected yellow"
keys F4 F4
wait_for 30 background_is "#000000" ||
    fail "F4 twice gave $(pixel_color 250 150), expected black"

keys F12
wait_for 30 not_topmost || fail "F12 did not take the window out of the topmost band"
keys F12
wait_for 30 is_topmost || fail "a second F12 did not put the window back into the topmost band"

keys F6 F9 F12
quit_papirel
[ "$(ini_value C_Fond)" = "0" ] || fail "C_Fond=$(ini_value C_Fond), expected 0"
[ "$(ini_value C_Gras)" = "-1" ] || fail "C_Gras=$(ini_value C_Gras), expected -1"
[ "$(ini_value C_Taille)" = "12" ] || fail "C_Taille=$(ini_value C_Taille), expected 12"
[ "$(ini_value TJV)" = "0" ] || fail "TJV=$(ini_value TJV), expected 0"
echo "keyboard commands: ok"
