#!/usr/bin/env bash
# The main window carries the program's 32 by 32 icon, and the about box and the find dialog
# show the same one: the window manager finds it in _NET_WM_ICON on all three (openbox puts a
# 48 by 48 picture of its own on a window that brings none).
source "$(dirname "$0")/lib.sh"

has_icon() {
    xprop -id "$1" _NET_WM_ICON 2>/dev/null | grep -q '_NET_WM_ICON(CARDINAL) = .*Icon (32 x 32)'
}

start_display
start_papirel Papirel
has_icon "$WID" || fail "the main window has no icon"

keys Tab space
about=$(wait_window_named CopyRight)
sleep 0.3
has_icon "$about" || fail "the about box has no icon"
keys_to=$about keys space
wait_for 50 sh -c "! xdotool search --onlyvisible --name '^CopyRight\$' | grep -q ." ||
    fail "the about box did not close"

xdotool windowactivate --sync "$WID" >/dev/null 2>&1 || true
keys shift+Tab shift+F3
find=$(wait_window_named Chercher)
sleep 0.3
has_icon "$find" || fail "the find dialog has no icon"
keys_to=$find keys Escape

quit_papirel
echo "window icons: ok"
