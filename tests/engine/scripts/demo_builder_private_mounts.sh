#!/bin/bash
# Runs the demo builder as root in a private mount namespace (started by the caller with
# `unshare -m --propagation private`): /dev is a fresh tmpfs, so nothing the builder does there
# reaches the machine's. Sets up the home in WORK as CASE says, runs the builder from a game
# folder, and leaves in WORK: output (what it printed), status (its exit status) and changes (the
# difference of /dev and the home before and after). Exits 77 when the mounts cannot be made.
# Usage: demo_builder_private_mounts.sh BUILDER WORK CASE
#   CASE: read-only-home | log-folder-is-a-link-to-dev | work-folder-is-a-link-to-dev |
#         device-at-the-log
set -u
builder="$1" work="$2" case="$3"
home="$work/home"
support="$home/Library/Application Support/Kestrune Native"

mount -t tmpfs -o mode=755 private-dev /dev || exit 77
mknod -m 666 /dev/null c 1 3 && mknod -m 666 /dev/zero c 1 5 || exit 77
ln -s /proc/self/fd /dev/fd

mkdir -p "$work/game" "$support" "$home/Applications"
echo MZ > "$work/game/lithtech.exe"
case "$case" in
  read-only-home)
    { mount --bind "$home" "$home" && mount -o remount,bind,ro "$home"; } || exit 77
    ;;
  log-folder-is-a-link-to-dev) ln -s /dev "$support/logs" ;;
  work-folder-is-a-link-to-dev) mkdir -p "$support/logs" && ln -s /dev "$support/work" ;;
  device-at-the-log)
    mkdir -p "$support/logs"
    mknod -m 666 "$support/logs/build.log" c 1 3 || exit 77
    ;;
  *) echo "unknown case: $case" >&2; exit 2 ;;
esac

snapshot() { find /dev "$home" -printf '%p %y %m %U %s\n' | LC_ALL=C sort; }
snapshot > "$work/before"
env -i HOME="$home" PATH=/usr/bin:/bin KSTN_DEMO_STEP_SECONDS=0 KSTN_GAME="$work/game" \
  /bin/bash "$builder" < /dev/null > "$work/output" 2>&1
echo $? > "$work/status"
snapshot > "$work/after"
diff "$work/before" "$work/after" > "$work/changes"
exit 0
