#!/usr/bin/env bash
# Faults of the disk with the real program: a full file system (a small tmpfs), a note file
# made read-only, and a write cut short by a file-size limit. Each time the old files stay
# byte for byte, the program says so, its log says why, and the change is kept for a later F3.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
[ "$(id -u)" = 0 ] || { echo "SKIP: mounting a small file system needs root"; exit 77; }

# The program's folder becomes a file system just larger than the program itself.
mv "$E2E_DIR/papirel" "$E2E_DIR.bin"
program_kb=$(($(stat -c %s "$E2E_DIR.bin") / 1024))
mount -t tmpfs -o "size=$((program_kb + 1024))k,mode=755" papirel-e2e "$E2E_DIR" ||
    fail "no small file system could be mounted"
trap 'cleanup_disk || exit 1' EXIT
cleanup_disk() {
    if [ -n "$APP_PID" ]; then
        kill -9 "$APP_PID" 2>/dev/null
        wait "$APP_PID" 2>/dev/null || true
        APP_PID=""
    fi
    umount "$E2E_DIR" 2>/dev/null || umount -l "$E2E_DIR" 2>/dev/null || true
    rm -f "$E2E_DIR.bin" "$E2E_DIR.old-note" "$E2E_DIR.old-ini"
    cleanup
}
cp "$E2E_DIR.bin" "$E2E_DIR/papirel"

# A 300 KB note and a short settings file, kept outside for comparison.
for ((i = 0; i < 6000; i++)); do printf 'ligne %05d de la note ancienne, assez longue\r\n' "$i"; done >"$E2E_DIR.old-note"
printf '[fiche]\r\nTJV=0\r\nautre=clef gardée\r\n' >"$E2E_DIR.old-ini"
cp "$E2E_DIR.old-note" "$NOTE"
cp "$E2E_DIR.old-ini" "$INI"

no_temporary_files() {
    ! compgen -G "$E2E_DIR/.papirel-*" >/dev/null
}

NO_SPACE='No space left on device \(code 28\)'

expect_note() {  # $1: the file the note must equal, $2: what happened
    cmp -s "$1" "$NOTE" || fail "$2: the note file is not what it should be"
    no_temporary_files || fail "$2: a temporary file was left behind"
}

start_display
start_papirel Papirel

echo "-- a full file system"
keys ctrl+Home
type_text "x"
dd if=/dev/zero of="$E2E_DIR/filler" bs=4k 2>/dev/null || true
keys F3
dismiss_boxes papirel 1
expect_note "$E2E_DIR.old-note" "full disk"
expect_output "$(file_failure writing 'papirel\.txt' "$NO_SPACE")" 1
rm -f "$E2E_DIR/filler"
keys F3
{ printf 'x'; cat "$E2E_DIR.old-note"; } >"$E2E_DIR.new-note-x"
mv "$E2E_DIR.new-note-x" "$E2E_DIR.old-note"  # what the note holds from now on
wait_for 50 cmp -s "$E2E_DIR.old-note" "$NOTE" || fail "full disk: F3 did not retry once there was room"

echo "-- a read-only note file"
type_text "y"
chmod 444 "$NOTE"
keys F3
dismiss_boxes papirel 1
expect_note "$E2E_DIR.old-note" "read-only note"
# The superuser, whom the system lets write anyway, meets the program's own refusal.
if [ "$(id -u)" = 0 ]; then
    read_only='the file is read-only \(no write permission\)'
else
    read_only='Permission denied \(code 13\)'
fi
expect_output "$(file_failure writing 'papirel\.txt' "$read_only")" 1
chmod 644 "$NOTE"
keys F3
{ printf 'xy'; tail -c +2 "$E2E_DIR.old-note"; } >"$E2E_DIR.new-note-y"
mv "$E2E_DIR.new-note-y" "$E2E_DIR.old-note"
wait_for 50 cmp -s "$E2E_DIR.old-note" "$NOTE" || fail "read-only note: F3 did not retry once allowed"

echo "-- the end on a full file system: every message, the old files whole, the text elsewhere"
type_text "z"
dd if=/dev/zero of="$E2E_DIR/filler" bs=4k 2>/dev/null || true
keys alt+q
dismiss_boxes papirel 15
wait_exit 15
expect_note "$E2E_DIR.old-note" "full disk at the end"
cmp -s "$E2E_DIR.old-ini" "$INI" || fail "full disk at the end: the settings file changed"
expect_output "$(file_failure writing 'papirel\.ini' "$NO_SPACE")" 13
expect_output "$(file_failure writing 'papirel\.txt' "$NO_SPACE")" 2
# Once per refusal: the end's, or a background copy's that met the full disk before it.
expect_output "$(file_failure writing '\.papirel\.txt\.recovery' "$NO_SPACE")" 1 2
kept=("$XDG_STATE_HOME"/papirel/papirel.txt.*)
{ printf 'xyz'; tail -c +3 "$E2E_DIR.old-note"; } | cmp -s - "${kept[0]}" ||
    fail "full disk at the end: the text was not kept in the state folder"
rm -f "$E2E_DIR/filler" "${kept[@]}"

echo "-- a write cut short by a file-size limit"
ulimit -S -f 100
# The home folder is the last that may take the text at the end: the test's own here.
HOME=$XDG_STATE_HOME start_papirel Papirel
ulimit -S -f unlimited
type_text "w"
keys F3
dismiss_boxes papirel 1
expect_note "$E2E_DIR.old-note" "file-size limit"
kill -0 "$APP_PID" 2>/dev/null || fail "the program died of the file-size limit"
too_large='File too large \(code 27\)'
expect_output "$(file_failure writing 'papirel\.txt' "$too_large")" 1
# Nothing can take the text: the window stays for it once, and the second Quit ends.
keys alt+q
dismiss_boxes papirel 2
sleep 1
kill -0 "$APP_PID" 2>/dev/null || fail "file-size limit at the end: the text was lost"
keys alt+q
dismiss_boxes papirel 1
wait_exit 15
expect_note "$E2E_DIR.old-note" "file-size limit at the end"
expect_output "$(file_failure writing 'papirel\.txt' "$too_large")" 3
# The same refusal of the copy, logged once in this run.
expect_output "$(file_failure writing '\.papirel\.txt\.recovery' "$too_large")" 1
expect_output "$(file_failure writing 'papirel\.txt\.[-_0-9]*' "$too_large")" 4
echo "disk faults: ok"
