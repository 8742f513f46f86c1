#!/usr/bin/env bash
# The installer with the keyboard alone and a screen reader's view of it: starts its own X server
# (Xvfb), session bus, accessibility bus and window manager, then walks the wizard twice with
# xdotool while a client of the accessibility bus (a11y_walk.py) checks focus, names, states and
# events: once to a finished demo build, once removing it again, once through a failed build's
# Try Again and Back.
#
#   a11y_keyboard_test.sh INSTALLER [DUMP]   DUMP: where to write the install page's tree and events
#
# Exits 77 (skipped) when a needed program or package is missing.
set -euo pipefail

installer=$1
dump=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"

for tool in Xvfb xdotool xdpyinfo openbox dbus-launch; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
[ -x "$at_spi_launcher" ] || { echo "SKIP: at-spi2-core is not installed"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }

work=$(mktemp -d)
helpers=()  # stopped last, in reverse
installer_pid=""
bus_pid=""


cleanup() {
  [ -n "$installer_pid" ] && stop "$installer_pid"
  for pid in $(build_processes "$work/"); do kill -9 "$pid" 2>/dev/null || true; done
  for ((i = ${#helpers[@]} - 1; i >= 0; i--)); do stop "${helpers[i]}"; done
  # The session bus and what it started on demand (the accessibility registry) go with it.
  [ -n "$bus_pid" ] && stop "$bus_pid"
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# --- X server, buses, window manager ------------------------------------------------------------

start_own_xvfb
unset WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb

start_accessibility_buses
start_openbox

# --- the walks ----------------------------------------------------------------------------------

# A home with a game where the wizard offers to reuse one, and a stand-in compiler.
start_installer() {
  local home=$1; shift
  mkdir -p "$home/Library/Application Support/Kestrune/game" "$work/toolchain/usr/bin"
  echo "placeholder, not a game" > "$home/Library/Application Support/Kestrune/game/lithtech.exe"
  printf '#!/bin/sh\nexit 0\n' > "$work/toolchain/usr/bin/clang"
  chmod +x "$work/toolchain/usr/bin/clang"
  env HOME="$home" DEVELOPER_DIR="$work/toolchain" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    KSTN_DEMO_STEP_SECONDS=0.3 "$@" "$installer" >"$work/installer.log" 2>&1 &
  installer_pid=$!
}

walk() {
  local mode=$1
  if ! A11Y_DUMP="$dump" /usr/bin/python3 "$here/a11y_walk.py" "$mode"; then
    echo "installer output:" >&2; cat "$work/installer.log" >&2
    fail "the $mode walk"
  fi
}

start_installer "$work/home-finish"
walk finish
wait_for 10 sh -c "! kill -0 $installer_pid 2>/dev/null" || fail "Finish did not end the installer"
status=0
wait "$installer_pid" || status=$?
installer_pid=""
[ $status = 0 ] || fail "the installer ended with status $status after Finish"
[ -d "$work/home-finish/Applications/Kestrune Native.app" ] || fail "the demo build made no application"
echo "ok: welcome to Finish with the keyboard alone"

# The second visit: the built game is there, and the keyboard removes it.
start_installer "$work/home-finish"
walk remove
wait_for 10 sh -c "! kill -0 $installer_pid 2>/dev/null" || fail "Escape did not end the installer after the removal"
installer_pid=""
[ ! -e "$work/home-finish/Applications/Kestrune Native.app" ] || fail "the game is still there"
[ -d "$work/home-finish/.local/share/Trash/files/Kestrune Native.app" ] || fail "the game is not in the trash"
echo "ok: Remove… and Remove with the keyboard alone"

dump=""
start_installer "$work/home-failed" KSTN_DEMO_FAIL_AT=3
walk failed
stop "$installer_pid"
installer_pid=""
echo "ok: a failed build, Try Again and Back with the keyboard alone"
