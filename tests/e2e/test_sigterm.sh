#!/usr/bin/env bash
# SIGTERM runs the same shutdown as Quit: settings and the changed note are written.
source "$(dirname "$0")/lib.sh"
start_display
start_papirel Papirel
type_text "avant la fin"
kill -TERM "$APP_PID"
wait_exit 15
printf 'avant la fin' | cmp -s - "$NOTE" || fail "the note was not saved on SIGTERM"
[ "$(ini_value TJV)" = "-1" ] || fail "the settings were not saved on SIGTERM"
echo "sigterm: ok"
