#!/usr/bin/env bash
# The portable archive unpacks to one folder holding the executable alone; started from
# there, papirel keeps its note and settings beside itself and nothing in the user's folders.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh" "$1"
packages=${2:?usage: $0 path/to/papirel packages-directory}
archive=$(ls "$packages"/papirel-*.tar.gz)
[ "$(wc -l <<<"$archive")" -eq 1 ] || fail "not one portable archive in $packages: $archive"

top=$(tar -tzf "$archive" | cut -d/ -f1 | sort -u)
[ "$(wc -l <<<"$top")" -eq 1 ] || fail "the archive does not unpack to one folder: $top"
[ "$(tar -tzf "$archive" | grep -v '/$')" = "$top/papirel" ] ||
    fail "the archive holds more than the executable: $(tar -tzf "$archive")"
mkdir "$E2E_DIR/unpacked"
tar -xzf "$archive" -C "$E2E_DIR/unpacked"
folder="$E2E_DIR/unpacked/$top"

start_display
# The user's folders, set after the window manager has taken its own, and a private runtime
# folder as a desktop session gives one.
export HOME="$E2E_DIR/home" XDG_CONFIG_HOME="$E2E_DIR/home/config"
export XDG_DATA_HOME="$E2E_DIR/home/data" XDG_RUNTIME_DIR="$E2E_DIR/runtime"
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
papirel_exe="$folder/papirel" start_papirel Papirel
type_text "note portable"
quit_papirel
[ ! -s "$E2E_DIR.log" ] || fail "papirel printed: $(cat "$E2E_DIR.log")"

[ "$(cat "$folder/papirel.txt" 2>/dev/null)" = "note portable" ] || fail "no note beside it"
grep -q '^Fiche_Caption=Papirel' "$folder/papirel.ini" || fail "no settings beside it"
[ -z "$(ls -A "$HOME")" ] || fail "files were written to the user's folders: $(ls -AR "$HOME")"
echo "portable archive: ok"
