# What the desktop tests share, sourced after x_session.sh: a private session bus with the
# accessibility bus, a fake notification server, a recording of the desktop's signals, a home
# with a game in place, and the installer started in it. The sourcing script sets `work`,
# `fail` and `installer`.

# What the session started, for end_desktop_session to stop: helpers last, in reverse.
start_desktop_session_state() {
  helpers=()
  installer_pid=""
  bus_pid=""
  notification_server=""
  user_programs=()
}

# Stops everything the session started (the test's EXIT trap) and removes `work`.
end_desktop_session() {
  end_installer
  for pid in "${user_programs[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  for pid in $(build_processes "$work/"); do kill -9 "$pid" 2>/dev/null || true; done
  for ((i = ${#helpers[@]} - 1; i >= 0; i--)); do stop "${helpers[i]}"; done
  [ -n "$bus_pid" ] && stop "$bus_pid"
  wait 2>/dev/null || true
  rm -rf "$work"
}

# Starts a notification server (python3-dbusmock's template) on the session bus that shows
# actions, and waits until it owns its name.
start_notification_server() {
  /usr/bin/python3 -m dbusmock --template notification_daemon -p '{"capabilities": "body actions"}' \
    >"$work/notifications.log" 2>&1 &
  notification_server=$!
  helpers+=("$notification_server")
  wait_for 20 bus_has org.freedesktop.Notifications || fail "the fake notification server did not start"
}

stop_notification_server() {
  stop "$notification_server"
  wait_for 10 server_gone || true
}

server_gone() { ! bus_has org.freedesktop.Notifications; }

bus_has() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}

# Records the notification calls and the dock's signals from now on into a new file,
# $monitor_log, in place of the recording before.
monitor_pid=""
monitor_count=0
start_monitor() {
  [ -n "$monitor_pid" ] && stop "$monitor_pid"
  monitor_count=$((monitor_count + 1))
  monitor_log="$work/monitor-$monitor_count.log"
  dbus-monitor --session "interface='org.freedesktop.Notifications'" \
    "interface='com.canonical.Unity.LauncherEntry'" >"$monitor_log" 2>&1 &
  monitor_pid=$!
  helpers+=("$monitor_pid")
  wait_for 60 grep -q 'member=NameAcquired' "$monitor_log" || fail "dbus-monitor did not start"
}

# Notices asked for in the recording.
notify_calls() { grep -c 'member=Notify$' "$monitor_log" || true; }
notified() { grep -q 'member=Notify$' "$monitor_log"; }

# The fake server says the user chose action $2 on notice $1 (the fake numbers its notices 1, 2, ...).
invoke_action() {
  /usr/bin/python3 - "$1" "$2" <<'PY'
import sys, dbus
server = dbus.SessionBus().get_object("org.freedesktop.Notifications", "/org/freedesktop/Notifications")
server.EmitSignal("org.freedesktop.Notifications", "ActionInvoked", "us",
                  [dbus.UInt32(int(sys.argv[1])), sys.argv[2]], dbus_interface="org.freedesktop.DBus.Mock")
PY
}

# A home with a game at the location the wizard offers to reuse, a stand-in compiler, and a
# stand-in desktop opener (as xdg-open) that starts a long-lived viewer: the demo's AppRun opens
# its note with it, so the viewer stands in for the game.
make_home() {
  local home=$1
  mkdir -p "$home/Library/Application Support/Kestrune/game" "$work/toolchain/usr/bin" "$work/opener"
  echo "placeholder, not a game" > "$home/Library/Application Support/Kestrune/game/lithtech.exe"
  printf '#!/bin/sh\nexit 0\n' > "$work/toolchain/usr/bin/clang"
  chmod +x "$work/toolchain/usr/bin/clang"
  cat > "$work/opener/xdg-open" <<'SH'
#!/bin/sh
( sleep 600 & echo $! > "$HOME/viewer.pid.part" && mv "$HOME/viewer.pid.part" "$HOME/viewer.pid" )
exit 0
SH
  chmod +x "$work/opener/xdg-open"
}

# Starts the installer in a fresh home $1, with the environment given after it.
start_installer() {
  local home=$1; shift
  make_home "$home"
  env HOME="$home" DEVELOPER_DIR="$work/toolchain" PATH="$work/opener:$PATH" \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 KSTN_DEMO_STEP_SECONDS=0.25 "$@" \
    "$installer" >"$work/installer.log" 2>&1 &
  installer_pid=$!
}

walk() {
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/desktop_walk.py" "$@" \
    || fail "the walk '$*': $(cat "$work/installer.log")"
}

# Ends the installer if it runs, and forgets it.
end_installer() {
  [ -n "$installer_pid" ] && stop "$installer_pid"
  wait "$installer_pid" 2>/dev/null || true
  installer_pid=""
}
