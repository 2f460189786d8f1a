#!/usr/bin/env bash
# The keyboard on the main window, and what an untouched run writes back, alike for both
# programs: Esc on the note types nothing and ends nothing; Tab goes from the note to "©" and
# then to Quit, and Enter presses the focused button; a stored maximised state comes back in
# the topmost band; three untouched runs leave the settings file byte for byte, though its
# place in twips falls between pixels.
source "$(dirname "$0")/lib.sh"
start_display

printf '[fiche]\r\nFiche_top=1500\r\nFiche_Left=1500\r\nTJV=-1\r\n' >"$INI"
start_papirel Papirel
type_text "a"
keys Escape
sleep 0.5
kill -0 "$APP_PID" 2>/dev/null || fail "Esc on the note ended the program"
[ -n "$(visible_windows_named Papirel)" ] || fail "Esc on the note closed the window"
type_text "b"

# Tab, then Enter on "©": the about box; Enter on its OK closes it.
keys Tab Return
BOX=$(wait_window_named CopyRight 50) || fail "Enter on \"©\" did not open the about box"
sleep 0.5
keys_to=$BOX keys Return
wait_for 50 sh -c "! xdotool search --onlyvisible --name '^CopyRight\$'" ||
    fail "Enter on OK did not close the about box"
sleep 0.5
xdotool windowactivate --sync "$WID" >/dev/null 2>&1 || true
# The focus came back to "©": Tab goes on to Quit, and Enter ends the program.
keys Tab Return
wait_exit 15
[ "$(cat "$NOTE")" = "ab" ] || fail "note saved as: $(od -c "$NOTE" | head -3)"

printf '[fiche]\r\nFiche_State=2\r\nTJV=-1\r\n' >"$INI"
start_papirel Papirel
sleep 0.5
net_wm_state | grep -q MAXIMIZED || fail "the stored maximised state did not come back: $(net_wm_state)"
net_wm_state | grep -q _NET_WM_STATE_ABOVE || fail "the maximised window is not in the topmost band"
quit_papirel
[ "$(ini_value Fiche_State)" = 2 ] || fail "maximised state stored as $(ini_value Fiche_State)"

# Written as the programs write it, with a place of no whole pixel at 96 dots per inch.
printf '[fiche]\r\nFiche_Caption=Papirel\r\nFiche_top=1010\r\nFiche_Left=1000\r\nFiche_width=6850\r\nFiche_Height=5200\r\nFiche_State=0\r\nC_Fond=14\r\nC_Texte=0\r\nC_Gras=0\r\nC_Ital=0\r\nC_Taille=11\r\nTJV=-1\r\nPolice=Arial\r\n' >"$INI"
cp "$INI" "$E2E_DIR/read.ini"
for run in 1 2 3; do
    start_papirel Papirel
    quit_papirel
    cmp -s "$E2E_DIR/read.ini" "$INI" ||
        fail "untouched run $run changed the settings file: $(diff <(tr -d '\r' <"$E2E_DIR/read.ini") <(tr -d '\r' <"$INI"))"
done
echo "window keys and untouched runs: ok"
