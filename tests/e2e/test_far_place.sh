#!/usr/bin/env bash
# A place stored on a screen that is no longer there (4,000 px to the right of a 1024x768
# screen): the window opens whole on the screen, the settings then hold that new place, and
# from there an untouched run writes back the very numbers it read.
source "$(dirname "$0")/lib.sh"
start_display
printf '[fiche]\r\nFiche_top=2970\r\nFiche_Left=60000\r\nFiche_width=6840\r\nFiche_Height=5190\r\nTJV=0\r\n' >"$INI"
start_papirel Papirel
read -r left top width height <<<"$(frame_geometry)"
((left >= 0 && top >= 0 && left + width <= 1024 && top + height <= 768)) ||
    fail "the window is not whole on the 1024x768 screen: frame $left $top $width $height"
quit_papirel
stored_left=$(ini_value Fiche_Left)
stored_top=$(ini_value Fiche_top)
[ "$stored_left" != 60000 ] || fail "the place out of reach was stored again"
(((stored_left - left * 15) ** 2 <= (FRAME_SLACK * 15) ** 2 &&
    (stored_top - top * 15) ** 2 <= (FRAME_SLACK * 15) ** 2)) ||
    fail "stored $stored_left,$stored_top twips, the window stood at $left,$top px"
[ "$(ini_value Fiche_width) $(ini_value Fiche_Height)" = "6840 5190" ] ||
    fail "the size changed: $(ini_value Fiche_width) x $(ini_value Fiche_Height)"
settings=$(cat "$INI")

start_papirel Papirel
frame_at "$left" "$top"
quit_papirel
[ "$(cat "$INI")" = "$settings" ] || fail "an untouched run on the same screen changed the settings"
echo "far place: ok"
