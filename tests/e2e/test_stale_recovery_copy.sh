#!/usr/bin/env bash
# Typed, killed, and the note then changed by another editor: the next start shows the note as
# the editor left it, keeps the typed text beside it under a dated name, says so once, and the
# hidden copy is gone; quitting leaves the editor's note as it is. The same note left alone
# still brings the typed text back.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
start_display
printf 'ancienne note' >"$NOTE"

type_and_kill() {  # $1: the text typed at the end of the note
    start_papirel Papirel
    keys ctrl+End
    type_text "$1"
    wait_for 30 test -e "$RECOVERY" || fail "no recovery copy 3 s after typing"
    kill -9 "$APP_PID"
    wait_exit 5
}

echo "-- the note changed by another editor after the kill"
type_and_kill " et plus"
printf 'note revue par un autre' >"$NOTE.other"
mv "$NOTE.other" "$NOTE"
start_papirel_past_boxes 1
quit_papirel
[ "$(cat "$NOTE")" = "note revue par un autre" ] || fail "the other editor's note was replaced"
kept=("$E2E_DIR"/papirel.txt.2*)
if [ "${#kept[@]}" != 1 ] || [ ! -f "${kept[0]}" ]; then
    fail "the typed text was not kept beside the note: ${kept[*]}"
fi
[[ ${kept[0]} =~ /papirel\.txt\.[0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{2}-[0-9]{2}-[0-9]{2}$ ]] ||
    fail "the kept text has no dated name: ${kept[0]}"
[ "$(cat "${kept[0]}")" = "ancienne note et plus" ] || fail "the kept text is not the typed one"
[ ! -e "$RECOVERY" ] || fail "the old copy stayed"
rm -f "${kept[@]}"

echo "-- the note written over in place, same size"
type_and_kill "!"
sleep 1
printf 'NOTE REVUE PAR UN AUTRE' >"$NOTE"
start_papirel_past_boxes 1
quit_papirel
[ "$(cat "$NOTE")" = "NOTE REVUE PAR UN AUTRE" ] || fail "the note written in place was replaced"
kept=("$E2E_DIR"/papirel.txt.2*)
[ "$(cat "${kept[0]}")" = "note revue par un autre!" ] || fail "the typed text was not kept"
rm -f "${kept[@]}"

echo "-- the note left alone"
type_and_kill " encore"
start_papirel Papirel
quit_papirel
[ "$(cat "$NOTE")" = "NOTE REVUE PAR UN AUTRE encore" ] || fail "the typed text did not come back"
compgen -G "$E2E_DIR/papirel.txt.2*" >/dev/null && fail "a note left alone was kept aside"
echo "stale recovery copy: ok"
