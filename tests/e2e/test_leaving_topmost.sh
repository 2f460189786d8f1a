#!/usr/bin/env bash
# F12 taking the note out of the topmost band leaves it above the windows that are not
# topmost: another program's window opened meanwhile stays beneath it. Openbox raises a window
# that changes layers by itself; with no window manager the program must raise it.
source "$(dirname "$0")/lib.sh"

# Window ids bottom to top, as the window manager stacks them.
stacking() {
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'
}

# Whether window $1 stands above window $2.
stands_above() {
    local order
    order=$(stacking)
    local upper lower
    upper=$(printf '%d' "$1")
    lower=$(printf '%d' "$2")
    local at_upper=-1 at_lower=-1 n=0
    for window in $order; do
        [ "$(printf '%d' "$window")" = "$upper" ] && at_upper=$n
        [ "$(printf '%d' "$window")" = "$lower" ] && at_lower=$n
        n=$((n + 1))
    done
    ((at_upper > at_lower && at_lower >= 0))
}

start_display
start_papirel Papirel
net_wm_state | grep -q _NET_WM_STATE_ABOVE || fail "a first run should start in the topmost band"

xlogo -geometry 600x500+0+0 >/dev/null 2>&1 &
OTHER_PID=$!
trap 'kill "$OTHER_PID" 2>/dev/null || true; cleanup || exit 1' EXIT
other=$(wait_window_matching --class "^xlogo$")
xdotool windowactivate --sync "$other" >/dev/null 2>&1 || true
sleep 0.5
stands_above "$WID" "$other" || fail "the topmost note is beneath the other window"

# The note takes the keyboard without being raised, so that its place among the windows that
# are not topmost is still below the other one's.
xdotool windowfocus --sync "$WID" >/dev/null 2>&1 || true
sleep 0.3
keys F12
wait_for 30 sh -c "! xprop -id $WID _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE" ||
    fail "F12 did not take the note out of the topmost band"
sleep 0.5
stands_above "$WID" "$other" || fail "leaving the topmost band sent the note beneath the other window"

quit_papirel

# Without a window manager the X stacking order is the program's alone (top window first).
kill "$WM_PID"
wait "$WM_PID" 2>/dev/null || true
WM_PID=""
x_stacking_index() {
    xwininfo -root -children | awk -v id="$(printf '0x%x' "$1")" '$1 == id {print NR; exit}'
}
printf '[fiche]\r\nTJV=-1\r\n' >"$INI"
start_papirel Papirel
xdotool windowraise "$other"
sleep 0.3
(($(x_stacking_index "$other") < $(x_stacking_index "$WID"))) || fail "the other window was not raised"
xdotool windowfocus --sync "$WID" >/dev/null 2>&1 || true
sleep 0.3
keys F12
sleep 0.5
(($(x_stacking_index "$WID") < $(x_stacking_index "$other"))) ||
    fail "with no window manager, leaving the topmost band left the note beneath the other window"
quit_papirel
echo "leaving topmost: ok"
