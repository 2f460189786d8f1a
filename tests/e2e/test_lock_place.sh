#!/usr/bin/env bash
# Without a session runtime folder, a /tmp/papirel-<uid> that someone else made open to all
# cannot hold the lock: the program says so in its log and keeps the lock in the user's cache
# folder, where a second start still finds the first and ends; the lock's files go when the
# program ends. Run as 'daemon' against a folder of root's, as no other test uses that user.
source "$(dirname "$0")/lib.sh"
id daemon >/dev/null 2>&1 || fail "no user 'daemon' to run as"
uid=$(id -u daemon)
planted="/tmp/papirel-$uid"
qt_runtime="/tmp/runtime-daemon"
for made in "$planted" "$qt_runtime"; do
    [ -e "$made" ] && { echo "SKIP: $made is there already"; exit 77; }
done
trap 'rm -rf "$planted" "$qt_runtime"; cleanup || exit 1' EXIT
mkdir -m 777 "$planted"
# Without a runtime folder Qt makes one of its own and says so.
allow_output "warning: QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '$qt_runtime'"
start_display
chmod 777 "$E2E_DIR"
home="$E2E_DIR.state/home"
mkdir -p "$home"
chown daemon "$home"
cache="$home/.cache/papirel"

run_as=daemon run_home=$home run_env="-u XDG_RUNTIME_DIR" start_papirel Papirel
FIRST_PID=$(xdotool getwindowpid "$WID")
[ "$(find "$cache" -name 'papirel-*.lock' | wc -l)" = 1 ] || fail "no lock in the cache folder"
[ "$(stat -c '%a %U' "$cache")" = "700 daemon" ] || fail "the cache folder is not daemon's alone"
type_text "note"

# The second start as the same user, from the same folder.
runuser -u daemon -- env DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb HOME="$home" \
    QT_MESSAGE_PATTERN="$QT_MESSAGE_PATTERN" env -u XDG_RUNTIME_DIR -u XDG_STATE_HOME \
    "$PROGRAM_FILE" >>"$APP_LOG" 2>&1 &
SECOND=$!
for ((i = 0; i < 100; i++)); do
    kill -0 "$SECOND" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$SECOND" 2>/dev/null && fail "the second copy did not end: the lock was not shared"
[ "$(visible_windows_named Papirel | wc -l)" = 1 ] || fail "two windows are open"
kill -0 "$FIRST_PID" || fail "the first copy ended"

quit_papirel
[ -z "$(ls -A "$cache")" ] || fail "the lock's files stayed: $(ls -A "$cache")"
[ "$(stat -c %a "$planted")" = 777 ] || fail "the planted folder was changed"
expect_output "$(file_failure 'creating the folder' "papirel-$uid" \
    "not this user's alone: the lock is kept elsewhere")" 2
echo "lock place: ok"
