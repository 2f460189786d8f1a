#!/usr/bin/env bash
# Forced onto native Wayland (QT_QPA_PLATFORM=wayland), where no program learns where its window
# stands: three runs, the second maximised, each ended as a log-off ends it, leave the settings
# byte for byte as they were: the place read is written back, and a maximised window keeps its
# normal frame rather than the screen's.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/e2e/weston.sh
source "$(dirname "$0")/weston.sh"
start_weston headless
unset DISPLAY
export QT_QPA_PLATFORM=wayland
# Wayland shows no X tool the window: the client's side of the protocol tells when the window
# has answered the compositor's configure with its first frame.
export WAYLAND_DEBUG=client
allow_output '\[ *[0-9]+\.[0-9]+\] .*'
# Whether the run started at line $1 of the log has shown its window.
window_shown() {
    tail -n "+$(($1 + 1))" "$APP_LOG" |
        awk '/ack_configure/ {acked = 1} acked && /wl_surface@[0-9]+\.commit/ {shown = 1}
            END {exit !shown}'
}

settings() {
    printf '[fiche]\r\nFiche_Caption=Papirel\r\nFiche_top=1500\r\nFiche_Left=2250\r\n'
    printf 'Fiche_width=7200\r\nFiche_Height=5400\r\nFiche_State=%s\r\nC_Fond=14\r\n' "$1"
    printf 'C_Texte=0\r\nC_Gras=0\r\nC_Ital=0\r\nC_Taille=11\r\nTJV=0\r\nPolice=Arial\r\n'
}

for state in 0 2 0; do
    settings "$state" >"$INI"
    cp "$INI" "$E2E_DIR.before"
    log_start=$(wc -l <"$APP_LOG")
    launch_papirel
    wait_for 150 window_shown "$log_start" || fail "no window of the program showed on Wayland"
    # The compositor's next configure, maximising, comes at once: then the end a log-off asks.
    sleep 0.5
    kill -0 "$APP_PID" 2>/dev/null || fail "papirel ended by itself on Wayland"
    kill -TERM "$APP_PID"
    wait_exit 15
    cmp -s "$E2E_DIR.before" "$INI" || fail "a run with Fiche_State=$state changed the settings:
$(diff <(tr -d '\r' <"$E2E_DIR.before") <(tr -d '\r' <"$INI"))"
done
rm -f "$E2E_DIR.before"
echo "native Wayland: ok"
