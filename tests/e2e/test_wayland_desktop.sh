#!/usr/bin/env bash
# On a Wayland desktop that also offers XWayland (Weston here, as GNOME and KDE do), the program
# started as a desktop starts it opens on X11, where it can keep its place and its topmost band:
# its window is an X window, comes back where it was over restarts, and F12 asks the window
# manager for _NET_WM_STATE_ABOVE (Weston's window manager hears the request but keeps no such
# state in the window's property, so the request is what is checked) and back.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/e2e/weston.sh
source "$(dirname "$0")/weston.sh"
start_display
start_weston x11
export DISPLAY=$XWAYLAND_DISPLAY

# Where the window's client area stands on the X screen, "left top" in pixels.
client_place() {
    xwininfo -id "$WID" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        END {print x, y}'
}

places=()
for run in 1 2 3 4; do
    # The fourth run starts from a place 20 pixels right and 10 down: the window follows.
    if [ "$run" = 4 ]; then
        printf '[fiche]\r\nFiche_top=1650\r\nFiche_Left=2550\r\nTJV=0\r\n' >"$INI"
    elif [ "$run" = 1 ]; then
        printf '[fiche]\r\nFiche_top=1500\r\nFiche_Left=2250\r\nTJV=0\r\n' >"$INI"
    fi
    before=$(ini_value Fiche_top),$(ini_value Fiche_Left)
    start_papirel Papirel
    places+=("$(client_place)")
    if [ "$run" = 2 ]; then
        requests="$E2E_DIR.requests"
        /usr/bin/python3 "$(dirname "$0")/wm_state_requests.py" "$WID" 6 >"$requests" &
        listener=$!
        wait_for 50 grep -q listening "$requests" || fail "no listener on the X display"
        keys F12
        sleep 0.5
        keys F12
        wait "$listener"
        [ "$(grep -c 'add _NET_WM_STATE_ABOVE' "$requests")" -eq 1 ] ||
            fail "F12 did not ask for _NET_WM_STATE_ABOVE: $(cat "$requests")"
        [ "$(grep -c 'remove _NET_WM_STATE_ABOVE' "$requests")" -eq 1 ] ||
            fail "the second F12 did not take _NET_WM_STATE_ABOVE away: $(cat "$requests")"
        rm -f "$requests"
    fi
    quit_papirel
    [ "$(ini_value Fiche_top),$(ini_value Fiche_Left)" = "$before" ] ||
        fail "run $run saved the place $(ini_value Fiche_top),$(ini_value Fiche_Left), not $before"
done
if [ "${places[1]}" != "${places[0]}" ] || [ "${places[2]}" != "${places[0]}" ]; then
    fail "the window moved over restarts: ${places[*]}"
fi
read -r left top <<<"${places[0]}"
[ "${places[3]}" = "$((left + 20)) $((top + 10))" ] ||
    fail "a place 20 px right and 10 down opened at ${places[3]}, the first at ${places[0]}"
[ "$(ini_value TJV)" = "0" ] || fail "TJV is $(ini_value TJV)"
echo "Wayland desktop: ok"
