#!/usr/bin/env bash
# The installer under a Wayland compositor: weston 10's headless backend, with a private session
# bus, the accessibility bus and a fake notification server. The window draws what --render-page
# draws; a walk by names and actions (Wayland gives a client no screen coordinates) reaches the
# finished screen with the demo builder; the notice and the dock's signals reach the bus; the
# painted minimise button asks the compositor to minimise the window. The headless backend has no
# input devices, so the title bar drag runs under weston's X11 backend inside an Xvfb of our own,
# whose pointer xdotool drives: the press asks the compositor to move the window.
#
#   wayland_test.sh INSTALLER
#
# Exits 77 (skipped) when weston, Qt's Wayland platform or another needed package is missing.
set -euo pipefail

installer=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
source "$here/desktop_session.sh"

for tool in weston weston-screenshooter dbus-launch dbus-monitor dbus-send convert compare Xvfb xdotool xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
platforms=$(/usr/bin/qtpaths6 --plugin-dir 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)/platforms
compgen -G "$platforms/libqwayland-*.so" >/dev/null || { echo "SKIP: qt6-wayland is not installed"; exit 77; }
[ -x "$at_spi_launcher" ] || { echo "SKIP: at-spi2-core is not installed"; exit 77; }
/usr/bin/python3 -c 'import pyatspi, dbusmock, dbus' 2>/dev/null \
  || { echo "SKIP: python3-pyatspi, python3-dbusmock or python3-dbus is not installed"; exit 77; }

work=$(mktemp -d)
start_desktop_session_state
trap end_desktop_session EXIT

fail() {
  echo "FAIL (wayland): $*" >&2
  [ -f "$work/installer.log" ] && { echo "installer output:" >&2; grep -v 'wl_\|xdg_\|zwp_\|zxdg_' "$work/installer.log" | tail -40 >&2; }
  if [ -n "${last_shot:-}" ] && [ -f "$last_shot" ]; then
    cp "$last_shot" "${TMPDIR:-/tmp}/kestrune-wayland-test-failure.png"
    echo "screenshot: ${TMPDIR:-/tmp}/kestrune-wayland-test-failure.png" >&2
  fi
  exit 1
}
pass() { echo "ok (wayland): $*"; }

# --- the compositor -------------------------------------------------------------------------------

# No X server and no other compositor: only ours.
unset DISPLAY WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
# A plain background and no panel, so that the window is all that is not background.
background='#204060'
cat > "$work/weston.ini" <<INI
[shell]
background-color=0xff${background#\#}
panel-position=none
INI
export WAYLAND_DISPLAY="kestrune-test-$$"
# --use-pixman: the headless backend draws nothing without it; --debug: for the screenshooter.
weston --config="$work/weston.ini" --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
  --socket="$WAYLAND_DISPLAY" --idle-time=0 --debug >"$work/weston.log" 2>&1 &
helpers+=($!)

shots="$work/shots"
mkdir -p "$shots"
# Takes a picture of the whole output into $last_shot.
screenshot() {
  rm -f "$shots"/wayland-screenshot-*.png
  (cd "$shots" && timeout 10 weston-screenshooter >/dev/null 2>&1) || return 1
  last_shot=$(ls "$shots"/wayland-screenshot-*.png 2>/dev/null | head -1)
  [ -n "$last_shot" ] && mv "$last_shot" "$shots/shot.png" && last_shot="$shots/shot.png"
}
wait_for 20 screenshot || fail "weston did not start: $(cat "$work/weston.log")"
export QT_QPA_PLATFORM=wayland
# Under LeakSanitizer: Qt's Wayland libraries keep no frame pointers, and the leaks they leave at
# exit are suppressed by their names deeper in the stack, which only the slow unwinder reaches.
[ -n "${LSAN_OPTIONS:-}" ] && export LSAN_OPTIONS="$LSAN_OPTIONS:fast_unwind_on_malloc=0"
pass "weston's headless backend answers on $WAYLAND_DISPLAY"

start_accessibility_buses
start_notification_server
start_monitor

# --- the window draws what --render-page draws ----------------------------------------------------

HOME="$work/render-home" "$installer" --render-page "$work/welcome.png" || fail "--render-page failed"
convert "$work/welcome.png" -background "$background" -flatten -resize 520x400 "$work/expected.png"

# The compositor draws the window where it likes: it is what is not background, less the pointer
# (which an erosion by 10 pixels wipes out, and shrinks the window by as much). Sets `box`
# (WxH+X+Y), `box_x` and `box_y`; true when it is the window's size.
find_window() {
  local eroded w h x y
  eroded=$(convert "$last_shot" -fill black -opaque "$background" -fill white +opaque black \
    -morphology Erode Square:10 -trim -format '%w %h %X %Y' info:) || return 1
  read -r w h x y <<<"$eroded"
  box_x=$((x - 10)); box_y=$((y - 10))
  box="$((w + 20))x$((h + 20))+$box_x+$box_y"
  [ "$((w + 20))x$((h + 20))" = 520x400 ]
}

# The compositor draws the window where it likes: it is what is not background. Differences at the
# edges of text and shapes (drawn at 2x and scaled, against drawn at 1x) are allowed; a wrong or
# blank page differs in far more than 1 % of its pixels.
window_matches() {
  screenshot || return 1
  find_window || return 1
  convert "$last_shot" -crop "$box" +repage "$work/window.png"
  differing=$(compare -metric AE -fuzz 25% "$work/window.png" "$work/expected.png" null: 2>&1 || true)
  [ "${differing%%.*}" -lt 2080 ] 2>/dev/null
}

# The focus cue that the live window draws on its first control is not in the picture: the page
# opens with the focus on the link, which a static picture does not mark.
start_installer "$work/home" WAYLAND_DEBUG=client
walk wait-heading "Welcome to the Kestrune Native Setup Wizard"
wait_for 20 window_matches || fail "the window does not draw the welcome page as --render-page does \
(found ${box:-nothing}, ${differing:-?} pixels differ)"
pass "the window opens and draws the welcome page as --render-page does ($differing of 208000 pixels differ at the edges)"

# --- a walk by the accessibility bus to the finished screen ---------------------------------------

walk install
walk wait-heading "Completing the Kestrune Native Setup Wizard"
pass "a walk by names and actions reaches the finished screen"

# The headless compositor gives no window the keyboard: the window is not active, so the build's
# end is told to the desktop.
wait_for 60 notified || fail "no notification"
/usr/bin/python3 "$here/desktop_signals.py" check-success "$monitor_log" || fail "what the desktop was told"
pass "the notification and the dock's progress reach the session bus"

# --- the painted minimise button ------------------------------------------------------------------

walk press Minimize
minimised() { grep -q 'xdg_toplevel@[0-9]*\.set_minimized()' "$work/installer.log"; }
wait_for 60 minimised || fail "the minimise button did not ask the compositor to minimise"
pass "the minimise button asks the compositor to minimise the window"

# --- Play from the notice -------------------------------------------------------------------------

invoke_action 1 play
gone() { ! kill -0 "$installer_pid" 2>/dev/null; }
wait_for 20 gone || fail "Play did not end the installer"
status=0; wait "$installer_pid" || status=$?; installer_pid=""
[ $status = 0 ] || fail "the installer ended with status $status after Play"
wait_for 60 test -s "$work/home/viewer.pid" || fail "Play started no game"
viewer=$(cat "$work/home/viewer.pid"); user_programs+=("$viewer")
kill -0 "$viewer" 2>/dev/null || fail "the game did not outlive the installer"
pass "Play starts the game, which outlives the installer"

# --- the title bar drag, with a pointer ---------------------------------------------------------

end_installer
start_own_xvfb
export WAYLAND_DISPLAY="kestrune-test-x11-$$"
weston --config="$work/weston.ini" --backend=x11-backend.so --use-pixman --width=1024 --height=768 \
  --socket="$WAYLAND_DISPLAY" --idle-time=0 --debug >"$work/weston-x11.log" 2>&1 &
helpers+=($!)
wait_for 20 screenshot || fail "weston's X11 backend did not start: $(cat "$work/weston-x11.log")"

# Weston's X11 backend follows the pointer's small steps, not one jump across the screen; and a
# window hears of the pointer only once it has come in from outside.
glide() {
  local x y to_x=$1 to_y=$2 i
  eval "$(xdotool getmouselocation --shell)"
  x=$X; y=$Y
  for i in $(seq 1 20); do
    xdotool mousemove $((x + (to_x - x) * i / 20)) $((y + (to_y - y) * i / 20))
    sleep 0.02
  done
}

start_installer "$work/home-drag" WAYLAND_DEBUG=client
walk wait-heading "Welcome to the Kestrune Native Setup Wizard"
window_drawn() { screenshot && find_window; }
wait_for 20 window_drawn || fail "no window under weston's X11 backend (found ${box:-nothing})"
from_x=$box_x; from_y=$box_y
if [ "$from_x" -gt 20 ]; then xdotool mousemove 5 5; else xdotool mousemove 1015 760; fi
sleep 0.2
# On the painted title bar, away from its icon, title and buttons.
glide $((from_x + 400)) $((from_y + 12))
sleep 0.3
xdotool mousedown 1
sleep 0.2
glide $((from_x + 500)) $((from_y + 72))
xdotool mouseup 1
moved() { screenshot && find_window && [ "$box_x" = $((from_x + 100)) ] && [ "$box_y" = $((from_y + 60)) ]; }
wait_for 60 moved || fail "the drag did not move the window by 100, 60 (from +$from_x+$from_y to $box)"
press_serial=$(sed -n 's/.*wl_pointer@[0-9]*\.button(\([0-9]*\), [0-9]*, 272, 1).*/\1/p' "$work/installer.log" | tail -1)
move_serial=$(sed -n 's/.*-> xdg_toplevel@[0-9]*\.move(wl_seat@[0-9]*, \([0-9]*\)).*/\1/p' "$work/installer.log" | tail -1)
[ -n "$move_serial" ] || fail "the drag asked the compositor for no move"
[ "$move_serial" = "$press_serial" ] || fail "the move was asked with serial $move_serial, not the press's ($press_serial)"
pass "the title bar drag asks the compositor for a move from the press (serial $move_serial), and the window follows"
