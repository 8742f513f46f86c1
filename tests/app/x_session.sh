# What the window tests share, sourced by them: stopping a process, waiting for a condition,
# finding the builds they started, and an Xvfb of their own. The sourcing script sets `work`
# (its temporary folder), `helpers` (processes stopped last) and `fail`.

at_spi_launcher=/usr/libexec/at-spi-bus-launcher  # from at-spi2-core

# Stops a process: SIGTERM, then SIGKILL if it is still there after 5 s.
stop() {
  local pid=$1
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null || true
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
  local seconds=$1; shift
  local end=$((SECONDS + seconds))
  until "$@"; do
    [ $SECONDS -lt $end ] || return 1
    sleep 0.1
  done
}

# When a process began (clock ticks since boot), empty when it is gone: with its number, this
# names one process, where a number alone may be taken again by another on a busy machine.
start_time() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
  stat=${stat##*) }
  echo "$stat" | awk '{print $20}'
}

# Processes (other than the installer) whose environment holds a HOME under the given prefix.
build_processes() {
  local prefix=$1 env pid
  for env in /proc/[0-9]*/environ; do
    pid=${env#/proc/}; pid=${pid%/environ}
    [ "$pid" = "$$" ] && continue
    [ "$pid" = "${installer_pid:-none}" ] && continue
    if tr '\0' '\n' 2>/dev/null < "$env" | grep -q "^HOME=$prefix"; then
      # Not zombies: they are gone, only waiting to be reaped.
      [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" = Z ] || echo "$pid"
    fi
  done
}

# Starts Xvfb on a display number of our own, away from the low ones other programs pick by
# habit, and exports DISPLAY. A white desktop (-wr): transparent pixels that reach the screen
# uncomposited show black. -noreset: no server reset (refusing connections meanwhile) each time
# a probe disconnects.
start_own_xvfb() {
  local candidate pid
  for _ in $(seq 10); do
    candidate=$((200 + RANDOM % 700))
    { [ -e "/tmp/.X$candidate-lock" ] || [ -e "/tmp/.X11-unix/X$candidate" ]; } && continue
    Xvfb ":$candidate" -wr -noreset -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pid=$!
    if wait_for 60 sh -c "DISPLAY=:$candidate xdpyinfo >/dev/null 2>&1 || ! kill -0 $pid 2>/dev/null" \
       && kill -0 "$pid" 2>/dev/null && DISPLAY=":$candidate" xdpyinfo >/dev/null 2>&1; then
      helpers+=("$pid")
      export DISPLAY=":$candidate"
      return 0
    fi
    kill "$pid" 2>/dev/null || true
  done
  fail "Xvfb did not start: $(cat "$work/xvfb.log")"
}

# Starts openbox on DISPLAY and waits until it manages the screen.
start_openbox() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  helpers+=($!)
  wait_for 60 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' \
    || fail "openbox did not start on $DISPLAY: $(cat "$work/openbox.log")"
}

# Starts a session bus (its pid in `bus_pid`; what it starts on demand goes with it) and the
# accessibility bus, for tests that listen as a screen reader does.
start_accessibility_buses() {
  eval "$(dbus-launch --sh-syntax)"
  bus_pid=$DBUS_SESSION_BUS_PID
  "$at_spi_launcher" --launch-immediately >"$work/at-spi.log" 2>&1 &
  helpers+=($!)
}
