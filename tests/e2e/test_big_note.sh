#!/usr/bin/env bash
# A 20 MB note of 250,000 lines loads, takes typing at its end and saves back byte-identical
# but for what was typed.
source "$(dirname "$0")/lib.sh"
start_display
"$(dirname "$0")/make_big_note.sh" "$NOTE"
cp "$NOTE" "$E2E_DIR.original"
printf '[fiche]\r\nTJV=0\r\n' >"$INI"
start_papirel Papirel
keys ctrl+End
type_text "fin"
quit_papirel
printf 'fin' | cat "$E2E_DIR.original" - | cmp -s - "$NOTE" || fail "the big note did not come back byte for byte"
rm -f "$E2E_DIR.original"
echo "big note: ok"
