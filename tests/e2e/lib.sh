#!/usr/bin/env bash
# Shared steps of the end-to-end tests: a private X server (Xvfb, 1024x768 at 96 DPI) with
# openbox, a fresh folder holding a copy of the executable, real key presses by xdotool.
set -euo pipefail

PAPIREL_BIN=${1:?usage: $0 path/to/papirel}
E2E_DIR=$(mktemp -d /tmp/papirel-e2e.XXXXXX)
chmod 755 "$E2E_DIR"
cp "$PAPIREL_BIN" "$E2E_DIR/papirel"
# The test's copy of the program.
PROGRAM_FILE="$E2E_DIR/papirel"
# shellcheck disable=SC2034  # the note is for the tests that source this file
NOTE="$E2E_DIR/papirel.txt"
INI="$E2E_DIR/papirel.ini"
XVFB_PID=""
WM_PID=""
APP_PID=""
WID=""
# Everything every run of the program prints, read when the test ends.
APP_LOG="$E2E_DIR.log"
: >"$APP_LOG"
# Each Qt message starts with its kind, so that a warning can be told from other lines.
export QT_MESSAGE_PATTERN='%{type}: %{if-category}%{category}: %{endif}%{message}'

# Where the program puts a text that no other folder takes at the end: the test's own, never the
# home folder of whoever runs the tests. Another user's run takes its own home folder's.
export XDG_STATE_HOME="$E2E_DIR.state"

# Lines the program may print (extended regular expressions, matched against whole lines).
# Every other line of its output fails the test. Keep the list short and say why each stands.
ALLOWED_OUTPUT=(
    # Debug and info messages tell what happened; only warnings and worse point at a fault.
    '^(debug|info): .*'
)

# Lets the program print, in this test, lines matching the extended regular expression $1:
# for a test that provokes a message on purpose.
allow_output() {
    ALLOWED_OUTPUT+=("$1")
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# For a test that provokes a failure on purpose: fails unless the program has printed, in all,
# $2 lines matching the extended regular expression $1 (whole lines), or between $2 and $3 when
# a background write may or may not have met the failure first, and lets it print them.
expect_output() {
    local pattern=$1 wanted=$2 most=${3:-$2} count
    allow_output "$pattern"
    count=$(grep -cE "^($pattern)\$" "$APP_LOG" || true)
    if [ "$count" -lt "$wanted" ] || [ "$count" -gt "$most" ]; then
        fail "the program printed $count lines, not $wanted to $most, matching: $pattern"
    fi
}

# The line the program's log holds when an operation ($1: reading, writing, creating the folder)
# on the file whose name ends the path ($2, a regular expression) failed for the reason $3 (a
# regular expression: the system's words and code).
file_failure() {
    printf 'warning: papirel\\.files: %s "[^"]*/%s" failed: %s' "$1" "$2" "$3"
}

# The system's words and code for a refused permission, for file_failure.
# shellcheck disable=SC2034 # for the tests that source this file
PERMISSION_DENIED='Permission denied \(code 13\)'

# The lines of the program's output that are not on the allow-list.
unexpected_output() {
    local line pattern allowed
    while IFS= read -r line || [ -n "$line" ]; do
        allowed=no
        for pattern in "${ALLOWED_OUTPUT[@]}"; do
            if [[ $line =~ ^($pattern)$ ]]; then
                allowed=yes
                break
            fi
        done
        [ "$allowed" = yes ] || printf '%s\n' "$line"
    done <"$APP_LOG"
}

# Ends what the test started. A test that passed fails still if the program printed anything
# unexpected (cleanup then returns 1); a test that failed shows what the program printed.
cleanup() {
    local status=$? unexpected result=0
    if [ -n "$APP_PID" ]; then kill -9 "$APP_PID" 2>/dev/null || true; fi
    if [ -n "$WM_PID" ]; then kill "$WM_PID" 2>/dev/null || true; fi
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    if [ -f "$APP_LOG" ]; then
        unexpected=$(unexpected_output)
        if [ "$status" -eq 0 ] && [ -n "$unexpected" ]; then
            echo "FAIL: the program printed lines no test expects:" >&2
            printf '%s\n' "$unexpected" >&2
            result=1
        elif [ "$status" -ne 0 ] && [ -s "$APP_LOG" ]; then
            echo "The program printed:" >&2
            cat "$APP_LOG" >&2
        fi
    fi
    rm -rf "$E2E_DIR" "$APP_LOG" "$E2E_DIR.display" "$E2E_DIR.runtime"* "$E2E_DIR.state"
    return "$result"
}
trap 'cleanup || exit 1' EXIT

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

# The X server's screen, WIDTHxHEIGHTxDEPTH; a test of several screens makes it wider and lays
# out its screens on it (add_screen).
XVFB_SCREEN=1024x768x24

start_display() {
    # The server picks a free display itself and says which once it accepts connections, so
    # tests that run one after another or side by side never meet a dying server.
    Xvfb -displayfd 1 -screen 0 "$XVFB_SCREEN" -dpi 96 -nolisten tcp -ac >"$E2E_DIR.display" 2>/dev/null &
    XVFB_PID=$!
    wait_for 150 grep -q '[0-9]' "$E2E_DIR.display" || fail "no X server could be started"
    DISPLAY=":$(tr -dc '0-9' <"$E2E_DIR.display")"
    export DISPLAY
    rm -f "$E2E_DIR.display"
    openbox --sm-disable >/dev/null 2>&1 &
    WM_PID=$!
    wait_for 100 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        fail "openbox did not start"
    export QT_QPA_PLATFORM=xcb
    # A desktop session has a private runtime folder; without one Qt warns on every start.
    [ -d "$E2E_DIR.runtime" ] || mkdir -m 700 "$E2E_DIR.runtime"
    export XDG_RUNTIME_DIR="$E2E_DIR.runtime"
    unset QT_SCALE_FACTOR QT_AUTO_SCREEN_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
}

# Attaches a screen named $1 of 1024x768 px at $2,$3 px of the display (a RandR monitor, which
# the window manager and the toolkit take for a screen); "primary" as $4 makes it the screen
# of the display's output, the first one. The window manager must run: the X server forgets
# its monitors once its last client has gone.
add_screen() {
    local output=none
    [ "${4:-}" = primary ] && output=$(xrandr | awk '/ connected/ {print $1; exit}')
    xrandr --setmonitor "$1" "1024/271x768/203+$2+$3" "$output" >/dev/null ||
        fail "the screen $1 could not be attached"
}

# Unplugs the screen named $1.
remove_screen() {
    xrandr --delmonitor "$1" || fail "the screen $1 could not be removed"
}

# Ends the X server and its window manager abruptly, as a crash of the display would.
end_display() {
    kill -9 "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    kill "$WM_PID" 2>/dev/null || true
    XVFB_PID=""
    WM_PID=""
}

# The hidden recovery copy beside the note, for the tests that look at it.
# shellcheck disable=SC2034
RECOVERY="$E2E_DIR/.papirel.txt.recovery"

# Starts another copy of the program, held in folder $1 (a copy of $PROGRAM_FILE there), in the
# background with its output to $2; its process id lands in OTHER_PID.
launch_copy_in() {
    "$1/$(basename "$PROGRAM_FILE")" >"$2" 2>&1 &
    OTHER_PID=$!
}

# Starts the copy of papirel, or the executable papirel_exe names, its output added to the log;
# its process id lands in APP_PID. As another user: run_as=USER, with HOME=run_home (/tmp when
# unset) and the env(1) words of run_env (such as "-u VAR VAR=value"), which come last and so
# win over the harness's own settings.
launch_papirel() {
    local exe=${papirel_exe:-$E2E_DIR/papirel} runtime="$E2E_DIR.runtime-${run_as:-}"
    if [ -n "${run_as:-}" ]; then
        # The runtime folder must belong to the user who runs the program.
        [ -d "$runtime" ] || mkdir -m 700 "$runtime"
        chown "$run_as" "$runtime"
        # shellcheck disable=SC2086 # run_env holds several words
        runuser -u "$run_as" -- env DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb \
            XDG_RUNTIME_DIR="$runtime" QT_MESSAGE_PATTERN="$QT_MESSAGE_PATTERN" \
            env -u XDG_STATE_HOME ${run_env:-} HOME="${run_home:-/tmp}" "$exe" >>"$APP_LOG" 2>&1 &
    else
        "$exe" >>"$APP_LOG" 2>&1 &
    fi
    APP_PID=$!
}

# Starts the copy of papirel as launch_papirel does and waits for its main window, whose id
# lands in WID.
start_papirel() {
    local title=${1:-Papirel}
    launch_papirel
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

# Starts the copy of papirel as launch_papirel does when it shows $1 message boxes (named
# "papirel") before its main window: presses Enter on each, then waits for the main window as
# start_papirel does. A killed run's window id may come back for a box: no main window is known.
start_papirel_past_boxes() {
    WID=""
    launch_papirel
    dismiss_boxes papirel "$1"
    WID=$(wait_window_named Papirel 150)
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

# "name" (id) of a window, for messages.
describe_window() {
    if [ -z "$1" ]; then
        echo "no window"
    else
        echo "\"$(xdotool getwindowname "$1" 2>/dev/null)\" ($1)"
    fi
}

# Waits up to three seconds for window $1 to hold the keyboard focus; fails naming the window
# that holds it instead.
wait_focus() {
    local expected=$1 held="" i
    for ((i = 0; i < 30; i++)); do
        held=$(xdotool getwindowfocus 2>/dev/null || true)
        [ "$held" = "$expected" ] && return 0
        sleep 0.1
    done
    fail "keys meant for $(describe_window "$expected") but the focus is on" \
        "$(describe_window "$held"), the active window being" \
        "$(describe_window "$(xdotool getactivewindow 2>/dev/null || true)")"
}

# keys and type_text send to the window that holds the focus, once it is the window named by
# keys_to (an id; the main window WID when empty), for one call (keys_to=$BOX keys Return).
keys_to=""

keys() {
    wait_focus "${keys_to:-$WID}"
    xdotool key --delay 60 "$@"
    sleep 0.3
}

type_text() {
    wait_focus "${keys_to:-$WID}"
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

# The lines of the big note's test: 250,000 lines of 80 bytes make 20 MB.
BIG_NOTE_LINES=250000

# How many pixels the outer frame on screen may lie from the place the program gave its window.
FRAME_SLACK=0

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

# Whether the main window's outer frame stands at $1,$2 px, within FRAME_SLACK.
frame_at() {
    local left top
    read -r left top _ _ <<<"$(frame_geometry)"
    (((left - $1) ** 2 <= FRAME_SLACK ** 2 && (top - $2) ** 2 <= FRAME_SLACK ** 2)) ||
        fail "frame at $left,$top px, expected $1,$2"
}

# Waits up to ten seconds for a visible window named $1 other than the main window; its id
# lands in BOX.
wait_box() {
    local title=$1 i
    BOX=""
    for ((i = 0; i < 100; i++)); do
        BOX=$(visible_windows_named "$title" | grep -vx "$WID" | head -n 1 || true)
        [ -n "$BOX" ] && return 0
        sleep 0.1
    done
    return 1
}

# Presses Enter on each message box named $1 in turn, $2 of them, checking that each appears
# and holds the focus.
dismiss_boxes() {
    local title=$1 count=$2 n
    for ((n = 1; n <= count; n++)); do
        wait_box "$title" || fail "message box $n of $count titled \"$title\" did not appear"
        keys_to=$BOX keys Return
        # The next box may come back under the same window id: give this one time to go.
        sleep 0.2
    done
}

# Waits up to $2 tenths of a second (50 unless told) for a visible window named exactly $1 and
# prints its id; fails when none comes.
wait_window_named() {
    local window="" tenths=${2:-50}
    for ((i = 0; i < tenths; i++)); do
        window=$(visible_windows_named "$1" | head -n 1)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || fail "the window \"$1\" did not open"
    echo "$window"
}

# Waits up to fifteen seconds for a visible window that `xdotool search` finds with the
# arguments given (--pid N, --class NAME, ...) and prints its id; fails when none comes.
wait_window_matching() {
    local window=""
    for ((i = 0; i < 150; i++)); do
        window=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || fail "no window matching $* appeared"
    echo "$window"
}

# The same test of the Windows program under Wine (tests/wine/launch.sh); last, so that it
# may change the steps above.
if [ -n "${PAPIREL_WINE_STATE:-}" ]; then
    # shellcheck source=../wine/launch.sh
    source "$(dirname "${BASH_SOURCE[0]}")/../wine/launch.sh"
fi
