#!/usr/bin/env bash
# A 20 MB note of 250,000 lines (BIG_NOTE_LINES) loads, takes typing at its end and saves back
# byte-identical but for what was typed. The window shows before the whole note is in the box:
# keys, F3 and Quit that come at once still act on all of it, and a note that was not touched
# is not written.
source "$(dirname "$0")/lib.sh"
start_display
"$(dirname "$0")/make_big_note.sh" "$NOTE" "$BIG_NOTE_LINES"
cp "$NOTE" "$E2E_DIR.original"
printf '[fiche]\r\nTJV=0\r\n' >"$INI"

# Quit at once: nothing changed, so the note is left as it was, its time included.
touch -d '2020-01-01 00:00' "$NOTE"
start_papirel Papirel
quit_papirel
cmp -s "$E2E_DIR.original" "$NOTE" || fail "an untouched big note was changed"
[ "$(stat -c %Y "$NOTE")" = "$(date -d '2020-01-01 00:00' +%s)" ] ||
    fail "an untouched big note was written"

# Typing at the end and Quit.
start_papirel Papirel
keys ctrl+End
type_text "fin"
quit_papirel
printf 'fin' | cat "$E2E_DIR.original" - | cmp -s - "$NOTE" || fail "the big note did not come back byte for byte"

# Typing at the start and F3 straight away: the file written holds the whole note.
cp "$E2E_DIR.original" "$NOTE"
start_papirel Papirel
type_text "debut"
keys F3
note_grew() { [ "$(stat -c %s "$NOTE")" -gt "$(stat -c %s "$E2E_DIR.original")" ]; }
wait_for 200 note_grew || fail "F3 did not write the big note"
sleep 0.5
kill -KILL "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
APP_PID=""
printf 'debut' | cat - "$E2E_DIR.original" | cmp -s - "$NOTE" || fail "F3 did not write the whole big note"
rm -f "$E2E_DIR.original"
echo "big note: ok"
