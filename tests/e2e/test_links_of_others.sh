#!/usr/bin/env bash
# Another user's links and files in a shared, sticky folder (such as /tmp): the program follows
# no link planted there by someone who is neither the user nor the folder's owner, so typing,
# F3 and Quit never reach the files they point to; and a recovery copy that is not the user's
# own is never taken for the user's text. Run as root against links of 'nobody', then as
# 'nobody' against a copy planted by 'daemon', in a sticky folder of root's.
source "$(dirname "$0")/lib.sh"
id nobody >/dev/null 2>&1 || fail "no user 'nobody' to run as"
id daemon >/dev/null 2>&1 || fail "no user 'daemon' to plant files"
start_display
chmod 1777 "$E2E_DIR"
victims="$E2E_DIR.state/victims"
mkdir -p "$victims"
chmod 755 "$E2E_DIR.state" "$victims"

echo "-- links of nobody's, the program run by root"
for name in note copy settings; do
    printf 'intact' >"$victims/$name"
done
runuser -u nobody -- ln -s "$victims/note" "$NOTE"
runuser -u nobody -- ln -s "$victims/copy" "$RECOVERY"
runuser -u nobody -- ln -s "$victims/settings" "$INI"
start_papirel Papirel
type_text "tapé"
wait_for 50 test -f "$RECOVERY" -a ! -L "$RECOVERY" || fail "the copy did not replace the link"
keys F3
dismiss_boxes papirel 1
keys alt+q
dismiss_boxes papirel 14
wait_exit 15
for name in note copy settings; do
    [ "$(cat "$victims/$name")" = intact ] || fail "the $name link was followed"
done
if [ ! -L "$NOTE" ] || [ ! -L "$INI" ]; then
    fail "a link of another user was replaced"
fi
[ "$(stat -c '%U %a' "$RECOVERY")" = "root 600" ] ||
    fail "the copy is not the user's alone: $(stat -c '%U %a' "$RECOVERY")"
not_followed='a link of another user in a shared folder is not followed'
expect_output "$(file_failure writing 'papirel\.txt' "$not_followed")" 2
expect_output "$(file_failure writing 'papirel\.ini' "$not_followed")" 13
expect_output "$(file_failure reading 'papirel\.ini' "$not_followed")" 1
rm -f "$NOTE" "$INI" "$RECOVERY"

echo "-- a copy planted by daemon, the program run by nobody"
printf 'ma note' >"$NOTE"
chown nobody "$NOTE"
runuser -u daemon -- sh -c "printf 'texte planté' >'$RECOVERY'"
run_as=nobody start_papirel Papirel
keys ctrl+End
type_text " et la suite"
keys F3
wait_for 50 sh -c "[ \"\$(cat '$NOTE')\" = 'ma note et la suite' ]" ||
    fail "the planted copy was taken for the note: $(cat "$NOTE")"
keys alt+q
wait_exit 15
[ "$(cat "$RECOVERY")" = "texte planté" ] || fail "the planted copy was changed"
expect_output "$(file_failure reading '\.papirel\.txt\.recovery' \
    "damaged, empty, unreadable or not the user's own: set aside")" 1
expect_output "$(file_failure renaming '\.papirel\.txt\.recovery' 'Operation not permitted \(code 1\)')" 1
echo "links of others: ok"
