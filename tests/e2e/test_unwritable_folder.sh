#!/usr/bin/env bash
# A folder that cannot be written: thirteen settings messages and the note message at the
# end, each with its reason in the log, the old files untouched, and the program still ends.
source "$(dirname "$0")/lib.sh"
start_display
printf '[fiche]\r\nTJV=0\r\n' >"$INI"
printf 'ancienne note' >"$NOTE"
chmod 644 "$INI" "$NOTE"
chmod 755 "$E2E_DIR"
id nobody >/dev/null 2>&1 || fail "no user 'nobody' to run as"
run_as=nobody start_papirel Papirel
keys ctrl+End
type_text " et plus"
keys alt+q
dismiss_boxes papirel 14
wait_exit 15
[ "$(cat "$NOTE")" = "ancienne note" ] || fail "the old note was changed"
[ "$(cat "$INI")" = "$(printf '[fiche]\r\nTJV=0\r\n')" ] || fail "the old settings were changed"
compgen -G "$E2E_DIR/.papirel*" >/dev/null && fail "a temporary file was left behind"
denied=$PERMISSION_DENIED
expect_output "$(file_failure writing 'papirel\.ini' "$denied")" 13
expect_output "$(file_failure writing 'papirel\.txt' "$denied")" 1
echo "unwritable folder: ok"
