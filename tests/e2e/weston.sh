#!/usr/bin/env bash
# Shared steps of the tests on a Wayland desktop: Debian's Weston with XWayland, after lib.sh.
# start_weston headless: Weston's headless backend, which has no keyboard: for runs that need
#   no key (the program is ended by SIGTERM, which runs the Quit button's shutdown).
# start_weston x11: Weston drawing into the test's Xvfb (start_display first), which gives it
#   the keyboard of that X server: keys_to_weston sends keys to the client Weston has focused.
# Both leave WAYLAND_DISPLAY set to Weston's socket and XWAYLAND_DISPLAY to its X display; DISPLAY
# stays the test's own X server until the test sets it.
WESTON_PID=""
OUTER_DISPLAY=""

stop_weston() {
    if [ -n "$WESTON_PID" ]; then
        kill "$WESTON_PID" 2>/dev/null || true
        wait "$WESTON_PID" 2>/dev/null || true
        WESTON_PID=""
    fi
}
# The program goes before the compositor, so that it does not see the compositor's loss;
# cleanup comes first in the trap, where it reads the test's exit status.
weston_cleanup_failed=""
trap 'cleanup || weston_cleanup_failed=yes; stop_weston; [ -z "$weston_cleanup_failed" ] || exit 1' EXIT

start_weston() {
    local backend=$1 log options=()
    [ -d "$E2E_DIR.runtime" ] || mkdir -m 700 "$E2E_DIR.runtime"
    export XDG_RUNTIME_DIR="$E2E_DIR.runtime"
    log="$XDG_RUNTIME_DIR/weston.log"
    case "$backend" in
        headless) options=(--backend=headless-backend.so) ;;
        x11)
            OUTER_DISPLAY=$DISPLAY
            options=(--backend=x11-backend.so --use-pixman --output-count=1)
            ;;
        *) fail "no Weston backend $backend" ;;
    esac
    WAYLAND_DISPLAY="papirel-$$"
    export WAYLAND_DISPLAY
    # Weston's own clients (its panel, its on-screen keyboard) speak to it, not to the program.
    weston "${options[@]}" --socket="$WAYLAND_DISPLAY" --xwayland --width=1024 --height=768 \
        --idle-time=0 --log="$log" >/dev/null 2>&1 &
    WESTON_PID=$!
    wait_for 150 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "Weston did not start"
    wait_for 100 grep -q 'xserver listening on display' "$log" || fail "Weston has no XWayland"
    # shellcheck disable=SC2034 # for the tests that source this file
    XWAYLAND_DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$log" | head -n 1)
    if [ "$backend" = x11 ]; then
        # The keys of the test's X server go to Weston's window.
        local window
        window=$(wait_window_matching --classname '^weston')
        xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    fi
    # Lines a Wayland desktop session has: the program is to choose for itself.
    export XDG_SESSION_TYPE=wayland
    unset QT_QPA_PLATFORM
}

# Ends Weston abruptly, as a crash of the compositor would.
kill_weston() {
    kill -9 "$WESTON_PID" 2>/dev/null || true
    wait "$WESTON_PID" 2>/dev/null || true
    WESTON_PID=""
}

# Waits up to fifteen seconds for the note's yellow to show on Weston's screen: a window of the
# program on native Wayland, which no X tool can see.
wait_note_on_weston() {
    local i
    for ((i = 0; i < 75; i++)); do
        if DISPLAY=$OUTER_DISPLAY import -window root -depth 8 png:- 2>/dev/null |
            convert png:- -format %c histogram:info:- 2>/dev/null | grep -qi '#FFFF00'; then
            return 0
        fi
        sleep 0.2
    done
    fail "no window of the program showed on Weston"
}

# Sends keys (xdotool key's words) through Weston's keyboard to the client it has focused.
keys_to_weston() {
    DISPLAY=$OUTER_DISPLAY xdotool key --delay 60 "$@"
    sleep 0.3
}

type_to_weston() {
    DISPLAY=$OUTER_DISPLAY xdotool type --delay 40 "$1"
    sleep 0.3
}
