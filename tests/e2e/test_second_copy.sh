#!/usr/bin/env bash
# A second start from the same folder brings the running copy's window back from its
# minimised state and ends without touching the files; a copy in another folder runs beside
# it; a copy killed with SIGKILL never stops the next start.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
# The copies meet in the runtime folder that start_display gives the session.
start_display
printf 'ancienne note' >"$NOTE"
start_papirel Papirel
FIRST_WID=$WID
FIRST_PID=$APP_PID
keys ctrl+End
type_text " et plus"
wait_for 30 test -e "$RECOVERY" || fail "no recovery copy of the typing"
xdotool windowminimize --sync "$FIRST_WID"
wait_for 30 sh -c "xprop -id $FIRST_WID _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN" ||
    fail "the window could not be minimised"
before=$(ls -lA --time-style=full-iso "$E2E_DIR")

launch_copy_in "$E2E_DIR" "$E2E_DIR.second.log"
SECOND_PID=$OTHER_PID
for ((i = 0; i < 100; i++)); do
    kill -0 "$SECOND_PID" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$SECOND_PID" 2>/dev/null && fail "the second copy did not end"
wait "$SECOND_PID" || fail "the second copy ended with a failure ($?): $(cat "$E2E_DIR.second.log")"
[ -s "$E2E_DIR.second.log" ] && fail "the second copy printed: $(cat "$E2E_DIR.second.log")"
rm -f "$E2E_DIR.second.log"
wait_for 50 sh -c "! xprop -id $FIRST_WID _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN" ||
    fail "the first window stayed minimised"
xwininfo -id "$FIRST_WID" | grep -q 'IsViewable' || fail "the first window is not shown"
[ "$(visible_windows_named Papirel | wc -l)" = 1 ] || fail "the second copy opened a window"
[ "$(ls -lA --time-style=full-iso "$E2E_DIR")" = "$before" ] || fail "the second copy touched the files"

# Another folder is another note: both copies run.
OTHER_DIR=$(mktemp -d /tmp/papirel-e2e-other.XXXXXX)
cp "$PROGRAM_FILE" "$OTHER_DIR/"
launch_copy_in "$OTHER_DIR" /dev/null
# shellcheck disable=SC2016 # the inner shell expands it
wait_for 150 sh -c '[ "$(xdotool search --onlyvisible --name "^Papirel\$" | wc -l)" -ge 2 ]' ||
    fail "a copy in another folder did not start"
kill -TERM "$OTHER_PID"
wait "$OTHER_PID" 2>/dev/null || true
rm -rf "$OTHER_DIR"

# The first copy killed: its lock goes with it.
kill -9 "$FIRST_PID"
wait_exit 5
start_papirel Papirel
quit_papirel
printf 'ancienne note et plus' | cmp -s - "$NOTE" || fail "the note was not brought back: $(cat "$NOTE")"
echo "second copy: ok"
