#!/usr/bin/env bash
# The program as a screen reader meets it through the AT-SPI bus (at-spi2-core), the screen
# reader flag turned on as Orca turns it on: the accessible tree's roles and French names, the
# note read through the Text interface, the focus moving from the note to "©" and "Quitter"
# with an event for each, and text an assistive tool inserts saved with the note's CR LF.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
probe() { /usr/bin/python3 "$(dirname "$0")/atspi_probe.py" "$@"; }
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus: run this test under dbus-run-session"
/usr/bin/python3 -c 'import pyatspi' || fail "python3-pyatspi is missing (scripts/deps test)"

start_display
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled \
    variant:boolean:true >/dev/null || fail "the accessibility bus did not start"

# Three lines in Windows-1252 with accents, a CR LF and a lone CR between them: each break is
# one "\n" to the reader, and the lone CR's line is where a careless insertion copies its kind.
printf 'Premi\xe8re ligne\r\nd\xe9j\xe0 l\xe0\r\xc7a' >"$NOTE"
start_papirel Papirel

tree=$(probe tree) || fail "no accessible tree"
expected_tree='0|frame|Papirel
1|text|Note
1|panel|Boutons
2|push button|À propos de Papirel
2|push button|Quitter'
# Scroll bars and other parts Qt adds are not the point: the named controls and their nesting.
shown=$(grep -E '\|(frame|text|panel|push button)\|' <<<"$tree")
[ "$shown" = "$expected_tree" ] || fail "the accessible tree is:
$tree"

text=$(probe text) || fail "the note could not be read"
[ "$text" = '"Première ligne\ndéjà là\nÇa"' ] || fail "the Text interface gives $text"

focused=$(probe focus Tab Tab Tab | tr '\n' '|') || fail "no focus events"
[ "$focused" = "À propos de Papirel|Quitter|Note|" ] ||
    fail "the focus events name: $focused"

# The caret's place does not matter: the tool names the offset, here the end.
probe insert end '"X\nY"' || fail "the insertion was refused"
quit_papirel
printf 'Premi\xe8re ligne\r\nd\xe9j\xe0 l\xe0\r\xc7aX\r\nY' | cmp -s - "$NOTE" ||
    fail "the note saved is: $(od -c "$NOTE" | head -n 5)"
echo "screen reader: ok"
