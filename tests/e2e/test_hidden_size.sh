#!/usr/bin/env bash
# A stored width and height of 0, which would never let the window be shown, give a window of
# one inch that shows, and the end writes back the size it has.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
start_display
printf '[fiche]\r\nFiche_width=0\r\nFiche_Height=0\r\nTJV=0\r\n' >"$INI"
start_papirel Papirel
quit_papirel
for key in Fiche_width Fiche_Height; do
    value=$(ini_value "$key")
    [ "${value%%.*}" -ge 1440 ] 2>/dev/null || fail "$key was written back as \"$value\""
done
echo "hidden size: ok"
