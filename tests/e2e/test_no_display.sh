#!/usr/bin/env bash
# With no display it can open, the program says so in one French line on standard error and
# ends with status 1, leaving the files alone: never Qt's lines about plugins and an abort.
source "$(dirname "$0")/lib.sh"
exe="$E2E_DIR/papirel"
printf '[fiche]\r\nTJV=0\r\n' >"$INI"
printf 'note' >"$NOTE"
touch -d '2001-01-01 00:00' "$INI" "$NOTE"
before=$(ls -lA --time-style=full-iso "$E2E_DIR")
# A private runtime folder holding no Wayland socket, and a display number no server holds.
mkdir -m 700 "$E2E_DIR.runtime"
dead_display=":$((900 + RANDOM % 90))"

# Runs the program under the env(1) words given; its status and what it wrote land in status,
# out and err.
run_without_display() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$E2E_DIR.runtime" \
        "$@" "$exe" >"$E2E_DIR.out" 2>"$E2E_DIR.err" || status=$?
    out=$(cat "$E2E_DIR.out")
    err=$(cat "$E2E_DIR.err")
    rm -f "$E2E_DIR.out" "$E2E_DIR.err"
}

# The environment's words, then the start of the one line expected.
cases=(
    "-|papirel : aucun affichage n'est joignable, ni X11 (DISPLAY) ni Wayland"
    "DISPLAY=$dead_display|papirel : aucun affichage n'est joignable, ni X11 (DISPLAY) ni Wayland"
    "WAYLAND_DISPLAY=absent-0|papirel : aucun affichage n'est joignable, ni X11 (DISPLAY) ni Wayland"
    "QT_QPA_PLATFORM=xcb|papirel : la plateforme « xcb » demandée par QT_QPA_PLATFORM ne peut"
)
for case in "${cases[@]}"; do
    words=${case%%|*}
    expected=${case#*|}
    [ "$words" = - ] && words=""
    # shellcheck disable=SC2086 # the words are split on purpose
    run_without_display $words
    [ "$status" -eq 1 ] || fail "with \"$words\" the program ended with $status, not 1: $err"
    [ -z "$out" ] || fail "with \"$words\" the program printed: $out"
    [ "$(wc -l <<<"$err")" -eq 1 ] || fail "with \"$words\" not one line of error: $err"
    [[ "$err" == "$expected"* ]] || fail "with \"$words\" the error is: $err"
done

[ "$(ls -lA --time-style=full-iso "$E2E_DIR")" = "$before" ] || fail "the folder changed"
echo "no display: ok"
