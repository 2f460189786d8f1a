#!/usr/bin/env bash
# Shared steps of the end-to-end tests: a private X server (Xvfb, 1024x768 at 96 DPI) with
# openbox, a fresh folder holding a copy of the executable, real key presses by xdotool.
set -euo pipefail

PAPIREL_BIN=${1:?usage: $0 path/to/papirel}
E2E_DIR=$(mktemp -d /tmp/papirel-e2e.XXXXXX)
chmod 755 "$E2E_DIR"
cp "$PAPIREL_BIN" "$E2E_DIR/papirel"
NOTE="$E2E_DIR/papirel.txt"
INI="$E2E_DIR/papirel.ini"
XVFB_PID=""
WM_PID=""
APP_PID=""
WID=""

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cleanup() {
    [ -n "$APP_PID" ] && kill -9 "$APP_PID" 2>/dev/null || true
    [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null || true
    rm -rf "$E2E_DIR" "$E2E_DIR.log" "$E2E_DIR.display"
}
trap cleanup EXIT

# Waits up to $1 tenths of a second for the command that follows to succeed.
wait_for() {
    local tenths=$1
    shift
    for ((i = 0; i < tenths; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

start_display() {
    # The server picks a free display itself and says which once it accepts connections, so
    # tests that run one after another or side by side never meet a dying server.
    Xvfb -displayfd 1 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -ac >"$E2E_DIR.display" 2>/dev/null &
    XVFB_PID=$!
    wait_for 150 grep -q '[0-9]' "$E2E_DIR.display" || fail "no X server could be started"
    export DISPLAY=":$(tr -dc '0-9' <"$E2E_DIR.display")"
    rm -f "$E2E_DIR.display"
    openbox --sm-disable >/dev/null 2>&1 &
    WM_PID=$!
    wait_for 100 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        fail "openbox did not start"
    export QT_QPA_PLATFORM=xcb
    unset QT_SCALE_FACTOR QT_AUTO_SCREEN_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
}

# Ends the X server and its window manager abruptly, as a crash of the display would.
end_display() {
    kill -9 "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    kill "$WM_PID" 2>/dev/null || true
    XVFB_PID=""
    WM_PID=""
}

# The hidden recovery copy beside the note.
RECOVERY="$E2E_DIR/.papirel.txt.recovery"

# Starts the copy of papirel, or the executable papirel_exe names, and waits for its main
# window, whose id lands in WID. As another user: run_as=USER, with HOME=run_home (/tmp when
# unset) and the env(1) words of run_env (such as "-u VAR VAR=value").
start_papirel() {
    local title=${1:-Papirel} exe=${papirel_exe:-$E2E_DIR/papirel}
    if [ -n "${run_as:-}" ]; then
        # shellcheck disable=SC2086 # run_env holds several words
        runuser -u "$run_as" -- env ${run_env:-} DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb \
            HOME="${run_home:-/tmp}" "$exe" >"$E2E_DIR.log" 2>&1 &
    else
        "$exe" >"$E2E_DIR.log" 2>&1 &
    fi
    APP_PID=$!
    WID=""
    for ((i = 0; i < 150; i++)); do
        WID=$(visible_windows_named "$title" | head -n 1)
        [ -n "$WID" ] && break
        sleep 0.1
    done
    [ -n "$WID" ] || fail "the window \"$title\" did not appear"
    sleep 0.5
    xdotool windowactivate --sync "$WID" >/dev/null 2>&1 || true
    sleep 0.2
}

# Waits for the program to end by itself; fails after $1 seconds.
wait_exit() {
    local seconds=${1:-15}
    for ((i = 0; i < seconds * 10; i++)); do
        if ! kill -0 "$APP_PID" 2>/dev/null; then
            wait "$APP_PID" 2>/dev/null || true
            APP_PID=""
            return 0
        fi
        sleep 0.1
    done
    fail "papirel did not end within $seconds s"
}

keys() {
    xdotool key --delay 60 "$@"
    sleep 0.3
}

type_text() {
    xdotool type --delay 40 "$1"
    sleep 0.3
}

quit_papirel() {
    keys alt+q
    wait_exit 15
}

# The value of a key in the settings file.
ini_value() {
    grep -a "^$1=" "$INI" | head -n 1 | cut -d= -f2- | tr -d '\r'
}

# The keys of the settings file in the order they stand.
ini_keys() {
    grep -a '=' "$INI" | cut -d= -f1 | tr '\n' ' ' | sed 's/ $//'
}

# The colour of one pixel of the main window's client area as #RRGGBB, read off the screen.
pixel_color() {
    local info x y
    info=$(xwininfo -id "$WID")
    x=$(echo "$info" | awk '/Absolute upper-left X/ {print $4}')
    y=$(echo "$info" | awk '/Absolute upper-left Y/ {print $4}')
    import -window root -crop "1x1+$((x + $1))+$((y + $2))" -depth 8 txt:- 2>/dev/null |
        grep -o '#[0-9A-Fa-f]\{6\}' | head -n 1
}

net_wm_state() {
    xprop -id "$WID" _NET_WM_STATE 2>/dev/null || true
}

# Windows whose name is exactly $1 (xdotool matches without regard to case), visible now.
visible_windows_named() {
    local window
    for window in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$1" ] && echo "$window"
    done
    return 0
}

# The outer frame of the main window in pixels, decorations included: "left top width height".
frame_geometry() {
    local info extents left right top bottom x y w h
    info=$(xwininfo -id "$WID")
    x=$(echo "$info" | awk '/Absolute upper-left X/ {print $4}')
    y=$(echo "$info" | awk '/Absolute upper-left Y/ {print $4}')
    w=$(echo "$info" | awk '/Width:/ {print $2}')
    h=$(echo "$info" | awk '/Height:/ {print $2}')
    extents=$(xprop -id "$WID" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r left right top bottom <<<"${extents:-0 0 0 0}"
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# Presses Enter on each message box named $1 in turn, $2 of them, checking that each appears.
dismiss_boxes() {
    local title=$1 count=$2 box
    for ((n = 1; n <= count; n++)); do
        box=""
        for ((i = 0; i < 100; i++)); do
            box=$(visible_windows_named "$title" | head -n 1)
            [ -n "$box" ] && break
            sleep 0.1
        done
        [ -n "$box" ] || fail "message box $n of $count titled \"$title\" did not appear"
        xdotool windowactivate "$box" >/dev/null 2>&1 || true
        sleep 0.2
        xdotool key Return
        # The next box may come back under the same window id: give this one time to go.
        sleep 0.5
    done
}
