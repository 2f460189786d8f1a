#!/usr/bin/env bash
# Starts $E2E_DIR/papirel.exe under Wine in the prefix $WINE_ROOT/wine, as the user $WINE_USER
# when started by the superuser; it becomes the Wine process itself, so that its process id is
# the program's. Wine's own diagnostics and its offers to install Mono and Gecko stay off.
set -euo pipefail
run=()
if [ -n "${WINE_USER:-}" ] && [ "$(id -u)" -eq 0 ]; then
    run=(setpriv --reuid="$WINE_USER" --regid="$WINE_USER" --clear-groups)
    # The files the test made are the program's user's, as a Linux test's files are the
    # user's who runs the program there.
    find "$E2E_DIR" -maxdepth 1 -type f -user 0 -exec chown "$WINE_USER" {} +
fi
exec "${run[@]}" env HOME="$WINE_ROOT" WINEPREFIX="$WINE_ROOT/wine" WINEARCH=win64 \
    WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY="$DISPLAY" \
    wine "$E2E_DIR/papirel.exe"
