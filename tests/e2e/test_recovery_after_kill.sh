#!/usr/bin/env bash
# Killed with SIGKILL after typing: the note file is untouched, the hidden copy written in the
# background brings the text back at the next start, and F3 or Quit writes it to the note.
# A run that changes nothing leaves the note file and its modification time alone.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
start_display
printf 'ancienne note' >"$NOTE"
touch -d '2020-01-01 12:00' "$NOTE"
start_papirel Papirel
quit_papirel
[ "$(stat -c %Y "$NOTE")" = "$(date -d '2020-01-01 12:00' +%s)" ] || fail "an untouched run wrote the note"
[ -e "$RECOVERY" ] && fail "an untouched run left a recovery copy"

start_papirel Papirel
keys ctrl+End
type_text " et la suite"
wait_for 30 test -e "$RECOVERY" || fail "no recovery copy 3 s after typing"
kill -9 "$APP_PID"
wait_exit 5
printf 'ancienne note' | cmp -s - "$NOTE" || fail "the note file changed before any save"

# Back after the kill: the note file stays as it was until F3 writes the text.
start_papirel Papirel
sleep 1
printf 'ancienne note' | cmp -s - "$NOTE" || fail "the start wrote the note file"
keys F3
wait_for 50 sh -c "printf 'ancienne note et la suite' | cmp -s - '$NOTE'" ||
    fail "F3 did not write the recovered text: $(cat "$NOTE")"
wait_for 30 sh -c "! test -e '$RECOVERY'" || fail "the copy stayed after F3"

# The same through Quit, after a second kill.
keys ctrl+End
type_text " encore"
wait_for 30 test -e "$RECOVERY" || fail "no recovery copy after more typing"
kill -9 "$APP_PID"
wait_exit 5
start_papirel Papirel
quit_papirel
printf 'ancienne note et la suite encore' | cmp -s - "$NOTE" || fail "Quit did not write the recovered text"
[ -e "$RECOVERY" ] && fail "the copy stayed after Quit"
echo "recovery after kill: ok"
