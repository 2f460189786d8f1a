#!/usr/bin/env bash
# The end of the Windows session (WM_QUERYENDSESSION, then WM_ENDSESSION) runs the shutdown
# sequence of the Quit button: the note typed and the settings are written and papirel.exe
# ends. Wine's "wineboot --end-session" sends the two messages to every window of the prefix,
# as Windows does at log-off.
source "$(dirname "$0")/lib.sh" "$@"
start_display
start_papirel Papirel
type_text "avant la fin"
keys F12

run=()
[ -n "$WINE_USER" ] && run=(setpriv --reuid="$WINE_USER" --regid="$WINE_USER" --clear-groups)
"${run[@]}" env HOME="$WINE_ROOT" WINEPREFIX="$WINE_ROOT/wine" WINEDEBUG=-all DISPLAY="$DISPLAY" \
    wineboot --end-session >/dev/null 2>&1 || true
wait_exit 20
printf 'avant la fin' | cmp -s - "$NOTE" || fail "the note was not written: $(od -c "$NOTE" | head -3)"
[ "$(ini_value TJV)" = 0 ] || fail "the settings were not written: $(tr -d '\r' <"$INI" 2>&1)"
echo "end of session under Wine: ok"
