#!/usr/bin/env bash
# The other way round from test_lock_place: the superuser, without a session runtime folder,
# meets a /tmp/papirel-0 that 'nobody' made open to all. The program says so in its log, keeps
# the lock in its cache folder, puts nothing into the planted folder, and removes the lock's
# files when it ends. The program runs in a mount namespace of its own with a fresh /tmp, so
# that the machine's /tmp is never touched; the test's folder and the X server's sockets are
# mounted back into it.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
[ "$(id -u)" = 0 ] || { echo "SKIP: needs the superuser"; exit 77; }
id nobody >/dev/null 2>&1 || fail "no user 'nobody' to plant the folder"
command -v unshare >/dev/null || fail "unshare is missing (Debian package util-linux)"
allow_output "warning: QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'"
start_display
home="$E2E_DIR/home"
mkdir -m 700 "$home"
cache="$home/.cache/papirel"
report="$E2E_DIR/planted-after"

# Runs the program in a private /tmp holding the planted folder; what the folder holds after
# the program ended is written to $report.
cat >"$E2E_DIR/in-private-tmp" <<EOF
#!/usr/bin/env bash
set -euo pipefail
if [ -z "\${PAPIREL_PRIVATE_TMP:-}" ]; then
    PAPIREL_PRIVATE_TMP=1 exec unshare --mount "\$0"
fi
mount --make-rprivate /
exec 3</tmp
mount -t tmpfs -o mode=1777 papirel-e2e-tmp /tmp
mkdir -p "$E2E_DIR" /tmp/.X11-unix
mount --no-canonicalize --bind "/proc/self/fd/3/${E2E_DIR#/tmp/}" "$E2E_DIR"
mount --no-canonicalize --bind /proc/self/fd/3/.X11-unix /tmp/.X11-unix
exec 3<&-
runuser -u nobody -- mkdir -m 777 /tmp/papirel-0
status=0
env -u XDG_RUNTIME_DIR -u XDG_CACHE_HOME HOME="$home" "$PROGRAM_FILE" || status=\$?
{ stat -c '%a %U' /tmp/papirel-0; ls -A /tmp/papirel-0; } >"$report"
exit "\$status"
EOF
chmod 755 "$E2E_DIR/in-private-tmp"

papirel_exe="$E2E_DIR/in-private-tmp" start_papirel Papirel
wait_for 30 sh -c "find '$cache' -name 'papirel-*.lock' | grep -q ." ||
    fail "no lock in the cache folder"
[ "$(stat -c '%a %U' "$cache")" = "700 root" ] || fail "the cache folder is not root's alone"
[ ! -e /tmp/papirel-0 ] || [ "$(stat -c %U /tmp/papirel-0)" != nobody ] ||
    fail "the planted folder reached the machine's /tmp"
quit_papirel
[ -z "$(ls -A "$cache")" ] || fail "the lock's files stayed: $(ls -A "$cache")"
[ "$(cat "$report")" = "777 nobody" ] ||
    fail "the planted folder was used or changed: $(cat "$report")"
expect_output "$(file_failure 'creating the folder' 'papirel-0' \
    "not this user's alone: the lock is kept elsewhere")" 1
echo "lock place as the superuser: ok"
