#!/usr/bin/env bash
# The installer by ear: the Orca screen reader runs in a private session (its own X server, session
# bus, accessibility bus, window manager and a sound server with a null sink), and the wizard is
# walked by keys alone, Return included: once from welcome through Browse… to Finish, once to a
# failed build, Copy log and Escape. After each key the test waits for what Orca spoke (every
# utterance is a line with "SPEECH OUTPUT" in its debug log) and checks the page's title, the
# focused control and the facts of the page. With remove: a build by keys, then the removal page
# heard item by item, its check box unticked by Space, Remove pressed, and the result heard.
#
#   orca_test.sh INSTALLER [de GERMAN_QM | remove]   (with de: a short walk in German instead)
#
# Exits 77 (skipped) when a needed program or package is missing.
set -euo pipefail

installer=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"

for tool in Xvfb xdotool xdpyinfo openbox dbus-launch pulseaudio orca script; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
[ -x "$at_spi_launcher" ] || { echo "SKIP: at-spi2-core is not installed"; exit 77; }
[ -x /usr/bin/speech-dispatcher ] || { echo "SKIP: speech-dispatcher is not installed"; exit 77; }

work=$(mktemp -d)
helpers=()  # stopped last, in reverse
installer_pid=""
installer_args=()  # after the program's path, as --remove
bus_pid=""
orca_pid=""


cleanup() {
  [ -n "$installer_pid" ] && stop "$installer_pid"
  for pid in $(build_processes "$work/"); do kill -9 "$pid" 2>/dev/null || true; done
  if [ -n "$orca_pid" ]; then
    for pid in $(pgrep -P "$orca_pid" 2>/dev/null || true); do stop "$pid"; done
    stop "$orca_pid"
  fi
  # Speech-dispatcher, started by Orca on demand, knows the private runtime folder.
  for pid in $(pgrep -f "speech-dispatcher" 2>/dev/null || true); do
    tr '\0' '\n' 2>/dev/null < "/proc/$pid/environ" | grep -q "^XDG_RUNTIME_DIR=$work/" && kill "$pid" 2>/dev/null
  done
  for ((i = ${#helpers[@]} - 1; i >= 0; i--)); do stop "${helpers[i]}"; done
  [ -n "$bus_pid" ] && stop "$bus_pid"
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "Orca said (latest first 40):" >&2
  spoken | tail -40 >&2 || true
  echo "active window: $(xdotool getactivewindow getwindowname 2>&1)," \
    "focus: $(xdotool getwindowfocus getwindowname 2>&1)" >&2
  [ -f "$work/installer.log" ] && { echo "installer output:" >&2; grep -v "keyEventError\|Accessible invalid" "$work/installer.log" | tail -20 >&2; }
  exit 1
}

# --- listening to Orca ---------------------------------------------------------------------------

orca_log="$work/orca.log"
# Every utterance so far, a line each (a long one, the failure report, runs over several lines).
spoken() {
  awk '/SPEECH OUTPUT/ { on = 1; sub(/^.*SPEECH OUTPUT: */, "") } on { print } on && /\{.established.: / { on = 0 }' \
    "$orca_log" 2>/dev/null
}
# The number of lines spoken so far: a mark to listen from.
mark() { spoken | wc -l; }
# Whether Orca has said the text (a fixed string) since the mark.
said_since() { spoken | tail -n +$(($1 + 1)) | grep -qF -- "$2"; }
# Whether Orca has said something matching the extended regular expression since the mark.
said_matching() { spoken | tail -n +$(($1 + 1)) | grep -qE -- "$2"; }
# Waits until Orca has said something holding each text since the mark.
heard() {
  local since=$1; shift
  local text
  for text in "$@"; do
    wait_for 45 said_since "$since" "$text" || fail "Orca did not say \"$text\""
  done
}
# How often Orca has said a text since the mark.
times_heard() { spoken | tail -n +$(($1 + 1)) | grep -cF -- "$2" || true; }
# Presses a key and returns the mark from before it.
key() {
  local before
  before=$(mark)
  xdotool key --clearmodifiers "$1"
  echo "$before"
}

# --- the private session ------------------------------------------------------------------------

start_own_xvfb
unset WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

start_accessibility_buses
# Speech needs a sound server, or speech-dispatcher deadlocks and Orca with it.
pulseaudio -n --exit-idle-time=-1 --daemonize=no -L module-native-protocol-unix \
  -L "module-null-sink sink_name=null" >"$work/pulseaudio.log" 2>&1 &
helpers+=($!)
# Orca's speech starts only once the sound server listens: on a loaded machine it can lag.
wait_for 30 test -S "$XDG_RUNTIME_DIR/pulse/native" ||
  fail "the sound server did not start: $(cat "$work/pulseaudio.log")"
start_openbox

# Orca writes its debug log through a buffer, line by line only to a terminal: it gets one (a
# pseudo-terminal of script's), and script copies each line to the log file as it comes.
# Orca names itself "orca" and then refuses to start while any other process of that name runs for
# this user ("pgrep -u UID -x orca"), such as another test's screen reader on the same machine:
# the pgrep it finds first counts only those of this session (its private runtime folder).
mkdir -p "$work/orca-bin"
cat >"$work/orca-bin/pgrep" <<'SH'
#!/bin/sh
if [ "$#" = 4 ] && [ "$1" = -u ] && [ "$3" = -x ] && [ "$4" = orca ]; then
  for pid in $(/usr/bin/pgrep -u "$2" -x orca); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR" && echo "$pid"
  done
  exit 0
fi
exec /usr/bin/pgrep "$@"
SH
chmod +x "$work/orca-bin/pgrep"
HOME="$work/orca-home" GSETTINGS_BACKEND=memory PATH="$work/orca-bin:$PATH" \
  script -q -f -c "/usr/bin/python3 $(command -v orca) --debug-file=/dev/tty" "$orca_log" \
  </dev/null >"$work/orca.out" 2>&1 &
orca_pid=$!
wait_for 60 sh -c "grep -q 'SPEECH OUTPUT' '$orca_log' 2>/dev/null" ||
  fail "Orca did not start speaking; the end of its log: $(tail -n 15 "$orca_log" 2>&1; tail -n 5 "$work/orca.out" 2>&1)"

start_installer() {
  local home=$1; shift
  mkdir -p "$home" "$work/toolchain/usr/bin"
  printf '#!/bin/sh\nexit 0\n' > "$work/toolchain/usr/bin/clang"
  chmod +x "$work/toolchain/usr/bin/clang"
  env HOME="$home" DEVELOPER_DIR="$work/toolchain" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    KSTN_DEMO_STEP_SECONDS=0.4 "$@" "$installer" ${installer_args[@]+"${installer_args[@]}"} \
    >"$work/installer.log" 2>&1 &
  installer_pid=$!
}

ended() { ! kill -0 "$installer_pid" 2>/dev/null; }

# --- in German: a short walk whose names Orca speaks come from a translation --------------------
# The bundle is copied with a small German translation (the program takes its translations from
# its own Resources); Orca must say the page's German title and the German button names.
if [ "${2:-}" = de ]; then
  cp -a "$(dirname "$installer")/.." "$work/bundle"
  cp "$3" "$work/bundle/Resources/translations/kestrune_de.qm"
  installer="$work/bundle/bin/kestrune-installer"
  m=$(mark)
  start_installer "$work/home-de" LANGUAGE=de
  heard "$m" "Willkommen beim Setup-Assistenten von Kestrune Native" "Klicken Sie auf „Weiter“"
  # Tab on until the focus reaches the Next button, said by its German name.
  named=""
  for _ in 1 2 3 4; do
    m=$(key Tab)
    if wait_for 10 said_since "$m" "Weiter"; then named=yes; break; fi
  done
  [ -n "$named" ] || fail "Orca did not say the Next button's German name"
  m=$(key Return)
  heard "$m" "Lizenzvereinbarung"
  m=$(key Escape)
  wait_for 10 ended || fail "Escape on the licence page did not end the installer"
  installer_pid=""
  echo "ok: in German by ear, the page titles and the buttons' names"
  exit 0
fi

# From the welcome page (listening from mark m) to the source page, by Return, Tab and an arrow;
# each page heard with its title and purpose, then its focused control. Leaves m before the
# Return that leaves the licence page.
walk_to_source() {
  heard "$m" "Welcome to the Kestrune Native Setup Wizard" "Click Next to continue" "github.com/kestrune"
  m=$(key Return)
  heard "$m" "License Agreement" "For educational and research purposes only"
  m=$(key Tab)
  heard "$m" "I do not accept the terms of this notice"
  m=$(key Up)
  heard "$m" "I accept the terms of this notice"
  m=$(key Return)
}

# --- the removal page: a build by keys, then each item heard, one unticked, Remove -------------
if [ "${2:-}" = remove ]; then
  home="$work/home-remove"
  app="$home/Applications/Kestrune Native.app"
  support="$home/Library/Application Support/Kestrune Native"
  entry="$XDG_DATA_HOME/applications/io.github.kestrune.KestruneNative.desktop"
  trash="$XDG_DATA_HOME/Trash"
  own_game="$home/Library/Application Support/Kestrune/game"
  mkdir -p "$own_game"
  echo "placeholder, not a game" > "$own_game/lithtech.exe"

  # The build: the game found here, the components, Install; Finish with Launch unticked.
  m=$(mark)
  start_installer "$home"
  walk_to_source
  heard "$m" "Select Game Source" "Use the game already on this"
  m=$(key Return)
  heard "$m" "Select Components"
  m=$(key Return)
  heard "$m" "Completing the Kestrune Native Setup Wizard" "Launch Kestrune Native"
  m=$(key space)
  heard "$m" "not checked"
  m=$(key Return)
  wait_for 10 ended || fail "Return on the finished page did not end the installer"
  installer_pid=""
  [ -x "$app/AppRun" ] && [ -f "$entry" ] && [ -d "$support/game" ] ||
    fail "the build left no game, menu entry or working files to remove"

  # The page with its list: the game and the menu entry with their sizes, then the focus on the
  # working files' check box, ticked, and their size.
  m=$(mark)
  installer_args=(--remove)
  start_installer "$home"
  heard "$m" "Remove Kestrune Native" "Choose what to take off this computer" "It goes to the trash"
  size='[0-9.]+ (bytes|[kKMG]B)'
  for said in "The built game, Kestrune Native: $size" "Its applications menu entry and icon: $size" \
    "$size\. A later build downloads the tools again"; do
    wait_for 45 said_matching "$m" "$said" || fail "Orca did not say \"$said\""
  done
  heard "$m" "The build's working files: the game copy, the downloaded tools, the logs check box checked"
  # Tab: the focus on the buttons, each said by name; then back round to the check box.
  for control in "Back push button" "Remove push button" "Cancel push button" \
    "the downloaded tools, the logs check box checked"; do
    m=$(key Tab)
    heard "$m" "$control"
  done
  # Space unticks the working files; Tab to Remove, Return presses it.
  m=$(key space)
  heard "$m" "not checked"
  m=$(key Tab)
  heard "$m" "Back push button"
  m=$(key Tab)
  heard "$m" "Remove push button"
  m=$(key Return)
  heard "$m" "Moved to the trash: " "The space comes back when you empty the trash"
  wait_for 45 said_matching "$m" "Moved to the trash: $size" || fail "Orca did not say how much went to the trash"

  trashed() { grep -Fxqs -e "Path=$1" -e "Path=${1// /%20}" "$trash/info/"*.trashinfo; }
  [ ! -e "$app" ] && trashed "$app" || fail "the game is not in the trash"
  [ ! -e "$entry" ] && trashed "$entry" || fail "the menu entry is not in the trash"
  [ -d "$support/game" ] && [ -f "$support/logs/build.log" ] || fail "the working files went although unticked"
  [ -f "$own_game/lithtech.exe" ] || fail "the user's own game went"
  # The row now ends with Finish: Tab reaches it by name, Return presses it.
  named=""
  for _ in 1 2 3; do
    m=$(key Tab)
    heard "$m" "push button"
    if said_since "$m" "Finish push button"; then named=yes; break; fi
  done
  [ -n "$named" ] || fail "Orca did not say the Finish button after the removal"
  m=$(key Return)
  wait_for 10 ended || fail "Return on Finish did not end the installer"
  installer_pid=""
  echo "ok: the removal page by ear, its list, a check box unticked by Space, Remove and its result"
  exit 0
fi

# --- welcome to Finish, the source chosen with Browse… ------------------------------------------

# In the home folder, where the file dialog opens: the name alone is typed (Orca echoes each key).
game="$work/home-finish/My Game"
mkdir -p "$game"
echo "placeholder, not a game" > "$game/lithtech.exe"

m=$(mark)
start_installer "$work/home-finish"
walk_to_source
heard "$m" "Select Game Source" "Choose your GOG installer" "Browse"
[ "$(times_heard "$m" "Select Game Source")" = 1 ] || fail "the source page's title was said more than once"
for word in less greater; do
  [ "$(times_heard 0 " $word")" = 0 ] || fail "a label was read with \"$word\""
done

# Return presses the focused Browse…; the dialog takes a typed path; afterwards the focus is back.
m=$(key Return)
heard "$m" "File name"
m=$(mark)
# The name a key at a time, each heard, so that Return comes after the whole name.
for letter in M y space G a m e; do
  m=$(key "$letter")
  heard "$m" "$([ "$letter" = space ] && echo space || echo "$letter")"
done
m=$(key Return)
heard "$m" "Browse" "Chosen: $game"
m=$(key Tab)
key Tab >/dev/null
heard "$m" "Next"
m=$(key Return)

# The components page: the findings, each reached by Tab and said with its state.
heard "$m" "Select Components" "Intro movies"
m=$(key Tab)
heard "$m" "The compiler tools (clang) are installed"
m=$(key Tab)
heard "$m" "Free disk space:" "about 4 GB are needed: enough"
m=$(key Return)  # presses Install, the default button

# Building: the page, then each step by its name; then the success text.
heard "$m" "Installing" "Step "
heard "$m" "Completing the Kestrune Native Setup Wizard" "Kestrune Native is now in the Applications folder" \
  "Launch Kestrune Native"
step_names=$(spoken | tail -n +$((m + 1)) | grep -c "Step [0-9]* of [0-9]*: [A-Z]" || true)
[ "$step_names" -ge 2 ] || fail "Orca said fewer than two step names ($step_names)"
m=$(key space)  # untick Launch: nothing to start here
m=$(key Return)
wait_for 10 ended || fail "Return on the finished page did not end the installer"
installer_pid=""
echo "ok: welcome to Finish by ear, Browse… and Return included"

# --- a failed build, Copy log, Escape -----------------------------------------------------------

mkdir -p "$work/home-failed/Library/Application Support/Kestrune/game"
echo "placeholder, not a game" > "$work/home-failed/Library/Application Support/Kestrune/game/lithtech.exe"
m=$(mark)
start_installer "$work/home-failed" KSTN_DEMO_FAIL_AT=3
walk_to_source
heard "$m" "Select Game Source" "Use the game already on this"
m=$(key Return)
heard "$m" "Select Components"
m=$(key Return)
heard "$m" "Setup failed" "The build stopped at step 3" "asked to fail"
m=$(key Tab)
heard "$m" "Copy log"
m=$(key Return)
heard "$m" "Log copied"
m=$(key Escape)
wait_for 10 ended || fail "Escape on the failed page did not end the installer"
installer_pid=""
echo "ok: a failed build by ear, its report, Copy log's notice and Escape"
