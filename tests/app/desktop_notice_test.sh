#!/usr/bin/env bash
# What the desktop learns of a demo build on a real X server (Xvfb) under openbox, with a fake
# notification server (python3-dbusmock) on a private session bus and dbus-monitor recording:
# the percentage in the window's title, the dock's progress, and the notice when the build ends
# while the window is not active; its Play starts the game, which outlives the installer; its
# failure action brings the window back; nothing for a cancel, for a user who is looking, or
# with no server; the notice withdrawn when the user comes back first.
#
#   desktop_notice_test.sh INSTALLER
#
# Exits 77 (skipped) when a needed program or package is missing.
set -euo pipefail

installer=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
source "$here/desktop_session.sh"

for tool in Xvfb xdotool xprop xdpyinfo openbox dbus-launch dbus-monitor dbus-send; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
[ -x "$at_spi_launcher" ] || { echo "SKIP: at-spi2-core is not installed"; exit 77; }
/usr/bin/python3 -c 'import pyatspi, dbusmock, dbus' 2>/dev/null \
  || { echo "SKIP: python3-pyatspi, python3-dbusmock or python3-dbus is not installed"; exit 77; }

work=$(mktemp -d)
start_desktop_session_state
trap end_desktop_session EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/installer.log" ] && { echo "installer output:" >&2; tail -40 "$work/installer.log" >&2; }
  [ -n "${monitor_log:-}" ] && { echo "recorded on the bus:" >&2; tail -60 "$monitor_log" >&2; }
  exit 1
}
pass() { echo "ok: $*"; }

start_own_xvfb
unset WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb
start_accessibility_buses
start_openbox

# The installer's own top-level window (Qt has hidden helper windows with names of their own).
installer_window() {
  local id
  for id in $(xdotool search --pid "$installer_pid" --name 'Kestrune Native Installer' 2>/dev/null); do
    xprop -id "$id" WM_STATE 2>/dev/null | grep -q 'window state' && { echo "$id"; return 0; }
  done
  return 1
}
window_title() { xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'; }

# One scenario: a fresh server and recording, the installer in a fresh home, walked to Install.
# $1 names the home; the rest is the installer's environment.
begin() {
  local name=$1; shift
  start_notification_server
  start_monitor
  start_installer "$work/home-$name" "$@"
  walk install
  window=$(wait_for 60 installer_window >/dev/null && installer_window) || fail "no installer window"
}
finish_scenario() {
  end_installer
  stop_notification_server
}
minimise() {
  xdotool windowminimize "$window"
  wait_for 60 sh -c "xprop -id $window WM_STATE | grep -q Iconic" || fail "openbox did not minimise the window"
}

# --- a build that ends well while the window is minimised: Play ----------------------------------
begin play
title_has_percentage() { window_title "$window" | grep -Eq '^[1-9][0-9]* % – Kestrune Native Installer$'; }
wait_for 20 title_has_percentage \
  || fail "the title does not carry the percentage while building: '$(window_title "$window")'"
pass "the window's title carries the percentage while building: '$(window_title "$window")'"
minimise
walk wait-heading "Completing the Kestrune Native Setup Wizard"
wait_for 60 notified || fail "no notification"
[ "$(window_title "$window")" = "Kestrune Native Installer" ] || fail "the title kept '$(window_title "$window")'"
xprop -id "$window" _NET_WM_STATE WM_HINTS | grep -q "_NET_WM_STATE_DEMANDS_ATTENTION\|[Uu]rgen" || fail "the window asks for no attention"
/usr/bin/python3 "$here/desktop_signals.py" check-success "$monitor_log" || fail "what the desktop was told"
pass "one notification with Play, the dock's progress 0 to 1 then cleared, urgency, attention"
invoke_action 1 play
wait_for 20 sh -c "! kill -0 $installer_pid 2>/dev/null" || fail "Play did not end the installer"
status=0; wait "$installer_pid" || status=$?; installer_pid=""
[ $status = 0 ] || fail "the installer ended with status $status after Play"
viewer_pid_file="$work/home-play/viewer.pid"
wait_for 60 test -s "$viewer_pid_file" || fail "Play started no game"
viewer=$(cat "$viewer_pid_file"); user_programs+=("$viewer")
kill -0 "$viewer" 2>/dev/null || fail "the game did not outlive the installer"
pass "Play starts the game, which outlives the installer, and the installer ends"
finish_scenario

# --- a failure while minimised: the notice brings the failed screen back -------------------------
begin failed KSTN_DEMO_FAIL_AT=3
minimise
walk wait-heading "Setup failed"
wait_for 60 notified || fail "no notification of the failure"
/usr/bin/python3 "$here/desktop_signals.py" check-failure "$monitor_log" || fail "the failure's notice"
invoke_action 1 show
wait_for 60 sh -c "xprop -id $window WM_STATE | grep -q Normal" || fail "the failure's action did not bring the window back"
wait_for 60 sh -c "xprop -root _NET_ACTIVE_WINDOW | grep -qi \"$(printf '0x%x' "$window")\"" \
  || fail "the failure's action did not make the window active"
kill -0 "$installer_pid" || fail "the installer ended"
pass "a failure's notice names the step, and its action brings the failed screen to the front"
finish_scenario

# --- the user cancels while the window is not active: nothing ------------------------------------
begin cancel KSTN_DEMO_STEP_SECONDS=2
minimise
walk press Cancel
walk wait-heading "Select Components"
sleep 1  # a notice would have been asked for at once: give the bus a moment to carry it
[ "$(notify_calls)" = 0 ] || fail "a cancel raised a notification"
pass "a cancel raises nothing"
finish_scenario

# --- the build ends while the user looks at the window: nothing ----------------------------------
begin looking
xdotool windowactivate --sync "$window" 2>/dev/null || true
walk wait-heading "Completing the Kestrune Native Setup Wizard"
sleep 1
[ "$(notify_calls)" = 0 ] || fail "a notification while the window was active"
pass "no notification while the window is active"
finish_scenario

# --- the user comes back before acting on the notice: it is withdrawn -----------------------------
begin back
minimise
walk wait-heading "Completing the Kestrune Native Setup Wizard"
wait_for 60 notified || fail "no notification"
xdotool windowactivate "$window"
wait_for 60 sh -c "grep -q 'member=CloseNotification\$' $monitor_log" || fail "the notice stayed"
pass "the notice is withdrawn when the user comes back first"
finish_scenario

# --- no notification server: nothing shows, nothing waits ----------------------------------------
start_monitor
start_installer "$work/home-none"
walk install
window=$(wait_for 60 installer_window >/dev/null && installer_window)
minimise
walk wait-heading "Completing the Kestrune Native Setup Wizard"
xdotool windowactivate "$window"
walk press Finish
wait_for 10 sh -c "! kill -0 $installer_pid 2>/dev/null" || fail "with no server, Finish did not end the installer"
installer_pid=""
pass "with no notification server the build ends and Finish ends the installer"
