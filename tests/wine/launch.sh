#!/usr/bin/env bash
# Sourced by tests/e2e/lib.sh when PAPIREL_WINE_STATE names the state file of the Wine prefix
# that tests/wine/prefix.sh made for this test run: the test's papirel is then papirel.exe,
# started by Wine in that prefix, so that the same end-to-end test runs against both programs.

[ -s "$PAPIREL_WINE_STATE" ] || fail "no Wine prefix: run tests/wine/prefix.sh make first"
WINE_ROOT=$(cat "$PAPIREL_WINE_STATE")
# The program keeps its name with its extension, as on Windows.
mv "$E2E_DIR/papirel" "$E2E_DIR/papirel.exe"
# shellcheck disable=SC2034 # for the tests that source the harness
PROGRAM_FILE="$E2E_DIR/papirel.exe"
# The superuser writes any folder whatever its permission bits, which Wine maps the Windows
# rights onto: the program runs as the unprivileged user that owns the prefix (a test's own
# run_as is that user already), and the test's folder is open to it until a test closes it.
WINE_USER=""
if [ "$(id -u)" -eq 0 ]; then
    WINE_USER=$(stat -c %u "$WINE_ROOT")
    chmod 777 "$E2E_DIR"
fi
# shellcheck disable=SC2034 # the harness starts this in place of the Linux program
papirel_exe="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/start-papirel.sh"
export WINE_ROOT WINE_USER E2E_DIR

# Another copy in folder $1 runs under Wine as the test's one does, the folder open to it.
launch_copy_in() {
    [ -n "$WINE_USER" ] && chmod 777 "$1"
    E2E_DIR=$1 "$papirel_exe" >"$2" 2>&1 &
    # shellcheck disable=SC2034 # for the tests that source the harness
    OTHER_PID=$!
}

# The Windows program's log lines have no kind before them, and Windows' own folder separator
# and reasons.
file_failure() {
    printf 'papirel\\.files: %s "[^"]*\\\\%s" failed: %s' "$1" "$2" "$3"
}
# shellcheck disable=SC2034 # for the tests that source the harness
PERMISSION_DENIED='Access denied\. \(code 5\)'

# Wine hands the window manager the window's client area alone and the manager frames it
# with its own border and title bar (openbox: 1, 1, 20 and 5 px), not with Windows' wider
# border and caption: the frame on screen lies a few pixels inside the window's Windows
# rectangle (3 px at its left and top edges at 96 DPI), where on Windows the two are one.
# shellcheck disable=SC2034 # for the tests that source the harness
FRAME_SLACK=3

# Wine's own EDIT control lays out every line anew when its text is set whole, shaping each
# line with the box's font: a bare word-wrapping EDIT control under Wine 8.0, with nothing of
# this program's, took 28 s (40 s on a busier machine) to take a 20 MB note in Arial, 19 s in
# the system font; papirel.exe showed its window on such a note 31 s after starting, then took
# typing and wrote it back whole by F3. The big note's test keeps to 1 MB here, some 20 s for
# its three runs of the program.
# shellcheck disable=SC2034 # for the tests that source the harness
BIG_NOTE_LINES=12500

# The prefix's server, left running by an earlier test on another display, would hand that
# display on to this test's windows: each test starts it afresh and ends it.
stop_wineserver() {
    local run=()
    [ -n "$WINE_USER" ] && run=(setpriv --reuid="$WINE_USER" --regid="$WINE_USER" --clear-groups)
    "${run[@]}" env HOME="$WINE_ROOT" WINEPREFIX="$WINE_ROOT/wine" wineserver -k 2>/dev/null || true
}
stop_wineserver
trap 'stop_wineserver; cleanup || exit 1' EXIT
