#!/usr/bin/env bash
# What is typed comes back after a restart; an untouched run writes neither the note nor
# different settings.
source "$(dirname "$0")/lib.sh"
start_display
start_papirel Papirel
type_text "Bonjour"
keys Return
type_text "le monde"
quit_papirel
printf 'Bonjour\r\nle monde' | cmp -s - "$NOTE" || fail "note holds $(od -c "$NOTE" | head -3)"
settings_after_first=$(cat "$INI")

start_papirel Papirel
keys ctrl+End
type_text "!"
quit_papirel
printf 'Bonjour\r\nle monde!' | cmp -s - "$NOTE" || fail "after restart the note holds $(od -c "$NOTE" | head -3)"
[ "$(cat "$INI")" = "$settings_after_first" ] || fail "settings changed without any change to the window"

touch -d '2001-01-01 00:00:00' "$NOTE"
before=$(stat -c %Y "$NOTE")
start_papirel Papirel
quit_papirel
[ "$(stat -c %Y "$NOTE")" = "$before" ] || fail "an untouched note was written again"
[ "$(cat "$INI")" = "$settings_after_first" ] || fail "geometry did not round-trip"
echo "typing and restart: ok"
