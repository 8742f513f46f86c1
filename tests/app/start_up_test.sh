#!/usr/bin/env bash
# Start-up never hangs and never aborts: a display that cannot be opened is named in one line
# with status 1; a session bus that never answers (a listener that never accepts, and one that
# accepts and never speaks) still lets the window paint and the program end, on a real X server.
# Usage: start_up_test.sh INSTALLER
set -uo pipefail
installer="$1"
work="$(mktemp -d)"
helpers=()
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
cleanup() {
  for pid in "${helpers[@]}"; do stop "$pid"; done
  rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/x_session.sh"
export HOME="$work"
unset QT_QPA_PLATFORM KSTI_PAGE WAYLAND_DISPLAY XDG_SESSION_TYPE

advice='; set DISPLAY or WAYLAND_DISPLAY, or use --render-page'
# A display number with no server behind it.
dead=$((1000 + RANDOM % 5000))
while [ -e "/tmp/.X11-unix/X$dead" ]; do dead=$((dead + 1)); done

# environment (words for env) | the line on standard error
while IFS='|' read -r environment line; do
  [ -n "$environment" ] || continue
  # shellcheck disable=SC2086  # the environment is words
  timeout 30 env -u DISPLAY $environment "$installer" >"$work/out" 2>"$work/err" </dev/null
  status=$?
  expected="kestrune-installer: cannot open the display $line$advice"
  if [ "$status" = 1 ] && [ "$(cat "$work/err")" = "$expected" ] && [ ! -s "$work/out" ]; then
    echo "ok   $environment"
  else
    fail "$environment: status $status (want 1)"
    sed 's/^/  err: /' "$work/err" | head -8
  fi
done <<TABLE
DISPLAY=:$dead|:$dead
XDG_RUNTIME_DIR=$work|(DISPLAY is not set)
XDG_RUNTIME_DIR=$work WAYLAND_DISPLAY=kestrune-none|kestrune-none or (DISPLAY is not set)
XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=wayland|wayland-0
TABLE

if ! command -v Xvfb >/dev/null || ! command -v xdpyinfo >/dev/null || ! command -v python3 >/dev/null; then
  echo "skipped the silent buses: Xvfb, xdpyinfo or python3 is missing"
  [ "$failures" = 0 ] && exit 77
  exit 1
fi
start_own_xvfb

# A listener that never accepts (connections wait in its backlog), and one that accepts and
# never answers; each says "listening" once its socket is there.
cat >"$work/silent_bus.py" <<'PY'
import socket, sys, time
listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
listener.bind(sys.argv[1])
listener.listen(16)
print("listening", flush=True)
held = []
while True:
    if sys.argv[2] == "accepts":
        held.append(listener.accept()[0])
    else:
        time.sleep(3600)
PY
for kind in never-accepts accepts; do
  socket="$work/$kind.socket"
  python3 "$work/silent_bus.py" "$socket" "$kind" >"$work/$kind.log" 2>&1 &
  helpers+=("$!")
  wait_for 20 grep -q listening "$work/$kind.log" || { fail "$kind: the listener did not start"; continue; }
  started=$SECONDS
  DBUS_SESSION_BUS_ADDRESS="unix:path=$socket" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    KSTI_QUIT_AFTER_FIRST_PAINT=1 timeout 60 "$installer" >"$work/out" 2>"$work/err" </dev/null
  status=$?
  if [ "$status" = 0 ]; then
    echo "ok   a bus that $kind: painted and ended in $((SECONDS - started)) s"
  else
    fail "a bus that $kind: status $status (124: still starting after 60 s)"
    sed 's/^/  err: /' "$work/err" | head -8
  fi
done

[ "$failures" = 0 ]
