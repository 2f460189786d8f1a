#!/usr/bin/env bash
# Papirel's start-up beside the floor of any Qt program (a bare QPlainTextEdit showing the same
# file, built from bench/compare/) and beside l3afpad, the lightest plain-text editor packaged
# for this desktop, in one run under Xvfb with openbox, on an empty note, a 1 MB note and a
# 20 MB note. For each program and note: the median of RUNS launches (default 9) of the time
# from launch to the window mapped by the window manager, to the first paint of the note's
# text, to the moment it settled (its last use of processor time before 300 ms of idleness: a
# program that fills its box after the first paint has the whole note in only then), and the
# proportional set size one second after that.
# Usage: bench/compare.sh build/papirel   (installs l3afpad and the X libraries if missing)
# NOTES="empty 1mb" measures only those notes (default: all three); RUNS sets the launches.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
papirel=$(realpath "${1:?usage: $0 path/to/papirel}")
runs=${RUNS:-9}
read -r -a measured <<<"${NOTES:-empty 1mb 20mb}"

missing=()
for p in l3afpad libxdamage-dev libx11-dev; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

tools=$(mktemp -d /tmp/papirel-compare-build.XXXXXX)
cmake -S "$here/compare" -B "$tools" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$tools" >/dev/null

# shellcheck source=tests/e2e/lib.sh
source "$here/../tests/e2e/lib.sh" "$papirel"
trap 'cleanup; rm -rf "$tools"' EXIT
start_display
export LC_ALL=C.UTF-8
export XDG_RUNTIME_DIR="$E2E_DIR/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

notes="$E2E_DIR/notes"
mkdir -p "$notes"
: >"$notes/empty.txt"
# Lines of 73 characters and a LF, as the measurements this comparison answers were made on.
make_note() {
    LC_ALL=C awk -v lines="$2" 'BEGIN {
        text = "ligne de la note, des mots et des chiffres pour remplir la ligne";
        for (i = 1; i <= lines; i++) printf "%06d %s\n", i, substr(text "........", 1, 66);
    }' >"$1"
}
for note in "${measured[@]}"; do
    case $note in
    empty) ;;
    1mb) make_note "$notes/1mb.txt" 13481 ;;
    20mb) make_note "$notes/20mb.txt" 269637 ;;
    *) echo "unknown note: $note (empty, 1mb or 20mb)" >&2 && exit 2 ;;
    esac
done

# One launch: prints "mapped painted text pss settled" (ms, ms, ms, KiB, ms).
launch() {
    local program=$1 note=$2 text_flag=()
    [ -s "$note" ] || text_flag=(--no-text)
    case "$program" in
    bare) "$tools/window_watch" "${text_flag[@]}" -- "$tools/bare_qt_note" "$note" ;;
    l3afpad) "$tools/window_watch" "${text_flag[@]}" -- l3afpad "$note" ;;
    papirel)
        local folder
        folder=$(mktemp -d "$E2E_DIR/run.XXXXXX")
        cp "$papirel" "$folder/papirel"
        cp "$note" "$folder/papirel.txt"
        "$tools/window_watch" "${text_flag[@]}" -- "$folder/papirel"
        rm -rf "$folder"
        ;;
    esac
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# The programs take turns run by run, so that a machine busy with something else for a while
# slows all three alike rather than the one whose runs fell in that while.
declare -A result
programs=(bare l3afpad papirel)
for note in "${measured[@]}"; do
    for program in "${programs[@]}"; do
        : >"$E2E_DIR/samples.$program"
    done
    for ((run = 0; run < runs; run++)); do
        for program in "${programs[@]}"; do
            # A launch that failed has no figures; it is counted apart, not into the medians.
            launch "$program" "$notes/$note.txt" >>"$E2E_DIR/samples.$program" ||
                echo "$program, $note note" >>"$E2E_DIR/failures"
            sleep 0.3
        done
    done
    for program in "${programs[@]}"; do
        for column in 1 2 3 4 5; do
            result[$note.$program.$column]=$(awk -v c=$column '{print $c}' "$E2E_DIR/samples.$program" | median)
        done
    done
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf (b > 0 ? "%.2f" : "-"), a / b}'; }
cell() { printf '%s ms, %.1f MiB' "${result[$1.$2.$3]}" "$(awk -v k="${result[$1.$2.4]}" 'BEGIN {print k / 1024}')"; }

for column in 1 3 5; do
    case $column in
    1) what="launch to window mapped" ;;
    3) what="launch to the note's text painted" ;;
    5) what="launch to settled, the whole note in" ;;
    esac
    printf '\n%s (median of %d; Pss 1 s after settling)\n\n' "$what" "$runs"
    printf '| note | bare Qt 6 | l3afpad | papirel | papirel / bare Qt | papirel / l3afpad |\n'
    printf '|---|---|---|---|---|---|\n'
    for note in "${measured[@]}"; do
        printf '| %s | %s | %s | %s | %s | %s |\n' "$note" "$(cell "$note" bare $column)" \
            "$(cell "$note" l3afpad $column)" "$(cell "$note" papirel $column)" \
            "$(ratio "${result[$note.papirel.$column]}" "${result[$note.bare.$column]}")" \
            "$(ratio "${result[$note.papirel.$column]}" "${result[$note.l3afpad.$column]}")"
    done
done
if [ -s "$E2E_DIR/failures" ]; then
    printf '\nfailed launches, left out of the medians:\n'
    sort "$E2E_DIR/failures" | uniq -c
fi
printf '\nmemory: papirel - bare Qt (MiB):'
for note in "${measured[@]}"; do
    printf ' %s %s' "$note" "$(awk -v a="${result[$note.papirel.4]}" -v b="${result[$note.bare.4]}" 'BEGIN {printf "%.1f", (a - b) / 1024}')"
done
printf '\n'
