#!/usr/bin/env bash
# When nothing at all can be written at the end (the note's folder, the user's state folder and
# home folder all refuse), Quit leaves the window open with the text, a second Quit ends the
# program, and a termination request ends it at once; the log says why each write failed. Run
# as 'nobody' against a folder, a note and a home folder of root's.
source "$(dirname "$0")/lib.sh"
id nobody >/dev/null 2>&1 || fail "no user 'nobody' to run as"
start_display
printf '[fiche]\r\nTJV=0\r\n' >"$INI"
printf 'ancienne note' >"$NOTE"
chmod 644 "$INI" "$NOTE"
chmod 755 "$E2E_DIR"
denied=$PERMISSION_DENIED

# The home folder of root's, which the user may not write; what the user's own state folder
# takes is test_unwritable_folder's.
home="$E2E_DIR.state/home"
mkdir -p "$home"
chmod 755 "$home"

echo "-- nothing can be written: the window stays once"
run_as=nobody run_home=$home start_papirel Papirel
keys ctrl+End
type_text " encore"
keys alt+q
dismiss_boxes papirel 15
sleep 1
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended with the text written nowhere"
[ -n "$(visible_windows_named Papirel)" ] || fail "the window went with the text written nowhere"
type_text "!"
keys alt+q
dismiss_boxes papirel 14
wait_exit 15
[ "$(cat "$NOTE")" = "ancienne note" ] || fail "the old note was changed"
[ ! -e "$home/.local" ] || fail "something was written in a home folder not the user's"

echo "-- nothing can be written: a termination request still ends"
run_as=nobody run_home=$home start_papirel Papirel
keys ctrl+End
type_text " fin"
kill -TERM "$(xdotool getwindowpid "$WID")"
dismiss_boxes papirel 14
wait_exit 15
[ "$(cat "$NOTE")" = "ancienne note" ] || fail "the old note was changed"

# Three ends: two Quits, then the termination request.
expect_output "$(file_failure writing 'papirel\.ini' "$denied")" 39
expect_output "$(file_failure writing 'papirel\.txt' "$denied")" 3
# The same refusal of the copy is logged once per run.
expect_output "$(file_failure writing '\.papirel\.txt\.recovery' "$denied")" 2
# At each end the state folder, then the home folder.
expect_output "$(file_failure 'creating the folder' 'papirel/' "$denied")" 3
expect_output "$(file_failure writing 'papirel\.txt\.[-_0-9]*' "$denied")" 3
echo "text always somewhere: ok"
