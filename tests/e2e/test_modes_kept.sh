#!/usr/bin/env bash
# A save keeps the note's mode and access list: a note open to its owner and to one named user
# is not opened to its whole group. The recovery copy is open to the user alone, whatever the
# umask, so never more open than the note, and also before there is any note.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
command -v setfacl >/dev/null || fail "setfacl is missing (Debian package acl)"
start_display
umask 022

echo "-- no note yet"
start_papirel Papirel
type_text "premier"
wait_for 50 test -e "$RECOVERY" || fail "no recovery copy"
[ "$(stat -c %a "$RECOVERY")" = 600 ] || fail "the copy is open to others: $(stat -c %a "$RECOVERY")"
quit_papirel

echo "-- a note of mode 0600 with an access list"
chmod 600 "$NOTE"
setfacl -m u:nobody:rw "$NOTE" || fail "this file system keeps no access lists"
list_before=$(getfacl -cp "$NOTE")
mode_before=$(stat -c %a "$NOTE")
start_papirel Papirel
keys ctrl+End
type_text " et plus"
wait_for 50 test -e "$RECOVERY" || fail "no recovery copy"
[ "$(stat -c %a "$RECOVERY")" = 600 ] || fail "the copy is open to others: $(stat -c %a "$RECOVERY")"
keys F3
wait_for 50 sh -c "[ \"\$(cat '$NOTE')\" = 'premier et plus' ]" || fail "F3 did not save"
[ "$(getfacl -cp "$NOTE")" = "$list_before" ] ||
    fail "the access list changed: $(getfacl -cp "$NOTE")"
[ "$(stat -c %a "$NOTE")" = "$mode_before" ] || fail "the mode changed: $(stat -c %a "$NOTE")"
quit_papirel
echo "modes kept: ok"
