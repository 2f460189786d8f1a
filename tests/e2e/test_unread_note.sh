#!/usr/bin/env bash
# A note the program could not read (a write-only file) is never replaced by what is typed
# over the empty box: Quit says the note could not be written, the file keeps its bytes, and the
# text waits in the recovery copy. Run as 'nobody', owner of the file and of its folder.
source "$(dirname "$0")/lib.sh"
id nobody >/dev/null 2>&1 || fail "no user 'nobody' to run as"
start_display
printf 'jamais lue' >"$NOTE"
chown nobody "$NOTE" "$E2E_DIR"
chmod 200 "$NOTE"
run_as=nobody start_papirel_past_boxes 1
type_text "par-dessus"
keys alt+q
dismiss_boxes papirel 1
wait_exit 15
[ "$(cat "$NOTE")" = "jamais lue" ] || fail "the unread note was replaced: $(cat "$NOTE")"
compgen -G "$E2E_DIR/papirel.txt.2*" >/dev/null && fail "an unreadable note was kept aside"
tr -d '\0' <"$RECOVERY" | grep -q '^par-dessus' || fail "the text is not in the recovery copy"
expect_output "$(file_failure reading 'papirel\.txt' "$PERMISSION_DENIED")" 2
echo "unread note: ok"
