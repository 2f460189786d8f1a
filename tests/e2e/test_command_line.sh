#!/usr/bin/env bash
# --version and --help print and end without a window (no display is given) and without
# touching the files; any other argument is a French usage error with status 2.
source "$(dirname "$0")/lib.sh"
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
exe="$E2E_DIR/papirel"
printf '[fiche]\r\nTJV=0\r\n' >"$INI"
printf 'note' >"$NOTE"
touch -d '2001-01-01 00:00' "$INI" "$NOTE"
before=$(ls -lA --time-style=full-iso "$E2E_DIR")

# Runs the program with the given arguments; its output, errors and status land in
# out, err and status.
run() {
    status=0
    "$exe" "$@" >"$E2E_DIR.out" 2>"$E2E_DIR.err" || status=$?
    out=$(cat "$E2E_DIR.out")
    err=$(cat "$E2E_DIR.err")
    rm -f "$E2E_DIR.out" "$E2E_DIR.err"
}

run --version
[ "$status" -eq 0 ] || fail "--version ended with $status: $err"
[[ "$out" =~ ^papirel\ [0-9]+\.[0-9]+(\.[0-9]+)?$ ]] || fail "--version printed \"$out\""
[ -z "$err" ] || fail "--version wrote errors: $err"

run --help
[ "$status" -eq 0 ] || fail "--help ended with $status: $err"
grep -q '^Utilisation : papirel \[--help | --version\]$' <<<"$out" || fail "--help printed: $out"
grep -q 'affiche la version' <<<"$out" || fail "--help does not tell --version"
[ -z "$err" ] || fail "--help wrote errors: $err"

refused() {
    run "$@"
    [ "$status" -eq 2 ] || fail "\"$*\" ended with $status instead of 2"
    [ -z "$out" ] || fail "\"$*\" printed: $out"
    grep -q "^papirel : argument non reconnu « " <<<"$err" || fail "\"$*\" gave: $err"
    [ "$(wc -l <<<"$err")" -le 2 ] || fail "the error for \"$*\" is not short: $err"
}
refused -h
refused --aide
refused fichier.txt
refused ""
refused --version --help

[ "$(ls -lA --time-style=full-iso "$E2E_DIR")" = "$before" ] || fail "the folder changed"
echo "command line: ok"
