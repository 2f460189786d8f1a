#!/usr/bin/env bash
# The "©" button opens the about box over the main window, with the green credit in its raised
# grey panel; the main window leaves the topmost band while the box is open and is back in it
# once OK has closed the box. Set PAPIREL_SCREENSHOTS to a folder to keep the box's picture.
source "$(dirname "$0")/lib.sh"
start_display
start_papirel Papirel
net_wm_state | grep -q _NET_WM_STATE_ABOVE || fail "a first run should start in the topmost band"

# Client-area geometry of a window: "left top width height" in pixels.
client_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

read -r main_x main_y main_w main_h <<<"$(client_geometry "$WID")"
# The "©" button is 20 px square, 7 px inside the bar's right border, in the bar of 25 px.
xdotool mousemove --window "$WID" $((main_w - 18)) $((main_h - 13)) click 1

BOX=""
for ((i = 0; i < 50; i++)); do
    BOX=$(visible_windows_named CopyRight | head -n 1)
    [ -n "$BOX" ] && break
    sleep 0.1
done
[ -n "$BOX" ] || fail "the about box did not open"
sleep 0.5

net_wm_state | grep -q _NET_WM_STATE_ABOVE && fail "the main window stayed topmost over the box"

read -r box_x box_y box_w box_h <<<"$(client_geometry "$BOX")"
[ "$box_w $box_h" = "276 80" ] || fail "the box's client area is ${box_w}x${box_h}, expected 276x80"
# Centred over the main window; the box's title bar is not known before it first shows, so
# its centre may stand up to half a title bar away.
dx=$(((box_x + box_w / 2) - (main_x + main_w / 2)))
dy=$(((box_y + box_h / 2) - (main_y + main_h / 2)))
((dx * dx <= 16 && dy * dy <= 225)) || fail "the box is not centred over the main window ($dx, $dy)"

SHOT="$E2E_DIR/about.png"
import -window "$BOX" "$SHOT" || fail "no screenshot of the box"
colours=$(convert "$SHOT" -depth 8 -format %c histogram:info:-)
count_of() {
    echo "$colours" | awk -v c="$1" 'index($0, c) {gsub(":", "", $1); n += $1} END {print n + 0}'
}
grey=$(count_of "#C0C0C0")
# The credit's regular strokes are smoothed into the grey: a pixel counts as the credit's when
# green clearly dominates it.
green=$(echo "$colours" | awk '
    function digit(c) { return index("0123456789ABCDEF", c) - 1 }
    function byte(text) { return digit(substr(text, 1, 1)) * 16 + digit(substr(text, 2, 1)) }
    match($0, /#[0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f]/) {
        hex = toupper(substr($0, RSTART + 1, 6))
        r = byte(substr(hex, 1, 2)); g = byte(substr(hex, 3, 2)); b = byte(substr(hex, 5, 2))
        if (g > r + 40 && g > b + 40) { gsub(":", "", $1); n += $1 }
    } END {print n + 0}')
white=$(count_of "#FFFFFF")
((grey > 5000)) || fail "the grey panel is missing ($grey pixels)"
((green > 50)) || fail "the green credit is missing ($green pixels)"
((white > 200)) || fail "the light edges of the relief are missing ($white pixels)"
if [ -n "${PAPIREL_SCREENSHOTS:-}" ]; then
    cp "$SHOT" "$PAPIREL_SCREENSHOTS/about.png"
fi

# OK stands at 97,48 px in the box, 81 by 25.
xdotool mousemove --window "$BOX" 137 60 click 1
wait_for 50 sh -c "! xdotool search --onlyvisible --name '^CopyRight\$' | grep -q ." ||
    fail "OK did not close the about box"
wait_for 30 sh -c "xprop -id $WID _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE" ||
    fail "the main window is not back in the topmost band"

quit_papirel
echo "about box: ok"
