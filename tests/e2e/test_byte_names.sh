#!/usr/bin/env bash
# Folder and program names that are not UTF-8 are kept byte for byte: a copy of the program in
# a folder whose name holds the byte 0xFF reads the note beside itself and saves it there, and a
# program whose own name holds that byte keeps its note and settings under that exact name,
# its caption showing the byte as a replacement character. No file is ever made from an empty
# name (/.txt, /.ini, ~/.local/share/.txt).
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8
# A home folder of the test's own, where a mangled name would have sent the files.
export HOME="$E2E_DIR/home"
mkdir -m 700 "$HOME"
for stray in /.txt /.ini; do
    [ ! -e "$stray" ] || fail "$stray is there before the test: remove it first"
done
strays_made() {
    local stray
    for stray in /.txt /.ini "$HOME/.local/share/.txt" "$HOME/.config/.ini" \
        "$HOME/.local/share/papirel" "$HOME/.config/papirel"; do
        if [ -e "$stray" ]; then
            echo "$stray"
            case $stray in /.txt | /.ini) rm -f "$stray" ;; esac
        fi
    done
}
start_display

echo "-- the program in a folder named notes-<0xFF>"
folder="$E2E_DIR/notes-"$'\xff'
mkdir "$folder"
cp "$PROGRAM_FILE" "$folder/papirel"
printf 'ancienne note' >"$folder/papirel.txt"
printf 'aide' >"$folder/Tagorel.chm"
# The desktop's opener, which writes down what it was asked to open.
opened="$E2E_DIR/opened"
mkdir "$E2E_DIR/bin"
cat >"$E2E_DIR/bin/xdg-open" <<EOF
#!/bin/sh
printf %s "\$1" >"$opened"
EOF
chmod 755 "$E2E_DIR/bin/xdg-open"
export PATH="$E2E_DIR/bin:$PATH"
papirel_exe="$folder/papirel" start_papirel Papirel
keys ctrl+End
type_text " et la suite"
keys F3
wait_for 50 sh -c "[ \"\$(cat '$folder/papirel.txt')\" = 'ancienne note et la suite' ]" ||
    fail "the note beside the program holds \"$(cat "$folder/papirel.txt")\""
# Ctrl+F2 hands the companion file beside the program to the desktop by its exact bytes.
keys ctrl+F2
wait_for 50 test -s "$opened" || fail "the companion file was not handed to the desktop"
[ "$(cat "$opened")" = "file://${E2E_DIR}/notes-%FF/Tagorel.chm" ] ||
    fail "the desktop was handed $(cat "$opened")"
quit_papirel
[ -f "$folder/papirel.ini" ] || fail "no settings beside the program"
made=$(strays_made)
[ -z "$made" ] || fail "files made under a mangled name: $made"

echo "-- the program named carnet-<0xFF>"
program="$folder/carnet-"$'\xff'
mv "$folder/papirel" "$program"
printf 'le carnet' >"$program.txt"
papirel_exe="$program" start_papirel $'Carnet-\uFFFD'
keys ctrl+End
type_text " ouvert"
keys F3
wait_for 50 sh -c "[ \"\$(cat '$program.txt')\" = 'le carnet ouvert' ]" ||
    fail "the program's note holds \"$(cat "$program.txt")\""
quit_papirel
[ -f "$program.ini" ] || fail "no settings under the program's own name"
made=$(strays_made)
[ -z "$made" ] || fail "files made under a mangled name: $made"
echo "byte names: ok"
