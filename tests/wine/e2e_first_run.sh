#!/usr/bin/env bash
# First run of papirel.exe: the window shown in the middle of the screen, in the topmost band,
# with black text on yellow; the note typed is saved by F3, and the settings file written at
# the end holds the thirteen keys with CR LF lines.
source "$(dirname "$0")/lib.sh" "$@"
start_display
start_papirel Papirel

# Wine puts a window of the topmost band above the others through the window manager's
# "above" state, as Qt does on Linux.
net_wm_state | grep -q _NET_WM_STATE_ABOVE || fail "the window is not in the topmost band"
read -r left top width height <<<"$(frame_geometry)"
centre_x=$((left + width / 2))
centre_y=$((top + height / 2))
(((centre_x - 512) ** 2 <= 4 && (centre_y - 384) ** 2 <= 4)) ||
    fail "not centred on the 1024x768 screen: frame $left $top $width $height"
[ "$(pixel_color 40 40)" = "#FFFF00" ] || fail "the note is not yellow: $(pixel_color 40 40)"

type_text "Bonjour"
keys Return
type_text "le monde"
keys F3
wait_for 50 test -f "$NOTE" || fail "F3 did not save the note"
[ "$(cat "$NOTE")" = "$(printf 'Bonjour\r\nle monde')" ] || fail "note saved as: $(od -c "$NOTE")"

keys alt+q
wait_exit 15
[ "$(ini_keys)" = "Fiche_Caption Fiche_top Fiche_Left Fiche_width Fiche_Height Fiche_State C_Fond C_Texte C_Gras C_Ital C_Taille TJV Police" ] ||
    fail "settings keys: $(ini_keys)"
lines=$(grep -c '' "$INI")
[ "$(grep -c $'\r$' "$INI")" = "$lines" ] || fail "not every settings line ends in CR LF"
[ "$(ini_value C_Fond) $(ini_value TJV) $(ini_value Police)" = "14 -1 Arial" ] ||
    fail "first-run settings: $(tr -d '\r' <"$INI")"
echo "first run under Wine: ok"
