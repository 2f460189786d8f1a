#!/usr/bin/env bash
# Ending minimised stores the normal frame with state 1 and the next run opens minimised;
# a window maximised by the user is stored maximised and comes back so.
source "$(dirname "$0")/lib.sh"
start_display
printf '[fiche]\r\nFiche_top=1500\r\nFiche_Left=1500\r\nTJV=0\r\n' >"$INI"
start_papirel Papirel
xdotool windowminimize --sync "$WID" 2>/dev/null || xdotool windowminimize "$WID"
sleep 0.5
kill -TERM "$APP_PID"
wait_exit 15
[ "$(ini_value Fiche_State)" = "1" ] || fail "state stored as $(ini_value Fiche_State), expected 1"
[ "$(ini_value Fiche_top) $(ini_value Fiche_Left) $(ini_value Fiche_width) $(ini_value Fiche_Height)" = "1500 1500 6840 5190" ] ||
    fail "normal frame not stored: $(ini_value Fiche_top) $(ini_value Fiche_Left) $(ini_value Fiche_width) $(ini_value Fiche_Height)"

launch_papirel
wait_for 100 sh -c "xdotool search --name '^Papirel\$' | head -n 1 | grep -q ." || fail "no window on the second run"
sleep 1
iconic=no
for window in $(xdotool search --name '^Papirel$'); do
    xprop -id "$window" WM_STATE 2>/dev/null | grep -qi iconic && iconic=yes
done
[ "$iconic" = yes ] || fail "the second run did not open minimised"
kill -TERM "$APP_PID"
wait_exit 15

printf '[fiche]\r\nFiche_top=1500\r\nFiche_Left=1500\r\nFiche_State=0\r\nTJV=0\r\n' >"$INI"
start_papirel Papirel
read -r left top _ _ <<<"$(frame_geometry)"
# A double click on the title bar maximises the window under openbox.
xdotool mousemove $((left + 60)) $((top + 8)) click --repeat 2 --delay 80 1
sleep 1
net_wm_state | grep -q MAXIMIZED || fail "the window did not maximise"
quit_papirel
[ "$(ini_value Fiche_State)" = "2" ] || fail "maximised state stored as $(ini_value Fiche_State)"
[ "$(ini_value Fiche_width)" -gt 12000 ] || fail "maximised width not stored: $(ini_value Fiche_width)"

start_papirel Papirel
net_wm_state | grep -q MAXIMIZED || fail "the stored maximised state did not come back"
quit_papirel
echo "window states: ok"
