#!/usr/bin/env bash
# Ctrl+F4 pastes through the keystroke sent to the note, Ctrl+Shift+F4 empties the clipboard so
# that a later Ctrl+F4 pastes nothing.
source "$(dirname "$0")/lib.sh" "$@"
start_display
printf 'mot' >"$NOTE"
start_papirel Papirel
# The note's own Ctrl+A and Ctrl+C put its text on the system's clipboard.
keys ctrl+a ctrl+c End
keys ctrl+F4
keys F3
wait_for 50 sh -c "printf 'motmot' | cmp -s - '$NOTE'" ||
    fail "Ctrl+F4 pasted nothing: the note holds $(od -c "$NOTE" | head -3)"
keys ctrl+shift+F4 ctrl+F4
type_text "!"
keys F3
wait_for 50 sh -c "printf 'motmot!' | cmp -s - '$NOTE'" ||
    fail "after Ctrl+Shift+F4, Ctrl+F4 still pasted: the note holds $(od -c "$NOTE" | head -3)"
quit_papirel
echo "paste keys under Wine: ok"
