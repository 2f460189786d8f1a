#!/usr/bin/env bash
# A folder that cannot be written: thirteen settings messages and the note message at the
# end, each with its reason in the log, the old files untouched, the text kept in the user's
# own folders (and a message saying where), and the program still ends.
source "$(dirname "$0")/lib.sh"
start_display
printf '[fiche]\r\nTJV=0\r\n' >"$INI"
printf 'ancienne note' >"$NOTE"
chmod 644 "$INI" "$NOTE"
chmod 755 "$E2E_DIR"
id nobody >/dev/null 2>&1 || fail "no user 'nobody' to run as"
home="$E2E_DIR.state/home"
mkdir -p "$home"
chown nobody "$home"
run_as=nobody run_home=$home start_papirel Papirel
keys ctrl+End
type_text " et plus"
keys alt+q
dismiss_boxes papirel 15
wait_exit 15
[ "$(cat "$NOTE")" = "ancienne note" ] || fail "the old note was changed"
[ "$(cat "$INI")" = "$(printf '[fiche]\r\nTJV=0\r\n')" ] || fail "the old settings were changed"
compgen -G "$E2E_DIR/.papirel*" >/dev/null && fail "a temporary file was left behind"
denied=$PERMISSION_DENIED
expect_output "$(file_failure writing 'papirel\.ini' "$denied")" 13
expect_output "$(file_failure writing 'papirel\.txt' "$denied")" 1
expect_output "$(file_failure writing '\.papirel\.txt\.recovery' "$denied")" 1
# The Windows program's own folders live in the Wine prefix's profile, not in $home.
if [ -z "${PAPIREL_WINE_STATE:-}" ]; then
    kept=("$home"/.local/state/papirel/papirel.txt.*)
    if [ "${#kept[@]}" != 1 ] || [ ! -f "${kept[0]}" ]; then
        fail "no text kept in the state folder: ${kept[*]}"
    fi
    [[ ${kept[0]} =~ /papirel\.txt\.[0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{2}-[0-9]{2}-[0-9]{2}$ ]] ||
        fail "the kept text has no dated name: ${kept[0]}"
    [ "$(cat "${kept[0]}")" = "ancienne note et plus" ] || fail "the kept text is not the typed one"
    [ "$(stat -c '%a %U' "$home/.local/state/papirel")" = "700 nobody" ] ||
        fail "the state folder is not the user's alone: $(stat -c '%a %U' "$home/.local/state/papirel")"
fi
echo "unwritable folder: ok"
