#!/usr/bin/env bash
# The Debian package unpacked into a throwaway root: dependencies computed from the
# executable, the installed tree inside, and its papirel started from there as the user
# nobody, whose note lands under XDG_DATA_HOME and settings under ~/.config, in folders the
# first save makes, never beside the executable. The window's class ties it to the entry.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh" "$1"
packages=${2:?usage: $0 path/to/papirel packages-directory}
deb=$(ls "$packages"/papirel_*.deb)
[ "$(wc -l <<<"$deb")" -eq 1 ] || fail "not one Debian package in $packages: $deb"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -q "\b$library (>= " <<<"$depends" || fail "Depends lacks $library: $depends"
done
[ "$(dpkg-deb -f "$deb" Version)" = "$("$PAPIREL_BIN" --version | cut -d' ' -f2)" ] ||
    fail "the package's version is not the program's"
# A Wayland desktop without XWayland needs Qt's Wayland platform.
grep -q '\bqt6-wayland\b' <<<"$(dpkg-deb -f "$deb" Recommends)" ||
    fail "Recommends lacks qt6-wayland: $(dpkg-deb -f "$deb" Recommends)"
# Debian's own checks: no error, and a description that fits its lines. The copyright file
# waits for the project's licence, so its absence is the one error let through.
lintian_report=$(lintian --no-tag-display-limit "$deb" 2>&1 | grep -v '^running with root' || true)
problems=$(grep -E '^E: |extended-description-line-too-long' <<<"$lintian_report" |
    grep -v ' no-copyright-file$' || true)
[ -z "$problems" ] || fail "lintian: $problems"

root="$E2E_DIR/root"
dpkg -x "$deb" "$root"
chmod 755 "$root"
exe="$root/usr/bin/papirel"
desktop="$root/usr/share/applications/papirel.desktop"
[ -x "$exe" ] || fail "no /usr/bin/papirel in the package"
for file in "$desktop" "$root"/usr/share/metainfo/*.metainfo.xml \
    "$root/usr/share/icons/hicolor/scalable/apps/papirel.svg" \
    "$root/usr/share/man/man1/papirel.1.gz" "$root/usr/share/man/fr/man1/papirel.1.gz"; do
    [ -f "$file" ] || fail "the package lacks $file"
done

# The user's session as a desktop gives it: a home and a private runtime folder.
home="$E2E_DIR/home"
id nobody >/dev/null 2>&1 || fail "no user 'nobody' to run as"
mkdir -p "$home/runtime"
chmod 700 "$home/runtime"
chown -R nobody "$home"
session="-u XDG_CONFIG_HOME XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/runtime"
start_display
run_as=nobody run_home="$home" run_env="$session" papirel_exe="$exe" start_papirel Papirel

wm_class=$(xprop -id "$WID" WM_CLASS | sed 's/.*= //')
wanted_class=$(grep -m1 '^StartupWMClass=' "$desktop" | cut -d= -f2)
[[ "$wm_class" == *", \"$wanted_class\"" ]] || fail "WM_CLASS is $wm_class, not $wanted_class"

type_text "note de nobody"
quit_papirel
[ ! -s "$E2E_DIR.log" ] || fail "papirel printed: $(cat "$E2E_DIR.log")"

note="$home/data/papirel/papirel.txt"
ini="$home/.config/papirel/papirel.ini"
[ "$(cat "$note" 2>/dev/null)" = "note de nobody" ] || fail "no note in XDG_DATA_HOME"
grep -q '^Fiche_Caption=Papirel' "$ini" || fail "no settings in ~/.config"
for folder in "$home/data" "$home/data/papirel" "$home/.config" "$home/.config/papirel"; do
    [ "$(stat -c '%U %a' "$folder")" = "nobody 700" ] ||
        fail "$folder is $(stat -c '%U %a' "$folder"), not made by nobody for nobody alone"
done
[ "$(ls -A "$root/usr/bin")" = papirel ] || fail "files were left beside the executable"

# The next start reads them back: typing at the end and quitting keeps both lines.
run_as=nobody run_home="$home" run_env="$session" papirel_exe="$exe" start_papirel Papirel
keys ctrl+End
type_text " encore"
quit_papirel
[ "$(cat "$note")" = "note de nobody encore" ] || fail "the second run did not read the note"
[ ! -s "$E2E_DIR.log" ] || fail "papirel printed: $(cat "$E2E_DIR.log")"
echo "Debian package: ok"
