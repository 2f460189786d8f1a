#!/usr/bin/env bash
# One portable folder carried between the two programs, as on a USB stick: papirel, then
# papirel.exe under Wine, then papirel again. The note (Windows-1252 text, CR LF, a lone line
# feed and a lone carriage return) keeps every byte; an untouched run on either side changes
# no byte of either file; a setting changed on one side is read by the other, which writes it
# back unchanged, and so is a note typed on one side.
# Usage: tests/wine/both_portable_folder.sh build-windows/papirel.exe PREFIX_STATE LINUX_PAPIREL
LINUX_PROGRAM=${3:?usage: $0 papirel.exe PREFIX_STATE path/to/linux/papirel}
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh" "$1" "$2"
cp "$LINUX_PROGRAM" "$E2E_DIR/papirel"
wine_start=$papirel_exe

# Runs one side ($1: linux or windows) and ends it, typing the keys of $2 (xdotool key names)
# first, if any.
run_side() {
    if [ "$1" = linux ]; then
        papirel_exe="$E2E_DIR/papirel"
    else
        papirel_exe=$wine_start
    fi
    start_papirel Papirel
    # Wine names the window's class after the program file.
    local class
    class=$(xprop -id "$WID" WM_CLASS)
    case "$1:$class" in
        windows:*papirel.exe* | linux:*) ;;
        *) fail "the $1 side's window is of class $class" ;;
    esac
    [ "$1" = windows ] || [[ $class != *papirel.exe* ]] || fail "papirel.exe ran for papirel"
    if [ -n "${2:-}" ]; then
        # shellcheck disable=SC2086 # several key names
        keys $2
    fi
    quit_papirel
}

# Fails unless the settings file differs from the file $1 in the TJV line alone.
only_tjv_changed() {
    diff -a <(grep -av '^TJV=' "$1") <(grep -av '^TJV=' "$INI") >/dev/null ||
        fail "$2 changed more than TJV: $(diff -a "$1" "$INI" | head -6)"
}

# Fails unless the note and the settings hold the bytes of the files $1 and $2; $3 names the
# run.
same_bytes() {
    cmp -s "$1" "$NOTE" || fail "$3: the note became $(od -c "$NOTE" | head -4)"
    cmp -s "$2" "$INI" || fail "$3: the settings changed: $(diff -a "$2" "$INI" | head -6)"
}

start_display
# "Élan – 5 €" in the single-byte code page: no UTF-8 reading can take these bytes.
printf '\xC9lan \x96 5 \x80\r\nligne\nseule\rfin \xE0 la ligne\r\n' >"$E2E_DIR.note"
cp "$E2E_DIR.note" "$NOTE"

run_side linux
[ -s "$INI" ] || fail "the Linux program wrote no settings"
cmp -s "$E2E_DIR.note" "$NOTE" || fail "papirel's first run changed the note"
# A place and size between whole pixels, as a hand or another screen leaves them: each side
# must write back the very twips it read.
sed -i -E 's/^(Fiche_Left)=[^\r]*/\1=1000/I; s/^(Fiche_Top)=[^\r]*/\1=1010/I;
           s/^(Fiche_Width)=[^\r]*/\1=6850/I; s/^(Fiche_Height)=[^\r]*/\1=5200/I' "$INI"
[ "$(grep -aciE '^Fiche_(Left|Top|Width|Height)=(1000|1010|6850|5200).$' "$INI")" = 4 ] ||
    fail "the settings hold no place to carry: $(cat -A "$INI")"
cp "$INI" "$E2E_DIR.ini"
run_side linux
same_bytes "$E2E_DIR.note" "$E2E_DIR.ini" "papirel, untouched"

run_side windows
same_bytes "$E2E_DIR.note" "$E2E_DIR.ini" "papirel.exe, untouched"
run_side linux
same_bytes "$E2E_DIR.note" "$E2E_DIR.ini" "papirel after papirel.exe, untouched"

# F12 leaves the topmost band (on by default): the other side must read TJV=0 to write it
# back, and papirel shows the window out of the band.
run_side windows F12
[ "$(ini_value TJV)" = 0 ] || fail "papirel.exe wrote TJV=$(ini_value TJV) after F12"
only_tjv_changed "$E2E_DIR.ini" "F12 on papirel.exe"
cp "$INI" "$E2E_DIR.ini"
cmp -s "$E2E_DIR.note" "$NOTE" || fail "F12 on papirel.exe changed the note"
papirel_exe="$E2E_DIR/papirel"
start_papirel Papirel
net_wm_state | grep -q _NET_WM_STATE_ABOVE && fail "papirel put back the band papirel.exe left"
quit_papirel
same_bytes "$E2E_DIR.note" "$E2E_DIR.ini" "papirel after F12 on papirel.exe"

run_side linux F12
[ "$(ini_value TJV)" != 0 ] || fail "papirel kept TJV=0 after F12"
only_tjv_changed "$E2E_DIR.ini" "F12 on papirel"
cp "$INI" "$E2E_DIR.ini"
run_side windows
same_bytes "$E2E_DIR.note" "$E2E_DIR.ini" "papirel.exe after F12 on papirel"

# Text typed at the start of the note on one side, in the note's own code page.
run_side windows "ctrl+Home O K space"
{
    printf 'OK '
    cat "$E2E_DIR.note"
} >"$E2E_DIR.typed"
same_bytes "$E2E_DIR.typed" "$E2E_DIR.ini" "papirel.exe after typing"
run_side linux
same_bytes "$E2E_DIR.typed" "$E2E_DIR.ini" "papirel after typing on papirel.exe"
rm -f "$E2E_DIR.note" "$E2E_DIR.ini" "$E2E_DIR.typed"
echo "one portable folder, both programs: ok"
