#!/bin/sh
# Stands in for `systemd-run --user --scope --property=Delegate=yes -- COMMAND...` where no service
# manager runs: a fresh cgroup (the "scope") below the caller's own for this process, then COMMAND
# in it. As root only; the scope is left for the test to remove, as --collect would.
while [ "$#" -gt 0 ] && [ "$1" != "--" ]; do shift; done
shift
root=$(awk '$3 == "cgroup2" { print $2; exit }' /proc/self/mounts)
[ -n "$root" ] || exit 1
scope="$root/fake-run-$$.scope"
mkdir "$scope" && echo 0 > "$scope/cgroup.procs" || exit 1
exec "$@"
