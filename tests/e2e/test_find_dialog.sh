#!/usr/bin/env bash
# Shift+F3 opens the find dialog; Enter steps through the occurrences, Esc closes it and the
# selection it left is typed over; Ctrl+F3 then reports over the main window that nothing
# further is found. A dialog the user moved opens again where it was closed.
source "$(dirname "$0")/lib.sh"

find_dialog() {
    visible_windows_named Chercher | head -n 1
}

open_find_dialog() {
    keys shift+F3
    wait_for 50 sh -c "xdotool search --onlyvisible --name '^Chercher\$' | grep -q ." ||
        fail "Shift+F3 did not open the find dialog"
}

close_find_dialog() {
    keys_to=$(find_dialog) keys Escape
    wait_for 50 sh -c "! xdotool search --onlyvisible --name '^Chercher\$' | grep -q ." ||
        fail "Esc did not close the find dialog"
}

position_of() {
    xdotool getwindowgeometry "$1" | grep Position
}

# Visible windows named like the main window, the main window itself excepted.
other_papirel_windows() {
    visible_windows_named Papirel | grep -vx "$WID" || true
}

start_display
printf 'abcabc' >"$NOTE"
start_papirel Papirel

open_find_dialog
keys_to=$(find_dialog)
type_text "abc"
keys Return
keys Return
keys_to=""
close_find_dialog

type_text "X"
keys F3
wait_for 50 sh -c "printf 'abcX' | cmp -s - '$NOTE'" ||
    fail "after the search the note holds $(od -c "$NOTE" | head -3)"

keys ctrl+F3
wait_for 50 sh -c "xdotool search --onlyvisible --name '^Papirel\$' | grep -vqx '$WID'" ||
    fail "Ctrl+F3 showed no message"
message=$(other_papirel_windows | head -n 1)
xprop -id "$message" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$WID")" ||
    fail "the not-found message does not stand over the main window"
keys_to=$message keys Return
wait_for 50 sh -c "! xdotool search --onlyvisible --name '^Papirel\$' | grep -vqx '$WID'" ||
    fail "the message did not close"

# Moved by the user, the dialog opens again where it was closed.
open_find_dialog
centred=$(position_of "$(find_dialog)")
xdotool windowmove "$(find_dialog)" 200 150
sleep 0.5
moved=$(position_of "$(find_dialog)")
[ "$moved" != "$centred" ] || fail "the dialog could not be moved from $centred"
close_find_dialog
open_find_dialog
[ "$(position_of "$(find_dialog)")" = "$moved" ] ||
    fail "the dialog reopened at $(position_of "$(find_dialog)"), not at $moved"
close_find_dialog

quit_papirel
printf 'abcX' | cmp -s - "$NOTE" || fail "at exit the note holds $(od -c "$NOTE" | head -3)"
echo "find dialog: ok"
