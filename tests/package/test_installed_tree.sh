#!/usr/bin/env bash
# The tree that `cmake --install` makes: checked by Debian's desktop-file-validate and
# appstreamcli, icons at the sizes they claim, manual pages that format without warnings,
# and names that agree between the entry, the metainfo, the window class and the executable.
set -euo pipefail
build=${1:?usage: $0 build-directory}
prefix=$(mktemp -d /tmp/papirel-install.XXXXXX)
trap 'rm -rf "$prefix"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
desktop="$prefix/share/applications/papirel.desktop"
metainfo=$(ls "$prefix"/share/metainfo/*.metainfo.xml)

[ -x "$prefix/bin/papirel" ] || fail "no executable in bin/"
desktop-file-validate "$desktop" || fail "desktop-file-validate refused the entry"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refused the metainfo"
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli refused the tree"

entry() { grep -m1 "^$1=" "$desktop" | cut -d= -f2-; }
for key in 'Name' 'Name\[fr\]' 'GenericName' 'GenericName\[fr\]' 'Comment' 'Comment\[fr\]'; do
    [ -n "$(entry "$key")" ] || fail "the entry has no $key"
done
[ "$(entry 'Comment')" != "$(entry 'Comment\[fr\]')" ] || fail "the French comment is English"
[ "$(entry Exec)" = papirel ] || fail "Exec is $(entry Exec)"
[ "$(entry StartupWMClass)" = papirel ] || fail "StartupWMClass is $(entry StartupWMClass)"
[[ ";$(entry Categories)" == *";Utility;"* ]] || fail "not an accessory: $(entry Categories)"

icon=$(entry Icon)
for size in 16 24 32 48 64 128 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    [ -f "$png" ] || fail "no ${size}x${size} icon"
    [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] || fail "$png has the wrong size"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon"

grep -q '<launchable type="desktop-id">papirel.desktop</launchable>' "$metainfo" ||
    fail "the metainfo does not name the entry"
grep -q '<screenshot type="default">' "$metainfo" || fail "the metainfo shows no screenshot"
grep -q '<p xml:lang="fr">' "$metainfo" || fail "the description has no French"
version=$("$prefix/bin/papirel" --version | cut -d' ' -f2)
grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$metainfo" ||
    fail "no release $version in the metainfo"

for page in man/man1/papirel.1.gz man/fr/man1/papirel.1.gz; do
    [ -f "$prefix/share/$page" ] || fail "no $page"
    text=$(zcat "$prefix/share/$page" | LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l - \
        2>"$prefix/man.err")
    [ ! -s "$prefix/man.err" ] || fail "$page: $(cat "$prefix/man.err")"
    for told in F12 papirel.txt papirel.ini XDG_DATA_HOME XDG_CONFIG_HOME --version; do
        grep -q -- "$told" <<<"$text" || fail "$page does not tell $told"
    done
done
zcat "$prefix/share/man/fr/man1/papirel.1.gz" | grep -q '^\.SH FICHIERS' || fail "no French page"
echo "installed tree: ok"
