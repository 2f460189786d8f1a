#!/usr/bin/env bash
# Two screens of 1024x768 side by side: a note saved on the right-hand screen comes back there
# to the twip, and one saved just beyond it comes back onto it; the right-hand screen unplugged
# while the program runs, the window comes onto the screen left, and started with that one
# screen, a note saved on the right-hand one comes back whole on it, maximised or not. The
# settings then hold the new place.
source "$(dirname "$0")/lib.sh"
XVFB_SCREEN=2048x768x24
start_display
add_screen left 0 0 primary
add_screen right 1024 0

# Whether the main window's outer frame lies whole on the left-hand screen, give or take $1 px.
on_left_screen() {
    local left top width height slack=$1
    read -r left top width height <<<"$(frame_geometry)"
    ((left >= -slack && top >= -slack && left + width <= 1024 + slack && top + height <= 768 + slack))
}

# Settings of a window at $1 twips from the left, in the state $2 (normal unless given).
settings_at() {
    printf '[fiche]\r\nFiche_top=1500\r\nFiche_Left=%s\r\nFiche_width=6840\r\nFiche_Height=5190\r\nFiche_State=%s\r\nTJV=0\r\n' "$1" "${2:-0}" >"$INI"
}

settings_at 18000
start_papirel Papirel
frame_at 1200 100
quit_papirel
[ "$(ini_value Fiche_Left) $(ini_value Fiche_top)" = "18000 1500" ] ||
    fail "the place on the right-hand screen was stored as $(ini_value Fiche_Left),$(ini_value Fiche_top)"

# 2,040 px: 8 px of the window on the right-hand screen, its title bar out of reach.
settings_at 30600
start_papirel Papirel
frame_at 1592 100
quit_papirel
[ "$(ini_value Fiche_Left)" = 23880 ] || fail "stored $(ini_value Fiche_Left), not 23880"

settings_at 18000
start_papirel Papirel
remove_screen right
wait_for 50 on_left_screen 0 ||
    fail "the window stayed off the screens: frame $(frame_geometry)"
read -r left top _ _ <<<"$(frame_geometry)"
quit_papirel
stored_left=$(ini_value Fiche_Left)
(((stored_left - left * 15) ** 2 <= (FRAME_SLACK * 15) ** 2)) ||
    fail "stored $stored_left twips, the window stood at $left px"

settings_at 18000
start_papirel Papirel
on_left_screen 0 || fail "started with one screen, the window is not whole on it: $(frame_geometry)"
quit_papirel
[ "$(ini_value Fiche_Left)" -le 8520 ] || fail "the place off the screens was stored: $(ini_value Fiche_Left)"

# Maximised on the right-hand screen, now gone: maximised on the one left, and made normal
# again, whole on it.
settings_at 18000 2
start_papirel Papirel
wait_for 30 sh -c "xprop -id $WID _NET_WM_STATE | grep -q MAXIMIZED" || fail "the window did not open maximised"
on_left_screen 0 || fail "maximised off the screens: $(frame_geometry)"
read -r left top _ _ <<<"$(frame_geometry)"
# A double click on the title bar makes a maximised window normal under openbox.
xdotool mousemove $((left + 60)) $((top + 8)) click --repeat 2 --delay 80 1
wait_for 30 sh -c "! xprop -id $WID _NET_WM_STATE | grep -q MAXIMIZED" || fail "the window stayed maximised"
# Openbox gives a window that came up maximised a frame a pixel wider on each side when it
# makes it normal.
wait_for 30 on_left_screen 1 || fail "made normal, the window is off the screens: $(frame_geometry)"
quit_papirel
[ "$(ini_value Fiche_State)" = 0 ] || fail "state stored as $(ini_value Fiche_State)"
echo "screens: ok"
