#!/usr/bin/env bash
# On native Wayland the user's resizing of the window is kept, while its place stays the one
# read, which Wayland never tells: the settings after a resize have the new width and the old
# place.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/e2e/weston.sh
source "$(dirname "$0")/weston.sh"
start_display
start_weston x11
export QT_QPA_PLATFORM=wayland
printf '[fiche]\r\nFiche_top=1500\r\nFiche_Left=2250\r\nFiche_width=7200\r\nFiche_Height=5400\r\nTJV=0\r\n' >"$INI"
unset DISPLAY
launch_papirel
wait_note_on_weston

# The note's yellow on Weston's screen, as "width height left top" in pixels.
read -r width height left top < <(DISPLAY=$OUTER_DISPLAY import -window root png:- |
    convert png:- -fill black +opaque '#FFFF00' -trim -format '%w %h %X %Y\n' info:-)
[ -n "$top" ] || fail "the note's area was not found on Weston's screen"
# Weston resizes a window dragged with Super and the right button: from the right third of the
# note, halfway down, 60 pixels to the right.
x=$((left + width - 20))
y=$((top + height / 2))
DISPLAY=$OUTER_DISPLAY xdotool mousemove "$x" "$y" keydown super mousedown 3 sleep 0.2 \
    mousemove $((x + 30)) "$y" sleep 0.2 mousemove $((x + 60)) "$y" sleep 0.3 mouseup 3 keyup super
sleep 1
kill -TERM "$APP_PID"
wait_exit 15
[ "$(ini_value Fiche_width)" = 8100 ] || fail "the width saved is $(ini_value Fiche_width), not 8100"
[ "$(ini_value Fiche_Height)" = 5400 ] || fail "the height saved is $(ini_value Fiche_Height)"
[ "$(ini_value Fiche_top),$(ini_value Fiche_Left)" = "1500,2250" ] ||
    fail "the place saved is $(ini_value Fiche_top),$(ini_value Fiche_Left), not the one read"
echo "Wayland resize: ok"
