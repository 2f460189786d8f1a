#!/usr/bin/env bash
# A note that cannot be read: the message box with its words and title, then the program goes
# on with an empty note and ends without writing over the note it could not read.
source "$(dirname "$0")/lib.sh" "$@"
start_display
printf 'illisible' >"$NOTE"
# No right for anyone, the program's user included: Wine maps the missing read permission
# onto a refused opening (ERROR_ACCESS_DENIED).
chmod 000 "$NOTE"
# The box's words read by another Windows program, box_text.exe, built beside papirel.exe.
# (Windows' message box also copies them to the clipboard on Ctrl+C; Wine 8.0's does not.)
cp "$(dirname "$1")/box_text.exe" "$E2E_DIR/box_text.exe"
launch_papirel
BOX=$(wait_window_named papirel 150)
run=()
[ -n "$WINE_USER" ] && run=(setpriv --reuid="$WINE_USER" --regid="$WINE_USER" --clear-groups)
words=$("${run[@]}" env HOME="$WINE_ROOT" WINEPREFIX="$WINE_ROOT/wine" WINEDEBUG=-all \
    DISPLAY="$DISPLAY" wine "$E2E_DIR/box_text.exe" papirel 2>/dev/null | tr -d '\r')
expected="Erreur lors de la tentative d'ouverture du fichier Z:${NOTE//\//\\}."
[ "$words" = "$expected" ] || fail "the box says \"$words\", not \"$expected\""
keys_to=$BOX keys Return
WID=$(wait_window_named Papirel 100)
sleep 0.5
# The window is still empty: typing nothing, quitting writes the settings and leaves the note.
quit_papirel
chmod 600 "$NOTE"
[ "$(cat "$NOTE")" = "illisible" ] || fail "the unread note was changed: $(od -c "$NOTE" | head -3)"
[ "$(ini_value TJV)" = "-1" ] || fail "the settings were not saved: $(tr -d '\r' <"$INI" 2>&1)"
expect_output "$(file_failure reading 'papirel\.txt' "$PERMISSION_DENIED")" 1
echo "unreadable note under Wine: ok"
