#!/usr/bin/env bash
# The second visit on a real X server (Xvfb): a demo build, then the installer run again offers
# Remove…; removing without and then with the build's working files puts them in the trash
# (files/ and info/), drops the menu entry, and never touches the user's own game; a removal
# tried while another installer builds takes nothing. Exits 77 when a needed program is missing.
#
#   remove_walk_test.sh INSTALLER
set -euo pipefail

installer=$1
title='Kestrune Native Installer'

for tool in Xvfb xdotool xwininfo xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
helpers=()
installer_pid=""
source "$(dirname "$0")/x_session.sh"

cleanup() {
  [ -n "$installer_pid" ] && stop "$installer_pid"
  [ -n "${other_pid:-}" ] && stop "$other_pid"
  for pid in $(build_processes "$work/"); do kill -9 "$pid" 2>/dev/null || true; done
  for ((i = ${#helpers[@]} - 1; i >= 0; i--)); do stop "${helpers[i]}"; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }

start_own_xvfb
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"

home="$work/home"
app="$home/Applications/Kestrune Native.app"
support="$home/Library/Application Support/Kestrune Native"
entry="$home/.local/share/applications/io.github.kestrune.KestruneNative.desktop"
trash="$home/.local/share/Trash"
# The user's own game, which the wizard preselects and the build copies from.
own_game="$home/Library/Application Support/Kestrune/game"
mkdir -p "$own_game" "$work/toolchain/usr/bin"
echo "the user's own game" > "$own_game/lithtech.exe"
printf '#!/bin/sh\nexit 0\n' > "$work/toolchain/usr/bin/clang"
chmod +x "$work/toolchain/usr/bin/clang"
own_before=$(find "$own_game" -printf '%p %s %T@\n' | sort | md5sum)

# Points of the window (see window_test.sh for the row's geometry).
row_y=378; rightmost_x=462; second_x=367; leftmost_x=272
close_x=503; bar_y=15
accept_x=40; accept_y=286
remove_x=345; remove_y=193      # the welcome page's "Remove…", beside Play
working_x=22; working_y=179     # the removal page's check box for the working files

# start [ARGUMENT...]: the installer in the test's home; its window in `window`.
start() {
  setsid env HOME="$home" DEVELOPER_DIR="$work/toolchain" KSTN_DEMO_STEP_SECONDS="${step_seconds:-0.1}" \
    "$installer" "$@" >>"$work/installer.log" 2>&1 &
  installer_pid=$!
  window=""
  wait_for 60 find_window "$installer_pid" || fail "no window: $(tail -n5 "$work/installer.log")"
  sleep 0.5
}
find_window() {
  window=$(xdotool search --onlyvisible --pid "$1" --name "^$title\$" 2>/dev/null | head -n1)
  [ -n "$window" ]
}
click_at() {
  local info wx wy
  info=$(xwininfo -id "$window")
  wx=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  wy=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  xdotool mousemove $((wx + $1)) $((wy + $2))
  sleep 0.1
  xdotool click 1
  sleep 0.4
}
ended() { ! kill -0 "$installer_pid" 2>/dev/null; }
# The removal page lists what it found once the sizes are measured: only then is the working
# files' check box drawn at its point, white inside or green where it is ticked.
listed() {
  import -window "$window" "$work/shot.png" 2>/dev/null || return 1
  local at="p{$working_x,$working_y}" r g b
  read -r r g b < <(convert "$work/shot.png" -format "%[fx:int(255*$at.r)] %[fx:int(255*$at.g)] %[fx:int(255*$at.b)]" info:)
  [ "$r $g $b" = "255 255 255" ] || { [ "$g" -gt $((r + 40)) ] && [ "$g" -gt $((b + 40)) ]; }
}
open_removal() {
  wait_for 60 listed || fail "the removal page listed nothing: $(tail -n3 "$work/installer.log")"
}
quit_by_close_button() {
  click_at $close_x $bar_y
  wait_for 10 ended || fail "the close button did not end the installer"
  wait "$installer_pid" 2>/dev/null || true
  installer_pid=""
}
# Welcome, licence (accepted), source (the game here), components, Install.
click_to_install() {
  click_at $second_x $row_y
  click_at $accept_x $accept_y
  for _ in 1 2 3 4; do click_at $second_x $row_y; done
}
demo_build() {
  start
  click_to_install
  built() { [ -x "$app/AppRun" ] && [ -f "$entry" ] && [ -z "$(build_processes "$home")" ]; }
  wait_for 60 built || fail "the demo build did not finish with its menu entry: $(tail -n3 "$support/logs/build.log" 2>/dev/null)"
  sleep 0.5
  quit_by_close_button
}
# The trash holds an entry whose info names the path, percent-encoded as the freedesktop trash
# asks, or plain as Qt 6.4 writes it.
trashed() {
  grep -Fxqs -e "Path=$1" -e "Path=${1// /%20}" "$trash/info/"*.trashinfo
}
own_game_untouched() {
  [ "$(find "$own_game" -printf '%p %s %T@\n' | sort | md5sum)" = "$own_before" ] || fail "the user's own game changed"
}

# --- a build, then Remove… without the working files --------------------------------------------
demo_build
start
click_at $remove_x $remove_y
open_removal
click_at $working_x $working_y   # untick the working files
click_at $second_x $row_y        # Remove
wait_for 60 sh -c "[ ! -e \"$app\" ]" || fail "Remove left the game in place"
sleep 0.5
trashed "$app" || fail "the game is not in the trash: $(ls -R "$trash" 2>&1 | head)"
[ -d "$trash/files/Kestrune Native.app" ] || fail "the trash's files/ lacks the game"
[ ! -e "$entry" ] || fail "the menu entry is still there"
[ -d "$support/game" ] && [ -f "$support/logs/build.log" ] || fail "the working files went although unticked"
own_game_untouched
click_at $rightmost_x $row_y   # Finish
wait_for 10 ended || fail "Finish did not end the installer"
installer_pid=""
pass "Remove without the working files: the game and its entry in the trash, the working files kept"

# --- a build again, then Remove… with the working files -----------------------------------------
demo_build
start
click_at $remove_x $remove_y
open_removal
click_at $second_x $row_y   # Remove, the working files ticked
wait_for 60 sh -c "[ ! -e \"$app\" ] && [ ! -e \"$support/game\" ]" || fail "Remove left the game or its working files"
sleep 0.5
for part in "$support/logs" "$support/game"; do
  [ -e "$part" ] && fail "$part is still there"
  trashed "$part" || fail "$part is not in the trash"
done
[ ! -e "$entry" ] || fail "the menu entry is still there"
own_game_untouched
# Back on the welcome page, the game is no longer installed: Next leads on as on a first visit.
click_at $leftmost_x $row_y
quit_by_close_button
pass "Remove with the working files: all of it in the trash, the user's game untouched"

# --- a removal while another installer builds -----------------------------------------------------
step_seconds=1 start
other_pid=$installer_pid; other_window=$window
click_to_install
wait_for 60 test -s "$support/logs/build.log" || fail "the other installer's build did not start"
before=$(ls "$trash/info" | wc -l)
start --remove
sleep 1
click_at $second_x $row_y   # Remove
sleep 1
[ "$(ls "$trash/info" | wc -l)" = "$before" ] || fail "something went to the trash during another installer's build"
[ -f "$support/logs/build.log" ] || fail "the build's log went during its build"
quit_by_close_button
installer_pid=$other_pid; window=$other_window; other_pid=""
built() { [ -x "$app/AppRun" ] && [ -z "$(build_processes "$home")" ]; }
wait_for 60 built || fail "the other installer's build did not finish: $(tail -n3 "$support/logs/build.log")"
own_game_untouched
pass "a removal during another installer's build took nothing, and the build finished"
