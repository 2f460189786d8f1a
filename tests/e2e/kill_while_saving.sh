#!/usr/bin/env bash
# Kills the real program with SIGKILL at random moments of the F3 save of a 20 MB note and
# checks after each kill that the note file is the whole old text or the whole new one, byte
# for byte. Usage: kill_while_saving.sh path/to/papirel [trials, default 100]
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
TRIALS=${2:-100}
OLD="$E2E_DIR.old"
NEW="$E2E_DIR.new"
trap 'rm -f "$OLD" "$NEW"; cleanup || exit 1' EXIT
"$(dirname "$0")/make_big_note.sh" "$OLD"
{ cat "$OLD"; printf 'x'; } >"$NEW"
printf '[fiche]\r\nTJV=0\r\n' >"$INI"
start_display

# One run up to the moment of the save: a fresh old note, the change typed at its end.
prepare_trial() {
    cp "$OLD" "$NOTE"
    rm -f "$RECOVERY" "$E2E_DIR"/.papirel-*
    start_papirel Papirel
    keys ctrl+End
    type_text "x"
}

now_ms() { date +%s%3N; }

# The time a whole save takes here, so that the kills fall before, during and after it.
prepare_trial
start=$(now_ms)
xdotool key F3
wait_for 600 cmp -s "$NEW" "$NOTE" || fail "the calibration save did not complete"
save_ms=$(($(now_ms) - start))
kill -9 "$APP_PID"
wait_exit 5
window_ms=$((save_ms * 2 + 50))
echo "a save takes about $save_ms ms here; kills fall within $window_ms ms of F3"

old=0 new=0 leftovers=0
for ((trial = 1; trial <= TRIALS; trial++)); do
    prepare_trial
    delay_ms=$(((RANDOM * 32768 + RANDOM) % window_ms))
    xdotool key F3
    sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
    kill -9 "$APP_PID"
    wait_exit 5
    if cmp -s "$OLD" "$NOTE"; then
        old=$((old + 1))
    elif cmp -s "$NEW" "$NOTE"; then
        new=$((new + 1))
    else
        fail "trial $trial (kill $delay_ms ms after F3): the note is neither the old text nor the new one ($(stat -c %s "$NOTE") bytes)"
    fi
    compgen -G "$E2E_DIR/.papirel-*" >/dev/null && leftovers=$((leftovers + 1))
done
echo "kill while saving: $TRIALS kills, note whole every time: $old old, $new new; a temporary file was left by $leftovers"
