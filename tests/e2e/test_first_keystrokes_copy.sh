#!/usr/bin/env bash
# The recovery copy from the first keystroke: an installed copy's first run, killed before any
# save, makes the note's folder (open to the user alone) for its copy and brings the text back
# at the next start; a note folder removed while the program runs is made again. A copy that
# cannot be written says why in the log, even when the program is killed before its end. Run
# as 'nobody' with a program folder of root's.
source "$(dirname "$0")/lib.sh"
id nobody >/dev/null 2>&1 || fail "no user 'nobody' to run as"
start_display
chmod 755 "$E2E_DIR"
home="$E2E_DIR.state/home"
mkdir -p "$home"
chown nobody "$home"
data="$home/.local/share/papirel"

# runuser, which started the program, reports its end in one word.
allow_output 'Killed'
kill_papirel() {
    kill -9 "$(xdotool getwindowpid "$WID")"
    wait_exit 5
}

echo "-- an installed copy's first run, killed"
run_as=nobody run_home=$home start_papirel Papirel
type_text "premier jet"
wait_for 50 test -e "$data/.papirel.txt.recovery" || fail "no recovery copy in the note's folder"
[ "$(stat -c '%a %U' "$data")" = "700 nobody" ] ||
    fail "the note's folder is not the user's alone: $(stat -c '%a %U' "$data")"
kill_papirel

echo "-- the next start, its folder removed while it runs"
run_as=nobody run_home=$home start_papirel Papirel
rm -rf "$data"
keys ctrl+End
type_text " encore"
wait_for 50 test -e "$data/.papirel.txt.recovery" || fail "no recovery copy once the folder went"
quit_papirel
[ "$(cat "$data/papirel.txt")" = "premier jet encore" ] ||
    fail "the note holds $(cat "$data/papirel.txt" 2>&1)"

echo "-- a copy refused, the program killed"
printf 'ancienne note' >"$NOTE"
chmod 644 "$NOTE"
run_as=nobody run_home=$home start_papirel Papirel
type_text "x"
sleep 2
type_text "y"
sleep 2
kill_papirel
expect_output "$(file_failure writing '\.papirel\.txt\.recovery' "$PERMISSION_DENIED")" 1
echo "first keystrokes copy: ok"
