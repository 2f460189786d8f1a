#!/usr/bin/env bash
# A note file past the ceiling (256 MiB; here a sparse file of 300 MiB) is refused at once with
# the read-error message, and the text typed over the empty box never replaces it: Quit says the
# note could not be written, the file stays whole, and the text waits in the recovery copy.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
start_display
truncate -s 300M "$NOTE"
start_papirel_past_boxes 1
type_text "petit"
keys alt+q
dismiss_boxes papirel 1
wait_exit 15
[ "$(stat -c %s "$NOTE")" = $((300 * 1024 * 1024)) ] || fail "the large note was replaced"
cmp -s -n 4096 /dev/zero "$NOTE" || fail "the large note's bytes changed"
tr -d '\0' <"$RECOVERY" | grep -q '^petit' || fail "the text is not in the recovery copy"
too_large='larger than the 256 MiB a note may hold'
expect_output "$(file_failure reading 'papirel\.txt' "$too_large")" 1
expect_output "$(file_failure writing 'papirel\.txt' "$too_large")" 1
echo "note ceiling: ok"
