#!/usr/bin/env bash
# Accents typed on a French keyboard, with dead keys and a compose sequence, between plain keys,
# Enter and F2, as soon as the window shows: on an empty note, and on a 20 MB note while the
# rest of it is still coming in, the note then holds exactly what was typed, in the order it
# was typed, at the caret, and nothing else changed. Through the toolkit's own compose tables,
# then through the IBus input method framework.
source "$(dirname "$0")/lib.sh"
start_display
# Right Ctrl composes, as on many French desks; the compose table is the one of a UTF-8 locale.
setxkbmap -layout fr -variant oss -option compose:rctrl || fail "the French layout could not be set"
export LC_ALL=C.UTF-8
printf '[fiche]\r\nTJV=0\r\n' >"$INI"

KEYS=(dead_circumflex e dead_diaeresis e Return dead_circumflex space a Multi_key o e F2
      dead_circumflex o z)
# What they write, in hexadecimal Windows-1252: "êë", CR LF, "^aœ", the date, "ôz".
BEFORE_DATE=eaeb0d0a5e619c
DATE='3[0-9]3[0-9]..3[0-9]3[0-9]..3[0-9]3[0-9]3[0-9]3[0-9]'
AFTER_DATE=f47a
TYPED_BYTES=$((${#BEFORE_DATE} / 2 + 10 + ${#AFTER_DATE} / 2))

# Starts the program and presses KEYS the moment its window is mapped, then F3 and Quit.
type_at_once() {
    launch_papirel
    WID=$(wait_window_named Papirel 150)
    xdotool windowactivate --sync "$WID" >/dev/null 2>&1 || true
    keys "${KEYS[@]}"
    keys F3
    quit_papirel
}

# Whether the note starts with the typed text and goes on with the bytes of file $1.
typed_before() {
    local typed
    typed=$(head -c "$TYPED_BYTES" "$NOTE" | od -An -tx1 | tr -d ' \n')
    [[ $typed =~ ^${BEFORE_DATE}${DATE}${AFTER_DATE}$ ]] &&
        tail -c +"$((TYPED_BYTES + 1))" "$NOTE" | cmp -s - "$1"
}

# On an empty note, then on a big note with its caret at its start.
type_on_both_notes() {
    rm -f "$NOTE"
    type_at_once
    typed_before /dev/null || fail "$1: the empty note holds $(od -c "$NOTE" | head -3)"
    "$(dirname "$0")/make_big_note.sh" "$NOTE" "$BIG_NOTE_LINES"
    cp "$NOTE" "$E2E_DIR/original"
    type_at_once
    typed_before "$E2E_DIR/original" ||
        fail "$1: the big note starts with $(head -c 40 "$NOTE" | od -c | head -3)"
}

type_on_both_notes "compose tables"

# IBus keeps its bus and settings under the home folder: a private one, and a daemon of the
# test's own, ended with it.
IBUS_PID=""
stop_ibus() {
    if [ -n "$IBUS_PID" ]; then
        ibus exit >/dev/null 2>&1 || kill "$IBUS_PID" 2>/dev/null || true
        wait "$IBUS_PID" 2>/dev/null || true
    fi
}
# The harness's cleanup reads the test's exit status, which stop_ibus must hand on.
trap 'status=$?; stop_ibus; (exit "$status"); cleanup || exit 1' EXIT
export HOME="$E2E_DIR/home"
mkdir -p "$HOME"
ibus-daemon --panel=disable --xim=false >/dev/null 2>&1 &
IBUS_PID=$!
ibus_ready() { [ "$(ibus address 2>/dev/null)" != "(null)" ] && ibus engine xkb:fr:oss:fra; }
wait_for 100 ibus_ready || fail "IBus did not start"
QT_IM_MODULE=ibus IBUS_ADDRESS=$(ibus address)
export QT_IM_MODULE IBUS_ADDRESS
type_on_both_notes "IBus"
echo "dead keys: ok"
