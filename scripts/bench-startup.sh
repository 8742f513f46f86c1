#!/usr/bin/env bash
# Start-up cost of the installer against a minimal Qt Widgets window, on a private Xvfb:
# wall time from start to the first painted frame (the program then quits) and peak memory,
# median of several runs; and the same for a render of the first page to a PNG file.
#   scripts/bench-startup.sh [RUNS]   (default 7)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
cmake --build build --target kestrune-installer minimal_window -- --quiet >/dev/null

installer=build/bundle/bin/kestrune-installer
minimal=build/bench/app/minimal_window
work=$(mktemp -d)
xvfb=""
cleanup() { [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

exec {fd}>"$work/display"
Xvfb -displayfd "$fd" -noreset -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
exec {fd}>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
# No session bus: nothing gets one autolaunched for it.
export QT_QPA_PLATFORM=xcb HOME="$work/home" KSTI_QUIT_AFTER_FIRST_PAINT=1 \
  DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
mkdir -p "$HOME"

# One timed run: appends "wall-seconds peak-kB" to the file $1.
timed() {
  local file=$1; shift
  local start=$EPOCHREALTIME
  /usr/bin/time -f "%M" -o "$work/t" "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
  local end=$EPOCHREALTIME
  echo "$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }') $(cat "$work/t")" >> "$work/$file"
}
median() { sort -n | sed -n "$(( (runs + 1) / 2 ))p"; }
report() {
  local wall mem
  wall=$(cut -d' ' -f1 "$work/$1" | median)
  mem=$(cut -d' ' -f2 "$work/$1" | median)
  awk -v name="$2" -v w="$wall" -v m="$mem" 'BEGIN { printf "%-34s wall %.3f s   peak %.1f MB\n", name, w, m / 1024 }'
}

# The programs take turns, so that a busy machine weighs on all of them alike.
"$minimal" >/dev/null 2>&1; "$installer" >/dev/null 2>&1 || true  # warm the file cache
for _ in $(seq "$runs"); do
  timed minimal "$minimal"
  timed minimal-text "$minimal" --text
  timed window "$installer"
  timed page "$installer" --render-page "$work/page.png"
  timed icon "$installer" --render-icon "$work/icon.png"
done

echo "median of $runs runs, Xvfb $DISPLAY"
report minimal "minimal Qt window, first frame"
report minimal-text "  the same with a line of text"
report window "installer window, first frame"
report page "installer --render-page"
report icon "installer --render-icon"
