#!/usr/bin/env bash
# Runs a Windows console program under Wine in a Wine prefix of its own, made for this run and
# removed after it, so that nothing from an earlier run or from the user's own prefix counts,
# on a virtual display of its own. The superuser writes any folder whatever its permission
# bits, which Wine maps the Windows rights onto, so the program runs as an unprivileged user
# then.
# Usage: tests/wine/run.sh PROGRAM.exe [ARGUMENTS...]
set -euo pipefail

prefix=$(mktemp -d "${TMPDIR:-/tmp}/papirel-wine-XXXXXX")
xvfb=""
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null; rm -rf "$prefix"' EXIT
# A copy beside the prefix, which the user running Wine can read wherever the build lies.
program="$prefix/$(basename "$1")"
cp "$1" "$program"
shift

# A scratch folder for tests that need one; its "ro" folder is one the user may not write.
mkdir -p "$prefix/scratch/ro"
chmod 0555 "$prefix/scratch/ro"
scratch="Z:${prefix//\//\\}\\scratch"

# Windows need a display, even hidden ones: a private virtual one, on the first free number.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$prefix/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$prefix/display" ] && break
    sleep 0.1
done
display=":$(cat "$prefix/display")"

run=()
if [ "$(id -u)" -eq 0 ]; then
    nobody=65534
    chown -R "$nobody:$nobody" "$prefix"
    run=(setpriv --reuid="$nobody" --regid="$nobody" --clear-groups)
fi

# WINEDEBUG silences Wine's own diagnostics; WINEDLLOVERRIDES skips the offers to install
# Mono and Gecko, which a console program never needs.
wine_env=(env HOME="$prefix" WINEPREFIX="$prefix/wine" WINEARCH=win64 WINEDEBUG=-all
          WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY="$display")
status=0
"${run[@]}" "${wine_env[@]}" PAPIREL_TEST_SCRATCH="$scratch" wine "$program" "$@" || status=$?
# Wine's server saves the prefix as it ends; it must be done before the prefix goes.
"${run[@]}" "${wine_env[@]}" wineserver -w
exit $status
