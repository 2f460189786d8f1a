#!/usr/bin/env bash
# Ending while minimised from a maximised window stores the state 1 and the frame of the normal
# window, the one it had before it was maximised.
source "$(dirname "$0")/lib.sh"
start_display
printf '[fiche]\r\nFiche_top=1500\r\nFiche_Left=1500\r\nTJV=0\r\n' >"$INI"
start_papirel Papirel
read -r left top _ _ <<<"$(frame_geometry)"
# A double click on the title bar maximises the window under openbox.
xdotool mousemove $((left + 60)) $((top + 8)) click --repeat 2 --delay 80 1
wait_for 30 sh -c "xprop -id $WID _NET_WM_STATE | grep -q MAXIMIZED" || fail "the window did not maximise"
sleep 0.5
xdotool windowminimize --sync "$WID" 2>/dev/null || xdotool windowminimize "$WID"
wait_for 30 sh -c "xprop -id $WID WM_STATE | grep -qi iconic" || fail "the window did not minimise"
sleep 0.5
kill -TERM "$APP_PID"
wait_exit 15
[ "$(ini_value Fiche_State)" = "1" ] || fail "state stored as $(ini_value Fiche_State), expected 1"
frame="$(ini_value Fiche_top) $(ini_value Fiche_Left) $(ini_value Fiche_width) $(ini_value Fiche_Height)"
[ "$frame" = "1500 1500 6840 5190" ] || fail "stored frame $frame, expected the normal 1500 1500 6840 5190"
echo "minimised from maximised: ok"
