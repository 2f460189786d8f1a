#!/usr/bin/env bash
# papirel.exe started a second time from the same folder brings the running copy's window back
# from its minimised state and ends at once without a window and without touching the files;
# the first copy killed, its claim on the folder goes with it.
source "$(dirname "$0")/lib.sh" "$@"
start_display
printf 'ancienne note' >"$NOTE"
start_papirel Papirel
FIRST_WID=$WID
keys ctrl+End
type_text " et plus"
wait_for 30 test -e "$RECOVERY" || fail "no recovery copy of the typing"
xdotool windowminimize --sync "$FIRST_WID"
wait_for 30 sh -c "xprop -id $FIRST_WID _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN" ||
    fail "the window could not be minimised"
before=$(ls -lA --time-style=full-iso "$E2E_DIR")

# shellcheck disable=SC2154 # set by the harness
"$papirel_exe" >"$E2E_DIR.second.log" 2>&1 &
SECOND_PID=$!
for ((i = 0; i < 150; i++)); do
    kill -0 "$SECOND_PID" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$SECOND_PID" 2>/dev/null && fail "the second copy did not end"
wait "$SECOND_PID" || fail "the second copy ended with a failure"
[ -s "$E2E_DIR.second.log" ] && fail "the second copy printed: $(cat "$E2E_DIR.second.log")"
rm -f "$E2E_DIR.second.log"
wait_for 50 sh -c "! xprop -id $FIRST_WID _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN" ||
    fail "the first window stayed minimised"
[ "$(visible_windows_named Papirel | wc -l)" = 1 ] || fail "the second copy opened a window"
[ "$(ls -lA --time-style=full-iso "$E2E_DIR")" = "$before" ] || fail "the second copy touched the files"

kill -9 "$APP_PID"
wait_exit 5
start_papirel Papirel
quit_papirel
printf 'ancienne note et plus' | cmp -s - "$NOTE" || fail "the note was not brought back: $(cat "$NOTE")"
echo "second copy under Wine: ok"
