#!/usr/bin/env bash
# A recovery copy that is empty, damaged or larger than any note is not loaded: the note file
# is, untouched, and the copy is renamed aside with its bytes, never deleted, which the log says.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
start_display
printf '[fiche]\r\nTJV=0\r\n' >"$INI"
for case in empty damaged huge; do
    printf 'ancienne note' >"$NOTE"
    touch -d '2020-01-01 12:00' "$NOTE"
    rm -f "$RECOVERY".damaged*
    case $case in
        empty) : >"$RECOVERY" ;;
        damaged) printf '\357\273\277pas de l\377 UTF-8' >"$RECOVERY" ;;
        huge) truncate -s 3G "$RECOVERY" ;;
    esac
    cp --sparse=always "$RECOVERY" "$E2E_DIR.copy"
    start_papirel Papirel
    quit_papirel
    printf 'ancienne note' | cmp -s - "$NOTE" || fail "$case: the note file changed"
    [ "$(stat -c %Y "$NOTE")" = "$(date -d '2020-01-01 12:00' +%s)" ] || fail "$case: the note was written"
    [ -e "$RECOVERY" ] && fail "$case: the copy is still in the way"
    cmp -s "$E2E_DIR.copy" "$RECOVERY.damaged" || fail "$case: the copy was not kept aside whole"
    rm -f "$E2E_DIR.copy"
done
set_aside() {
    file_failure reading '\.papirel\.txt\.recovery' "$1: set aside"
}
expect_output "$(set_aside "damaged, empty, unreadable or not the user's own")" 2
expect_output "$(set_aside 'larger than the 256 MiB a note may hold')" 1
echo "bad recovery copies: ok"
