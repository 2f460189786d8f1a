#!/usr/bin/env bash
# The X server dies under the program: the settings it held and the changed note are still
# written, and the next start on a new server shows the text.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
start_display
printf 'ancienne note' >"$NOTE"
start_papirel Papirel
keys ctrl+End
type_text " et la suite"
keys F4
end_display
wait_exit 15
printf 'ancienne note et la suite' | cmp -s - "$NOTE" || fail "the note was not saved: $(cat "$NOTE")"
[ -f "$INI" ] || fail "no settings were saved"
[ "$(ini_value C_Fond)" = "15" ] || fail "the background colour held was not saved: $(ini_value C_Fond)"
[ "$(ini_value Fiche_Caption)" = "Papirel" ] || fail "the caption was not saved"
[ -e "$RECOVERY" ] && fail "the recovery copy was left behind"

start_display
start_papirel Papirel
quit_papirel
printf 'ancienne note et la suite' | cmp -s - "$NOTE" || fail "the note changed on the next run"
echo "display loss: ok"
