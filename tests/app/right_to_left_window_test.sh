#!/usr/bin/env bash
# The window in Arabic on a real X server (Xvfb, no window manager): the title bar's close and
# minimise buttons are drawn at its left, and the leftmost button of the row is Cancel, which
# ends the installer on the welcome page. The bundle is copied with a small Arabic translation,
# since the program takes its translations from its own Resources.
#   right_to_left_window_test.sh BUNDLE ARABIC_QM
# Exits 77 (skipped) when a needed program is missing.
set -euo pipefail
bundle=$1 arabic=$2
title='Kestrune Native Installer'
for tool in Xvfb xdotool xwininfo xdpyinfo import convert; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
helpers=()
installer_pid=""
source "$(dirname "$0")/x_session.sh"
cleanup() {
  [ -n "$installer_pid" ] && stop "$installer_pid"
  for ((i = ${#helpers[@]} - 1; i >= 0; i--)); do stop "${helpers[i]}"; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [ -n "${DISPLAY:-}" ] && import -window root "${TMPDIR:-/tmp}/kestrune-right-to-left-failure.png" 2>/dev/null &&
    echo "screenshot: ${TMPDIR:-/tmp}/kestrune-right-to-left-failure.png" >&2
  exit 1
}

cp -a "$bundle" "$work/bundle"
cp "$arabic" "$work/bundle/Resources/translations/kestrune_ar.qm"

start_own_xvfb
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
mkdir -p "$work/home"
setsid env --default-signal=INT HOME="$work/home" LANGUAGE=ar LANG=C.UTF-8 \
  "$work/bundle/bin/kestrune-installer" >"$work/installer.log" 2>&1 &
installer_pid=$!
window=""
find_window() {
  window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n1)
  [ -n "$window" ]
}
wait_for 60 find_window || fail "no window titled '$title': $(cat "$work/installer.log")"
info=$(xwininfo -id "$window")
wx=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
wy=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")

# The close button's red, at a point of the window given in its own coordinates.
red_at() {
  import -window root "$work/shot.png"
  local rgb
  rgb=$(convert "$work/shot.png" -format "%[fx:int(255*p{$((wx + $1)),$((wy + $2))}.r)] %[fx:int(255*p{$((wx + $1)),$((wy + $2))}.g)] %[fx:int(255*p{$((wx + $1)),$((wy + $2))}.b)]" info:)
  read -r r g b <<<"$rgb"
  [ "$r" -gt 180 ] && [ "$g" -lt 140 ] && [ "$b" -lt 120 ]
}
# Mirrored, the close button's red stands 9 points from the left edge (beside its white cross);
# English draws it as far from the right edge, where Arabic has the window's icon.
wait_for 60 red_at 9 15 || fail "no close button at the title bar's left"
red_at 510 15 && fail "a close button at the title bar's right too"
echo "ok: the title bar's close button is at its left"

# The row reversed: Cancel stands where English has Back, leftmost; on the welcome page it ends
# the installer.
xdotool mousemove $((wx + 57)) $((wy + 378)) click 1
wait_for 5 sh -c "! kill -0 $installer_pid 2>/dev/null" || fail "the leftmost button did not end the installer: no Cancel there"
installer_pid=""
echo "ok: Cancel is the leftmost button"
