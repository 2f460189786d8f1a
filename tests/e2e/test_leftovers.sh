#!/usr/bin/env bash
# The temporary file of a save killed half-way is removed at the next start; a temporary file
# too young to tell from a save going on, one of another user's and other names stay.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
id nobody >/dev/null 2>&1 || fail "no user 'nobody' to own a file"
start_display
printf 'ancienne note' >"$NOTE"
for name in .papirel-a1B2c3 .papirel-young1 .papirel-autre1 papirel-abcdef; do
    printf 'moitié' >"$E2E_DIR/$name"
done
touch -d '1 hour ago' "$E2E_DIR/.papirel-a1B2c3" "$E2E_DIR/.papirel-autre1" "$E2E_DIR/papirel-abcdef"
chown nobody "$E2E_DIR/.papirel-autre1"
start_papirel Papirel
[ ! -e "$E2E_DIR/.papirel-a1B2c3" ] || fail "the left-over temporary file stayed"
for name in .papirel-young1 .papirel-autre1 papirel-abcdef; do
    [ -e "$E2E_DIR/$name" ] || fail "$name was removed"
done
quit_papirel
[ "$(cat "$NOTE")" = "ancienne note" ] || fail "the note changed"
echo "left-overs: ok"
