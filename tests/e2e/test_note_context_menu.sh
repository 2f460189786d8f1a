#!/usr/bin/env bash
# On a current system a right click on the note opens the text box's own context menu, in
# French: "Cop&ier" copies the selection and "Co&ller" pastes it. No English entry answers "i"
# or "l", and the program's Edit menu, which only old systems show, has "C&oller" instead.
# Set PAPIREL_SCREENSHOTS to a folder to keep a picture of the open menu.
source "$(dirname "$0")/lib.sh"
start_display
start_papirel Papirel

# Right-clicks on the note and waits for a new window of the program: the menu, whose id lands
# in MENU.
open_menu() {
    local before
    before=$(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | sort)
    xdotool mousemove --window "$WID" 60 40 click 3
    MENU=""
    for ((i = 0; i < 50; i++)); do
        MENU=$(comm -13 <(echo "$before") \
            <(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | sort) | head -n 1)
        [ -n "$MENU" ] && break
        sleep 0.1
    done
    [ -n "$MENU" ] || fail "no context menu opened on the right click"
    sleep 0.3
}

# Presses the access key $1 in the open menu, which must then close.
choose() {
    keys "$1"
    wait_for 30 sh -c "! xwininfo -id $MENU | grep -q IsViewable" ||
        fail "no entry of the menu answered \"$1\""
}

type_text "abc"
keys ctrl+a
open_menu
if [ -n "${PAPIREL_SCREENSHOTS:-}" ]; then
    import -window root "$PAPIREL_SCREENSHOTS/note-context-menu.png"
fi
choose i
keys End
open_menu
choose l
quit_papirel
[ "$(cat "$NOTE")" = "abcabc" ] || fail "copy and paste through the menu gave \"$(cat "$NOTE")\""
echo "note context menu: ok"
