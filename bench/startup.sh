#!/usr/bin/env bash
# Start-up time and memory of the real program on a 20 MB note of 250,000 lines, under Xvfb
# with openbox: from launch to the window on screen, the resident memory then, and the time
# the shutdown takes to write the note back. Usage: bench/startup.sh build/papirel
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/e2e/lib.sh" "$1"
start_display
"$here/../tests/e2e/make_big_note.sh" "$NOTE"
printf '[fiche]\r\nTJV=0\r\n' >"$INI"

started=$(date +%s.%N)
start_papirel Papirel
shown=$(date +%s.%N)
rss_kb=$(awk '/VmRSS/ {print $2}' "/proc/$APP_PID/status")
keys ctrl+End
type_text "x"
quitting=$(date +%s.%N)
quit_papirel
ended=$(date +%s.%N)

printf 'note: %s bytes\n' "$(stat -c %s "$NOTE")"
printf 'launch to window shown: %.2f s (includes a fixed 0.7 s settle in the harness)\n' \
    "$(awk -v a="$started" -v b="$shown" "BEGIN {print b - a}")"
printf 'resident memory with the note loaded: %d MiB\n' $((rss_kb / 1024))
printf 'quit with a changed note to exit: %.2f s\n' "$(awk -v a="$quitting" -v b="$ended" "BEGIN {print b - a}")"
