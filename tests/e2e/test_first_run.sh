#!/usr/bin/env bash
# First run in an empty folder: centred 6840 x 5190 twips frame, topmost, yellow, and the
# thirteen settings written in their order at the end, with no note file.
source "$(dirname "$0")/lib.sh"
start_display
start_papirel Papirel

read -r left top width height <<<"$(frame_geometry)"
[ "$width $height" = "456 346" ] || fail "outer frame is ${width}x${height} px, expected 456x346"
[ "$left $top" = "284 211" ] || fail "frame at $left,$top px, expected 284,211 (centred)"
net_wm_state | grep -q _NET_WM_STATE_ABOVE || fail "the window is not in the topmost band"
color=$(pixel_color 40 40)
[ "${color^^}" = "#FFFF00" ] || fail "note background is $color, expected yellow"

quit_papirel
[ -f "$INI" ] || fail "no settings file after the first run"
[ ! -e "$NOTE" ] || fail "a note file was created although nothing was typed"
head -n 1 "$INI" | tr -d '\r' | grep -qx '\[fiche\]' || fail "the settings file does not start with [fiche]"
expected="Fiche_Caption Fiche_top Fiche_Left Fiche_width Fiche_Height Fiche_State C_Fond C_Texte C_Gras C_Ital C_Taille TJV Police"
[ "$(ini_keys)" = "$expected" ] || fail "keys in the wrong order: $(ini_keys)"
values="$(ini_value Fiche_Caption) $(ini_value Fiche_top) $(ini_value Fiche_Left) $(ini_value Fiche_width) $(ini_value Fiche_Height) $(ini_value Fiche_State) $(ini_value C_Fond) $(ini_value C_Texte) $(ini_value C_Gras) $(ini_value C_Ital) $(ini_value C_Taille) $(ini_value TJV) $(ini_value Police)"
[ "$values" = "Papirel 3165 4260 6840 5190 0 14 0 0 0 11 -1 Arial" ] || fail "values: $values"
echo "first run: ok"
