#!/usr/bin/env bash
# The one Wine prefix that the end-to-end tests of papirel.exe share in a test run: making one
# takes most of half a minute, far longer than a test. Made in a fresh temporary folder, whose
# path is kept in STATE for the tests, and removed at the end of the run.
# The superuser writes any folder whatever its permission bits, which Wine maps the Windows
# rights onto, so when started as root the prefix belongs to the unprivileged user that the
# tests then run the program as.
# Usage: tests/wine/prefix.sh make|remove STATE
set -euo pipefail
action=${1:?usage: $0 make|remove STATE}
state=${2:?usage: $0 make|remove STATE}

nobody=65534
as_user=()
[ "$(id -u)" -eq 0 ] && as_user=(setpriv --reuid="$nobody" --regid="$nobody" --clear-groups)

case "$action" in
    make)
        root=$(mktemp -d "${TMPDIR:-/tmp}/papirel-wine-e2e-XXXXXX")
        chmod 755 "$root"
        [ "$(id -u)" -eq 0 ] && chown "$nobody:$nobody" "$root"
        # Without a display: making the prefix opens no window.
        "${as_user[@]}" env -u DISPLAY HOME="$root" WINEPREFIX="$root/wine" WINEARCH=win64 \
            WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >/dev/null 2>&1
        "${as_user[@]}" env HOME="$root" WINEPREFIX="$root/wine" wineserver -w
        [ -f "$root/wine/system.reg" ] || { echo "no Wine prefix could be made" >&2; exit 1; }
        echo "$root" >"$state"
        ;;
    remove)
        [ -s "$state" ] || exit 0
        root=$(cat "$state")
        case "$root" in
            "${TMPDIR:-/tmp}"/papirel-wine-e2e-*) ;;
            *) echo "not a prefix of these tests: $root" >&2; exit 1 ;;
        esac
        "${as_user[@]}" env HOME="$root" WINEPREFIX="$root/wine" wineserver -k 2>/dev/null || true
        rm -rf "$root" "$state"
        ;;
    *)
        echo "usage: $0 make|remove STATE" >&2
        exit 2
        ;;
esac
