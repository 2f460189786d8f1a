#!/usr/bin/env bash
# Another program changes the note file while Papirel runs (an editor that replaces it, a
# program that writes into it): the next save writes ours and keeps theirs beside it under a
# dated name, with one message; a save that follows our own finds nothing to keep.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
start_display
printf 'ancienne note' >"$NOTE"

theirs() {  # prints the versions kept beside the note, one a line
    compgen -G "$E2E_DIR/papirel.txt.2*" || true
}

start_papirel Papirel
keys ctrl+End
type_text " et plus"

echo "-- replaced by another editor, then F3"
printf 'version remplacée' >"$NOTE.other"
mv "$NOTE.other" "$NOTE"
keys F3
dismiss_boxes papirel 1
wait_for 30 sh -c "printf 'ancienne note et plus' | cmp -s - '$NOTE'" ||
    fail "F3 did not write our text: $(cat "$NOTE")"
kept=$(theirs)
[ "$(printf '%s\n' "$kept" | grep -c .)" = 1 ] || fail "not one version kept: $kept"
[[ $kept =~ /papirel\.txt\.[0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{2}-[0-9]{2}-[0-9]{2}$ ]] ||
    fail "their version has no dated name: $kept"
[ "$(cat "$kept")" = "version remplacée" ] || fail "their version was not kept: $(cat "$kept")"
rm -f "$kept"

echo "-- our own save again: nothing to keep"
type_text "!"
keys F3
wait_for 30 sh -c "printf 'ancienne note et plus!' | cmp -s - '$NOTE'" || fail "F3 did not write"
sleep 1
[ -z "$(theirs)" ] || fail "our own save was kept as another program's"
[ "$(visible_windows_named papirel)" = "" ] || fail "a message came for our own save"

echo "-- written in place, same size, then Quit"
type_text "?"
printf 'ANCIENNE NOTE ET PLUS!' >"$NOTE"
keys alt+q
dismiss_boxes papirel 1
wait_exit 15
[ "$(cat "$NOTE")" = "ancienne note et plus!?" ] || fail "Quit did not write our text: $(cat "$NOTE")"
kept=$(theirs)
[ "$(cat "$kept")" = "ANCIENNE NOTE ET PLUS!" ] || fail "their version was not kept: $kept"
echo "other program change: ok"
