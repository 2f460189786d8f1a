#!/usr/bin/env bash
# A termination request ends the program after its shutdown sequence however early it comes:
# during start-up, while the note's read-error message is open, the main window never shows;
# while a modal window is open (about box, find dialog, help message, font chooser) the
# changed note is saved and the main window is not shown again on the way out.
source "$(dirname "$0")/lib.sh"
start_display

# Waits for a visible window of process $1 other than $2 and prints it.
wait_other_window() {
    local window=""
    for ((i = 0; i < 80; i++)); do
        window=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | grep -vx "${2:-none}" |
            head -n 1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    echo "$window"
}

# --- During start-up: the read-error box is open, the main window not shown yet.
id nobody >/dev/null 2>&1 || fail "no user 'nobody' to run as"
chmod 777 "$E2E_DIR"
printf 'illisible' >"$NOTE"
chmod 000 "$NOTE"
run_as=nobody launch_papirel
RUNNER=$APP_PID
box=$(wait_window_named papirel 150)
pid=$(xdotool getwindowpid "$box")
[ -n "$pid" ] || fail "the message box names no process"
kill -TERM "$pid"
shown=""
for ((i = 0; i < 150; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    [ -n "$(visible_windows_named Papirel)" ] && shown=yes
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "a request during start-up did not end the program"
wait "$RUNNER" 2>/dev/null || true
APP_PID=""
[ -z "$shown" ] || fail "the main window was shown after the request"
expect_output "$(file_failure reading 'papirel\.txt' 'Permission denied \(code 13\)')" 1
[ "$(ini_value TJV)" = "-1" ] || fail "the settings were not saved: $(cat "$INI" 2>&1)"
chmod 644 "$NOTE"
[ "$(cat "$NOTE")" = "illisible" ] || fail "the unread note was changed"
rm -f "$NOTE" "$INI"

# --- While a modal window is open.
modal_case() {
    local signal=$1 text=$2
    shift 2
    start_papirel Papirel
    type_text "$text"
    keys "$@"
    [ -n "$(wait_other_window "$APP_PID" "$WID")" ] || fail "$*: no modal window opened"
    sleep 0.5
    xev -id "$WID" -event structure >"$E2E_DIR.xev" 2>&1 &
    local watcher=$!
    sleep 0.3
    kill "-$signal" "$APP_PID"
    wait_exit 15
    kill "$watcher" 2>/dev/null || true
    wait "$watcher" 2>/dev/null || true
    grep -q MapNotify "$E2E_DIR.xev" && fail "$*: the main window was shown again on the way out"
    rm -f "$E2E_DIR.xev"
    printf '%s' "$text" | cmp -s - "$NOTE" || fail "$*: the note was not saved on SIG$signal"
    rm -f "$NOTE"
}

modal_case TERM "a propos" Tab space
modal_case HUP "chercher" shift+F3
modal_case INT "aide" F1
modal_case TERM "police" F11
echo "termination requests: ok"
