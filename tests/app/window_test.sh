#!/usr/bin/env bash
# The installer's window on a real X server (Xvfb): its size and frame, its cut corners, moving
# it by its painted title bar, minimising, a click through to a finished demo build, and the
# close button during a build; and that what the user starts (the game, the log viewer) outlives
# the installer however it ends. Starts its own X server, window manager and compositor.
#
#   window_test.sh INSTALLER bare        no window manager, no compositor
#   window_test.sh INSTALLER openbox     openbox, no compositor
#   window_test.sh INSTALLER composited  openbox and xcompmgr
#
# Exits 77 (skipped) when a needed program is missing.
set -euo pipefail

installer=$1
mode=$2
title='Kestrune Native Installer'

for tool in Xvfb xdotool xwininfo xprop xdpyinfo import convert; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
if [ "$mode" != bare ]; then
  command -v openbox >/dev/null || { echo "SKIP: openbox is not installed"; exit 77; }
fi
if [ "$mode" = composited ]; then
  command -v xcompmgr >/dev/null || { echo "SKIP: xcompmgr is not installed"; exit 77; }
fi

work=$(mktemp -d)
helpers=()     # X server, window manager, compositor: stopped last, in reverse
installer_pid=""
user_programs=()   # games and viewers the checks started for the user: stopped at the end
source "$(dirname "$0")/x_session.sh"

cleanup() {
  [ -n "$installer_pid" ] && stop "$installer_pid"
  for pid in "${user_programs[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  # Whatever a build left behind under our fixture homes.
  for pid in $(build_processes "$work/"); do kill -9 "$pid" 2>/dev/null || true; done
  for ((i = ${#helpers[@]} - 1; i >= 0; i--)); do stop "${helpers[i]}"; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL ($mode): $*" >&2
  if [ -n "${DISPLAY:-}" ]; then import -window root "$work/failure.png" 2>/dev/null && \
    cp "$work/failure.png" "${TMPDIR:-/tmp}/kestrune-window-test-$mode-failure.png" && \
    echo "screenshot: ${TMPDIR:-/tmp}/kestrune-window-test-$mode-failure.png" >&2; fi
  exit 1
}
pass() { echo "ok ($mode): $*"; }

# --- the X server and friends ---------------------------------------------------------------

start_own_xvfb
wait_for 60 xdpyinfo >/dev/null 2>&1 || fail "Xvfb does not answer on $DISPLAY"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
# No session bus: without one, libdbus would autolaunch a bus that outlives the test.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"

[ "$mode" = bare ] || start_openbox
if [ "$mode" = composited ]; then
  xcompmgr >"$work/xcompmgr.log" 2>&1 &
  helpers+=($!)
  # xcompmgr owns _NET_WM_CM_S0 once it composites; it paints the desktop itself (grey).
  sleep 1
  kill -0 "${helpers[-1]}" 2>/dev/null || fail "xcompmgr did not start: $(cat "$work/xcompmgr.log")"
fi

# --- the installer ----------------------------------------------------------------------------

# A home with a game at the location the wizard offers to reuse, and a stand-in compiler.
make_home() {
  local home=$1
  mkdir -p "$home/Library/Application Support/Kestrune/game" "$work/toolchain/usr/bin"
  echo "placeholder, not a game" > "$home/Library/Application Support/Kestrune/game/lithtech.exe"
  printf '#!/bin/sh\nexit 0\n' > "$work/toolchain/usr/bin/clang"
  chmod +x "$work/toolchain/usr/bin/clang"
}

window=""
# start_installer HOME [VAR=VALUE...]
start_installer() {
  local home=$1; shift
  make_home "$home"
  # In a process group of its own with SIGINT at its default, as from a terminal: a job started
  # with & would have SIGINT ignored.
  setsid env --default-signal=INT HOME="$home" DEVELOPER_DIR="$work/toolchain" KSTN_DEMO_STEP_SECONDS=0.2 "$@" \
    "$installer" >"$work/installer.log" 2>&1 &
  installer_pid=$!
  window=""
  wait_for 60 find_window || fail "no window titled '$title' appeared: $(cat "$work/installer.log"); X server $(kill -0 "${helpers[0]}" 2>/dev/null && echo running || echo gone): $(cat "$work/xvfb.log")"
  wait_for 60 first_frame || fail "the window never painted its title bar"
}
# The first frame is out: the title bar shows, neither the desktop nor an unpainted black.
first_frame() {
  measure
  shoot
  local bar
  bar=$(pixel $((wx + 260)) $((wy + 15)))
  [ "$bar" != "$(pixel 3 3)" ] && [ "$bar" != "0,0,0" ]
}
find_window() {
  window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n1)
  [ -n "$window" ]
}
stop_installer() {
  [ -n "$installer_pid" ] && stop "$installer_pid"
  installer_pid=""
}

# Sets wx wy ww wh to the window's place and size on the screen.
measure() {
  local info
  info=$(xwininfo -id "$window")
  wx=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  wy=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  ww=$(awk '/Width:/ {print $2}' <<<"$info")
  wh=$(awk '/Height:/ {print $2}' <<<"$info")
}

# The colour of screen pixels, as "r,g,b", from one screenshot.
shoot() { import -window root "$work/shot.png"; }
pixel() { convert "$work/shot.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:; }

# Clicks a point given in the window's own coordinates.
click_at() {
  measure
  xdotool mousemove $((wx + $1)) $((wy + $2))
  sleep 0.1
  xdotool click 1
}

# The pages before the build, in the order of the installer's page list; Next on each leads on.
pages_before_build=()
while read -r page; do
  [ "$page" = install ] && break
  pages_before_build+=("$page")
done < <("$installer" --list-previews)
[ "${pages_before_build[0]:-}" = welcome ] && [ "${pages_before_build[1]:-}" = license ] || \
  fail "the installer lists its pages as: ${pages_before_build[*]:-nothing}"

# The button row: buttons of 87 x 23 points, 8 apart, 14 from the right, 10 from the bottom.
row_y=378
rightmost_x=462   # Cancel; Finish when it stands alone
second_x=367      # Next > / Install
close_x=503       # the title bar's close button
minimise_x=476
bar_y=15
accept_x=40       # the licence's "I accept" radio button
accept_y=286

# --- checks -------------------------------------------------------------------------------------

check_frame() {
  measure
  [ "$ww" = 520 ] && [ "$wh" = 400 ] || fail "the window is ${ww}x${wh}, not 520x400"
  local hints
  hints=$(xprop -id "$window" _MOTIF_WM_HINTS)
  # flags has the decorations bit (2) and decorations are none (the third field 0)
  [[ "$hints" =~ =\ 0x[0-9a-f]*[2367abef],\ 0x[0-9a-f]+,\ 0x0 ]] || fail "the window asks for decorations: $hints"
  if [ "$mode" != bare ]; then
    local extents
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS)
    [[ "$extents" == *"= 0, 0, 0, 0" ]] || fail "the window manager framed the window: $extents"
  fi
  pass "520x400, no decoration"
}

check_corners() {
  shoot
  measure
  local desktop
  desktop=$(pixel 3 3)
  [ "$desktop" != "0,0,0" ] || fail "the desktop is black: corners would not tell"
  local x y colour
  for corner in "0 0" "1 0" "0 1" "2 0" "0 2" "519 0" "518 0" "519 1" "517 0" "519 2"; do
    read -r x y <<<"$corner"
    colour=$(pixel $((wx + x)) $((wy + y)))
    [ "$colour" = "$desktop" ] || fail "corner pixel ($x,$y) is $colour, not the desktop's $desktop"
  done
  colour=$(pixel $((wx + 260)) $((wy + 15)))
  [ "$colour" != "$desktop" ] || fail "the title bar shows the desktop"
  colour=$(pixel $((wx + 0)) $((wy + 399)))
  [ "$colour" != "$desktop" ] || fail "the bottom corner is cut"
  # Cut by a shape where nothing composites; left to the window's alpha where something does.
  local shape
  shape=$(xwininfo -shape -id "$window")
  if [ "$mode" = composited ]; then
    grep -q 'No window shape defined' <<<"$shape" || fail "the window is shaped although a compositor runs"
  else
    grep -q 'Window shape extents' <<<"$shape" || fail "the window is not shaped and nothing composites"
  fi
  pass "top corners show the desktop ($desktop)"
}

check_drag() {
  measure
  local x0=$wx y0=$wy
  xdotool mousemove $((wx + 200)) $((wy + bar_y))
  sleep 0.1
  xdotool mousedown 1
  sleep 0.2
  for _ in 1 2 3 4 5 6; do xdotool mousemove_relative -- 10 5; sleep 0.05; done
  sleep 0.2
  xdotool mouseup 1
  moved() { measure; [ "$wx" = $((x0 + 60)) ] && [ "$wy" = $((y0 + 30)) ]; }
  wait_for 60 moved || fail "dragging the title bar by (60,30) moved the window from ($x0,$y0) to ($wx,$wy)"
  pass "dragging the title bar moves the window"
}

# A click on the background, with no drag, leaves the window where it is, also when the pointer
# then wanders off with no button held.
check_click_stays() {
  measure
  local x0=$wx y0=$wy
  click_at 260 150
  xdotool mousemove_relative -- 40 30
  sleep 0.2
  xdotool mousemove_relative -- 40 30
  sleep 0.3
  measure
  [ "$wx" = "$x0" ] && [ "$wy" = "$y0" ] || fail "a plain click on the background moved the window from ($x0,$y0) to ($wx,$wy)"
  pass "a click without a drag does not move the window"
}

check_minimise() {
  click_at $minimise_x $bar_y
  iconic() { xprop -id "$window" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }
  wait_for 60 iconic || fail "the minimise button did not iconify the window: $(xprop -id "$window" WM_STATE _NET_WM_STATE)"
  xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN || fail "the window manager does not mark it hidden"
  pass "the minimise button iconifies the window"
}

# A stand-in desktop opener, as xdg-open: it starts a long-lived viewer and exits at once. The
# demo's AppRun opens its note with it, so it stands in for the game that Finish starts.
make_opener() {
  mkdir -p "$work/opener"
  cat > "$work/opener/xdg-open" <<'SH'
#!/bin/sh
( sleep 600 & echo $! > "$HOME/viewer.pid.part" && mv "$HOME/viewer.pid.part" "$HOME/viewer.pid" )
exit 0
SH
  chmod +x "$work/opener/xdg-open"
}

# From the welcome page to a finished build, then Finish, as a user clicks through: the game that
# Finish starts outlives the installer and was never its child.
check_click_through() {
  local home="$work/home-through"
  make_opener
  start_installer "$home" PATH="$work/opener:$PATH"
  local log="$home/Library/Application Support/Kestrune Native/logs/build.log"
  local page
  for page in "${pages_before_build[@]}"; do
    if [ "$page" = license ]; then
      click_at $second_x $row_y   # licence: Next > is dead until the notice is accepted
      sleep 0.3
      click_at $accept_x $accept_y  # licence: "I accept the terms of this notice"
      sleep 0.3
    fi
    click_at $second_x $row_y   # Next > (the game already here is chosen); Install on the last
    sleep 0.3
  done
  wait_for 60 test -s "$log" || fail "Install started no build (no log at $log)"
  done_building() { grep -q '\[13/13\]' "$log" && [ -d "$home/Applications/Kestrune Native.app" ] && [ -z "$(build_processes "$home")" ]; }
  wait_for 30 done_building || fail "the demo build did not finish: $(tail -n3 "$log")"
  sleep 0.5
  kill -0 "$installer_pid" 2>/dev/null || fail "the installer ended before Finish"
  installer_pid_was=$installer_pid
  click_at $rightmost_x $row_y   # Finish
  wait_for 5 sh -c "! kill -0 $installer_pid 2>/dev/null" || fail "Finish did not end the installer"
  local status=0
  wait "$installer_pid" 2>/dev/null || status=$?
  installer_pid=""
  [ $status = 0 ] || fail "the installer ended with status $status after Finish"
  wait_for 60 test -s "$home/viewer.pid" || fail "Finish did not start the game"
  local game finished_pid=$installer_pid_was
  game=$(cat "$home/viewer.pid")
  sleep 4
  kill -0 "$game" 2>/dev/null || fail "the game started by Finish did not outlive the installer by 4 s"
  local parent
  parent=$(awk '{print $4}' "/proc/$game/stat")
  [ "$parent" != "$finished_pid" ] || fail "the game is the installer's child"
  pass "welcome -> licence (accepted) -> source -> components -> build -> Finish; the game runs on (parent $parent)"
}

# --- what the user starts outlives the installer, however it ends ------------------------------

play_x=237; play_y=193         # the welcome page's "Play Kestrune Native"
show_log_x=152; show_log_y=259   # the failed screen's "Show log"

# Read by every bash the build starts (BASH_ENV): the first leaves a worker that ignores SIGTERM,
# so that ending the installer has to use its exit grace.
make_stubborn_worker() {
  cat > "$work/stubborn.sh" <<'SH'
if mkdir "$HOME/worker.started" 2>/dev/null; then
  sh -c 'trap "" TERM; echo $$ > "$HOME/worker.pid"; exec sleep 600' </dev/null >/dev/null 2>&1 &
fi
SH
}

# An application folder already in place, as from an earlier build: its AppRun opens a viewer
# through the desktop opener, as the demo's does.
make_installed_game() {
  local app="$1/Applications/Kestrune Native.app"
  mkdir -p "$app"
  printf '#!/bin/sh\n(xdg-open "$0" </dev/null >/dev/null 2>&1 &)\n' > "$app/AppRun"
  chmod +x "$app/AppRun"
}

# From the welcome page through the licence (accepted) to Install.
click_on_to_install() {
  local page
  for page in "${pages_before_build[@]}"; do
    [ "$page" = license ] && { click_at $accept_x $accept_y; sleep 0.3; }
    click_at $second_x $row_y
    sleep 0.3
  done
}

# Ends the installer in one of the ways a user or a session does, with a build running.
end_installer() {
  case $1 in
  close) click_at $close_x $bar_y ;;
  term) kill -TERM "$installer_pid" ;;
  second-int)
    kill -INT "$installer_pid"
    sleep 0.5
    kill -0 "$installer_pid" 2>/dev/null || fail "the first SIGINT ended the installer before its grace"
    kill -INT "$installer_pid"
    ;;
  cancel) click_at $rightmost_x $row_y ;;
  esac
}

# The program in $HOME/viewer.pid still runs 4 s after the installer (pid $2) ended, at $4 (in
# ms of the epoch), and is not its child.
check_user_program_runs_on() {
  local home=$1 ended_pid=$2 what=$3 ended_ms=$4 program parent
  wait_for 60 test -s "$home/viewer.pid" || fail "$what: nothing was started for the user"
  program=$(cat "$home/viewer.pid")
  user_programs+=("$program")
  local left_ms=$((4000 - ($(date +%s%3N) - ended_ms)))
  [ $left_ms -le 0 ] || sleep "$((left_ms / 1000)).$(printf '%03d' $((left_ms % 1000)))"
  kill -0 "$program" 2>/dev/null || fail "$what: the program started for the user did not outlive the installer by 4 s"
  parent=$(awk '{print $4}' "/proc/$program/stat")
  [ "$parent" != "$ended_pid" ] || fail "$what: the program started for the user is the installer's child"
}

# The game from the welcome page's play button, then a build whose worker ignores SIGTERM, then
# the installer ends: the game runs on, and the build is gone within 5 s, reaped.
check_game_outlives_end() {
  local how=$1 home="$work/home-game-$1"
  make_installed_game "$home"
  start_installer "$home" PATH="$work/opener:$PATH" BASH_ENV="$work/stubborn.sh" KSTN_DEMO_STEP_SECONDS=20
  click_at $play_x $play_y
  wait_for 60 test -s "$home/viewer.pid" || fail "$how: the play button started no game"
  click_on_to_install
  wait_for 60 test -s "$home/worker.pid" || fail "$how: the build's stubborn worker did not start"
  local worker worker_start pid=$installer_pid begun=$SECONDS
  worker=$(cat "$home/worker.pid")
  worker_start=$(start_time "$worker")
  end_installer "$how"
  wait_for 6 sh -c "! kill -0 $pid 2>/dev/null" || fail "$how: the installer did not end"
  local ended_ms
  ended_ms=$(date +%s%3N)
  wait "$pid" 2>/dev/null || true
  installer_pid=""
  # The worker holds the installer for its grace; a second SIGINT cuts the grace short.
  if [ "$how" = second-int ]; then
    [ $((SECONDS - begun)) -lt 3 ] || fail "second SIGINT: the installer waited out its grace ($((SECONDS - begun)) s)"
  else
    [ $((SECONDS - begun)) -ge 2 ] || fail "$how: the installer ended before its grace, with a worker still running"
  fi
  # The worker by its start time too: on a busy machine its number may already be another's.
  gone() {
    [ -z "$(build_processes "$home" | grep -vx "$(cat "$home/viewer.pid")")" ] &&
      [ "$(start_time "$worker")" != "$worker_start" ]
  }
  wait_for 5 gone || fail "$how: the build's processes outlived the installer by 5 s: worker $(cat "/proc/$worker/stat" 2>/dev/null || echo gone); $(build_processes "$home" | tr '\n' ' ')"
  check_user_program_runs_on "$home" "$pid" "$how" "$ended_ms"
  pass "$how during a build whose worker ignores SIGTERM: the game from the play button runs on, the build is gone and reaped"
}

# Show log after a failed build opens a viewer through the desktop opener; Cancel on the failed
# screen ends the installer and leaves the viewer running.
check_viewer_outlives_cancel() {
  local home="$work/home-viewer"
  start_installer "$home" PATH="$work/opener:$PATH" KSTN_DEMO_FAIL_AT=2
  local log="$home/Library/Application Support/Kestrune Native/logs/build.log"
  click_on_to_install
  wait_for 60 grep -q 'FAILED at step 2' "$log" 2>/dev/null || fail "the build did not fail as asked"
  # The failed screen comes with the build's end, which its last process's exit tells.
  build_over() { [ -z "$(build_processes "$home")" ]; }
  wait_for 60 build_over || fail "the failed build did not end: $(build_processes "$home" | tr '\n' ' ')"
  click_at $show_log_x $show_log_y
  wait_for 60 test -s "$home/viewer.pid" || fail "Show log started no viewer"
  local pid=$installer_pid
  end_installer cancel
  wait_for 3 sh -c "! kill -0 $pid 2>/dev/null" || fail "Cancel on the failed screen did not end the installer"
  local ended_ms
  ended_ms=$(date +%s%3N)
  wait "$pid" 2>/dev/null || true
  installer_pid=""
  check_user_program_runs_on "$home" "$pid" "Show log, then Cancel" "$ended_ms"
  pass "Show log after a failed build, then Cancel: the viewer runs on"
}

check_user_programs_outlive_installer() {
  make_opener
  make_stubborn_worker
  local how
  for how in close term second-int; do check_game_outlives_end "$how"; done
  check_viewer_outlives_cancel
}

# Opens the wizard on the licence (accepted) and clicks on to a running demo build whose steps
# take 20 s: a build left on its own would still be asleep in its step when we look, not ended
# by writing to a closed pipe.
start_slow_build() {
  local home=$1
  start_installer "$home" KSTI_PAGE=license KSTN_DEMO_STEP_SECONDS=20
  local log="$home/Library/Application Support/Kestrune Native/logs/build.log"
  local page
  for page in "${pages_before_build[@]:1}"; do   # from the licence (accepted) on
    click_at $second_x $row_y
    sleep 0.3
  done
  wait_for 60 grep -q '\[1/13\]' "$log" || fail "the build did not get going"
  [ -n "$(build_processes "$home")" ] || fail "no build processes seen"
}

check_close_during_build() {
  local home="$work/home-close"
  start_slow_build "$home"
  local pid=$installer_pid
  click_at $close_x $bar_y
  wait_for 3 sh -c "! kill -0 $pid 2>/dev/null" || fail "the close button did not end the installer at once"
  installer_pid=""
  gone() { [ -z "$(build_processes "$home")" ]; }
  wait_for 2 gone || fail "build processes left behind: $(for p in $(build_processes "$home"); do tr '\0' ' ' < /proc/$p/cmdline; echo; done)"
  check_cleaned_up "$home"
  pass "the close button during a build ends the installer and the whole build, after its clean-up"
}

# The builder's TERM handler ran to its end: its last word is in the log.
check_cleaned_up() {
  local log="$1/Library/Application Support/Kestrune Native/logs/build.log"
  grep -q 'Stopped on request' "$log" || fail "the builder's clean-up was cut short: $(tail -n3 "$log")"
}

# Ctrl-C in the terminal: SIGINT to the installer's whole process group. The script, in a group
# of its own, hears of it from the installer alone, so its clean-up runs.
check_interrupt_during_build() {
  local home="$work/home-interrupt"
  start_slow_build "$home"
  local pid=$installer_pid
  kill -INT -- "-$pid"
  wait_for 3 sh -c "! kill -0 $pid 2>/dev/null" || fail "SIGINT to its group did not end the installer"
  installer_pid=""
  gone() { [ -z "$(build_processes "$home")" ]; }
  wait_for 2 gone || fail "build processes left behind after SIGINT"
  check_cleaned_up "$home"
  pass "SIGINT to the installer's process group ends the installer and the whole build, after its clean-up"
}

# Cancel on the welcome page, with no build: the process ends at once, not only the window.
check_quit_at_once() {
  start_installer "$work/home-quit"
  local pid=$installer_pid
  click_at $rightmost_x $row_y   # welcome: Cancel
  local begun=$(date +%s%N)
  while kill -0 "$pid" 2>/dev/null; do
    [ $(( ($(date +%s%N) - begun) / 1000000 )) -lt 1000 ] || fail "the installer outlived Cancel on the welcome page by a second"
    sleep 0.02
  done
  installer_pid=""
  pass "Cancel with no build ends the installer in $(( ($(date +%s%N) - begun) / 1000000 )) ms"
}

# SIGTERM to the installer (a session's end, a kill from a task manager) stops the build too.
check_signal_during_build() {
  local home="$work/home-signal"
  start_slow_build "$home"
  local pid=$installer_pid
  kill -TERM "$pid"
  wait_for 3 sh -c "! kill -0 $pid 2>/dev/null" || fail "SIGTERM did not end the installer"
  installer_pid=""
  gone() { [ -z "$(build_processes "$home")" ]; }
  wait_for 2 gone || fail "build processes left behind after SIGTERM"
  check_cleaned_up "$home"
  pass "SIGTERM during a build ends the installer and the whole build, after its clean-up"
}

# The X server goes away mid-build (a session's end, a crash): Qt ends the program with exit(1)
# past every destructor; the build must go with it. Ends the X server: the last check of a run.
check_display_lost_during_build() {
  local home="$work/home-lost"
  start_slow_build "$home"
  local pid=$installer_pid
  stop "${helpers[0]}"   # the X server
  wait_for 5 sh -c "! kill -0 $pid 2>/dev/null" || fail "the installer outlived its display"
  installer_pid=""
  gone() { [ -z "$(build_processes "$home")" ]; }
  wait_for 2 gone || fail "build processes left behind when the display went away"
  pass "losing the display during a build ends the installer and the whole build"
}

case $mode in
bare)
  start_installer "$work/home-frame"
  check_frame
  check_corners
  check_drag
  check_click_stays
  check_corners
  stop_installer
  check_click_through
  check_user_programs_outlive_installer
  check_quit_at_once
  check_close_during_build
  check_signal_during_build
  check_interrupt_during_build
  check_display_lost_during_build
  ;;
openbox | composited)
  start_installer "$work/home-frame"
  check_frame
  check_corners
  check_drag
  check_click_stays
  check_minimise
  stop_installer
  ;;
*)
  echo "unknown mode $mode" >&2
  exit 2
  ;;
esac
