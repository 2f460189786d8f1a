#!/usr/bin/env bash
# The mouse drags the note's selected first word past the end of its line: it moves there, and
# one Ctrl+Z takes the move back. Under Wine's own drag loop, with real pointer events.
source "$(dirname "$0")/lib.sh" "$@"
start_display
printf 'un deux trois\r\nfin' >"$NOTE"
start_papirel Papirel
keys ctrl+Home shift+Right shift+Right shift+Right
# Where the selection stands on the screen: the box of Wine's highlight colour.
import -window root "$E2E_DIR.png"
read -r width height left top < <(convert "$E2E_DIR.png" -fill black +opaque '#3096FA' \
    -fill white -opaque '#3096FA' -trim -format '%w %h %X %Y\n' info: | tr -d '+')
rm -f "$E2E_DIR.png"
((${width:-0} > 4 && ${width:-0} < 100)) ||
    fail "no selection of the first word on the screen (${width:-?}x${height:-?})"
x=$((left + width / 2))
y=$((top + height / 2))
xdotool mousemove "$x" "$y"
sleep 0.3
xdotool mousedown 1
# Past the end of the line: the drop lands at its end.
for step in 10 40 100 200 300; do
    xdotool mousemove "$((x + step))" "$y"
    sleep 0.1
done
sleep 0.3
xdotool mouseup 1
sleep 0.5
keys F3
wait_for 50 sh -c "printf 'deux troisun \r\nfin' | cmp -s - '$NOTE'" ||
    fail "the dragged word did not move to the end of the line: the note holds $(od -c "$NOTE" | head -3)"
keys ctrl+z F3
wait_for 50 sh -c "printf 'un deux trois\r\nfin' | cmp -s - '$NOTE'" ||
    fail "Ctrl+Z did not take the move back: the note holds $(od -c "$NOTE" | head -3)"
quit_papirel
echo "note drag under Wine: ok"
