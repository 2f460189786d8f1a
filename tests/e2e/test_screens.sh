#!/usr/bin/env bash
# Two screens of 1024x768 side by side: a note saved on the right-hand screen comes back there
# to the twip, and one saved just beyond it comes back onto it; the right-hand screen unplugged
# while the program runs, the window comes onto the screen left, and started with that one
# screen, a note saved on the right-hand one comes back whole on it. The settings then hold
# the new place.
source "$(dirname "$0")/lib.sh"
XVFB_SCREEN=2048x768x24
start_display
add_screen left 0 0 primary
add_screen right 1024 0

# Whether the main window's outer frame lies whole on the left-hand screen.
on_left_screen() {
    local left top width height
    read -r left top width height <<<"$(frame_geometry)"
    ((left >= 0 && top >= 0 && left + width <= 1024 && top + height <= 768))
}

settings_at() {
    printf '[fiche]\r\nFiche_top=1500\r\nFiche_Left=%s\r\nFiche_width=6840\r\nFiche_Height=5190\r\nTJV=0\r\n' "$1" >"$INI"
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
wait_for 50 on_left_screen ||
    fail "the window stayed off the screens: frame $(frame_geometry)"
read -r left top _ _ <<<"$(frame_geometry)"
quit_papirel
stored_left=$(ini_value Fiche_Left)
(((stored_left - left * 15) ** 2 <= (FRAME_SLACK * 15) ** 2)) ||
    fail "stored $stored_left twips, the window stood at $left px"

settings_at 18000
start_papirel Papirel
on_left_screen || fail "started with one screen, the window is not whole on it: $(frame_geometry)"
quit_papirel
[ "$(ini_value Fiche_Left)" -le 8520 ] || fail "the place off the screens was stored: $(ini_value Fiche_Left)"
echo "screens: ok"
