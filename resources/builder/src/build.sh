#!/bin/bash
# Kestrune Native DEMO builder.
#
# This script stands in for the real builder so that the wizard can be run and watched from a
# clone of the repository. It keeps the builder's side of the bargain with the wizard (the
# source check, the log, the copy of the game, thirteen numbered steps, one step run by parallel
# workers, the failure report, the exit status, the application folder), but it builds no game:
# between those points it only waits and prints what a real build would be doing.
#
# Inputs, from the wizard:
#   KSTN_GAME             a folder holding lithtech.exe, or
#   KSTN_INSTALLER        the store's installer file (checked with innoextract), or neither:
#                         the game already on this computer is used
#   KSTN_INNOEXTRACT      the innoextract program (default: the one on PATH)
#   KSTN_FFMPEG_DOWNLOAD  "1" to fetch the movie tool (the demo only says so)
#   KSTN_INSTALLER_VERSION  the wizard's release, the log's first line for whoever reads it
# Demo controls:
#   KSTN_DEMO_STEP_SECONDS  seconds per step (default 3, so a whole build takes about 45 s)
#   KSTN_DEMO_FAIL_AT       the step number at which to stop with a failure report (default none)
#
# It writes only under the support folder and the application folder in $HOME, and never removes
# the folder it was given: paths are compared with their links resolved. When it cannot write its
# support folder it stops at once with a report; it never writes or removes anything elsewhere.

set -u

STEPS=13
STEP=0
TITLE="Starting"

# As the installer finds it: $HOME when absolute, else the password database's entry.
home="${HOME:-}"
case "$home" in /*) ;; *) home="$(getent passwd "$(id -u)" | cut -d: -f6)" ;; esac
while [ "${#home}" -gt 1 ] && [ "${home%/}" != "$home" ]; do home="${home%/}"; done
SUPPORT_DIR="$home/Library/Application Support/Kestrune Native"
GAME_COPY="$SUPPORT_DIR/game"
WINE_GAME="$home/Library/Application Support/Kestrune/game"
LOG_FILE="$SUPPORT_DIR/logs/build.log"
APP_PATH="$home/Applications/Kestrune Native.app"
WORK_DIR="$SUPPORT_DIR/work"

step_seconds="${KSTN_DEMO_STEP_SECONDS:-3}"
[[ "$step_seconds" =~ ^[0-9]+([.][0-9]+)?$ ]] || step_seconds=3
fail_at="${KSTN_DEMO_FAIL_AT:-0}"
[[ "$fail_at" =~ ^[0-9]+$ ]] || fail_at=0
innoextract="${KSTN_INNOEXTRACT:-$(command -v innoextract || true)}"

# Set once the log is open; until then (and when it cannot be) nothing is logged.
have_log=0

# --- output ----------------------------------------------------------------------------------

log() { [ "$have_log" = 1 ] && printf '%s %s\n' "$(date '+%H:%M:%S')" "$*" >> "$LOG_FILE"; return 0; }
say() { printf '%s\n' "$*"; log "$*"; }

# A fraction of a step's time, for steps that print several lines.
pause() { sleep "$(awk -v s="$step_seconds" -v d="${1:-1}" 'BEGIN { printf "%.3f", s / d }')"; }

step() {
  STEP="$1"
  TITLE="$2"
  say "[$STEP/$STEPS] $TITLE"
  if [ "$fail_at" -eq "$STEP" ]; then
    fail "The demo was asked to fail here (KSTN_DEMO_FAIL_AT=$fail_at)."
  fi
}

# The failure report: its first line, indented explanation, the pointers to the log; exit 1.
fail() {
  log "FAILED at step $STEP: $*"
  echo "The build stopped at step $STEP of $STEPS: $TITLE"
  local line
  for line in "$@" "This is the demo builder: it builds no game."; do echo "  $line"; done
  echo
  if [ "$have_log" = 1 ]; then
    echo "  Full log: $LOG_FILE"
    echo "  If you ask for help, send this log along with your question."
  fi
  exit 1
}

# A cancelled build: note it, then end by the signal itself so that the wizard sees status 15.
on_terminate() {
  log "Stopped on request during step $STEP ($TITLE)."
  trap - TERM
  kill -TERM $$
}
trap on_terminate TERM

innoextract_works() { [ -n "$innoextract" ] && "$innoextract" --version >/dev/null 2>&1; }

# A path with its links, "." and ".." resolved, so that two spellings of one folder compare
# equal; a path that does not exist yet is its folder's resolved path and its own name.
resolved() {
  if [ -d "$1" ]; then
    (CDPATH='' cd -P -- "$1" 2>/dev/null && pwd -P)
  else
    printf '%s/%s\n' "$(CDPATH='' cd -P -- "$(dirname -- "$1")" 2>/dev/null && pwd -P)" "$(basename -- "$1")"
  fi
}

# True when the resolved path $2 lies below the resolved folder $1.
lies_inside() { case "$2/" in "$1"/?*) return 0 ;; *) return 1 ;; esac; }

# The build replaces the game copy, its working folder and the application folder; a source
# there would be removed under its own feet. The copy itself is fine: it is used in place.
check_source_place() {
  local source_real copy_real support_real app_real
  source_real="$(resolved "$source_dir")"
  copy_real="$(resolved "$GAME_COPY")"
  support_real="$(resolved "$SUPPORT_DIR")"
  app_real="$(resolved "$APP_PATH")"
  [ "$source_real" = "$copy_real" ] && return 0
  if lies_inside "$copy_real" "$source_real"; then
    fail "The chosen game folder lies inside the build's own copy of the game, which the build replaces:" \
      "$source_dir" "Choose the game folder itself, or its copy: $GAME_COPY"
  fi
  if lies_inside "$support_real" "$source_real"; then
    fail "The chosen game folder lies inside the build's working folder, which the build rewrites:" \
      "$source_dir" "Choose the game folder itself."
  fi
  if [ "$source_real" = "$app_real" ] || lies_inside "$app_real" "$source_real"; then
    fail "The chosen game folder lies inside the application folder, which the build replaces:" \
      "$source_dir" "Choose the game folder itself."
  fi
  if lies_inside "$source_real" "$copy_real"; then
    fail "The chosen game folder holds the build's own copy of the game, so it cannot be copied there:" \
      "$source_dir" "Choose the game folder itself."
  fi
}

# The log is always a new file in the support folder. What is left at its path is removed only
# when it is a regular file or a symbolic link (the link itself, never what it points to), and only
# when the log's folder lies inside the support folder; anything else there (a device, a FIFO, a
# folder) stays and stops the build. noclobber makes bash create the file exclusively.
open_log() {
  local log_dir support_real
  log_dir="$(dirname "$LOG_FILE")"
  [[ "$home" == /* ]] || fail "The build cannot find your home folder, so it has nowhere to work." \
    "HOME is not an absolute path and the password database names none."
  mkdir -p -- "$log_dir" 2>/dev/null && [ -w "$log_dir" ] ||
    fail "The build cannot write its support folder, so it cannot keep its log or its copy of the game:" \
      "$SUPPORT_DIR"
  support_real="$(resolved "$SUPPORT_DIR")"
  lies_inside "$support_real" "$(resolved "$log_dir")" ||
    fail "The build's log folder leads outside its support folder, so the build does not write there:" "$log_dir"
  # The working folder is emptied and rewritten: a link there would lead the removals elsewhere.
  lies_inside "$support_real" "$(resolved "$WORK_DIR")" && [ ! -L "$WORK_DIR" ] ||
    fail "The build's working folder leads outside its support folder, so the build does not write there:" \
      "$WORK_DIR"
  if [ -L "$LOG_FILE" ] || [ -f "$LOG_FILE" ]; then rm -f -- "$LOG_FILE" 2>/dev/null; fi
  if [ -e "$LOG_FILE" ] || [ -L "$LOG_FILE" ]; then
    fail "Something that is not a log stands where the build writes its log, and it is left alone:" "$LOG_FILE"
  fi
  ( set -o noclobber; : > "$LOG_FILE" ) 2>/dev/null ||
    fail "The build cannot write its log in its support folder:" "$LOG_FILE"
  have_log=1
}

# --- the build ---------------------------------------------------------------------------------

open_log

# Support reads the log from the top: which release of the wizard ran this build comes first.
printf 'kestrune-installer %s\n' "${KSTN_INSTALLER_VERSION:-(version not given)}" >> "$LOG_FILE"
log "Kestrune Native DEMO builder: this is a demo, it builds no game."
log "Source: KSTN_GAME=${KSTN_GAME-<unset>} KSTN_INSTALLER=${KSTN_INSTALLER-<unset>}"
log "innoextract: ${innoextract:-<none>}; movie tool download: ${KSTN_FFMPEG_DOWNLOAD:-0}"
say "Kestrune Native demo builder (a demo: it shows the steps of a build but builds no game)"

step 1 "Checking the game source"
# The wizard passes a folder as KSTN_GAME and anything else as KSTN_INSTALLER, as the source was
# when the build started; by then a chosen folder may be gone, and is passed as an installer file.
# A source that is gone is named for what it looks like: an installer file by its ".exe", anything
# else only as the game source, since what it was cannot be told any more.
source_dir=""
game_folder=""
installer_file=""
if [ -n "${KSTN_GAME+set}" ]; then
  game_folder="$KSTN_GAME"
  [ -e "$game_folder" ] || fail "The chosen game folder does not exist:" "$game_folder"
elif [ -n "${KSTN_INSTALLER+set}" ]; then
  if [ -d "$KSTN_INSTALLER" ]; then
    game_folder="$KSTN_INSTALLER"
  elif [ -e "$KSTN_INSTALLER" ]; then
    installer_file="$KSTN_INSTALLER"
  else
    case "${KSTN_INSTALLER,,}" in
      *.exe) fail "The chosen installer file does not exist:" "$KSTN_INSTALLER" ;;
      *) fail "The chosen game source does not exist; it may have been moved, renamed or removed:" "$KSTN_INSTALLER" ;;
    esac
  fi
fi
if [ -n "$game_folder" ]; then
  [ -d "$game_folder" ] || fail "The chosen game folder is not a folder:" "$game_folder"
  [ -e "$game_folder/lithtech.exe" ] || fail "The folder holds no lithtech.exe, so it is not a Kestrune game folder:" "$game_folder"
  source_dir="$game_folder"
  say "Game folder: $game_folder"
elif [ -n "$installer_file" ]; then
  [ -f "$installer_file" ] || fail "The chosen installer file is not a regular file:" "$installer_file"
  if innoextract_works; then
    if ! "$innoextract" --info "$installer_file" >> "$LOG_FILE" 2>&1; then
      fail "innoextract does not accept this file as a game installer:" "$installer_file"
    fi
    say "Installer accepted by innoextract: $(basename "$installer_file")"
  else
    say "innoextract is not available; the installer could not be checked."
  fi
elif [ -e "$GAME_COPY/lithtech.exe" ]; then
  source_dir="$GAME_COPY"
  say "Using the game already in $GAME_COPY"
elif [ -e "$WINE_GAME/lithtech.exe" ]; then
  source_dir="$WINE_GAME"
  say "Using the game already in $WINE_GAME"
else
  fail "No game was chosen, and none was found on this computer."
fi
[ -z "$source_dir" ] || check_source_place
pause 1

if [ -n "$installer_file" ]; then
  step 2 "Extracting the installer with innoextract"
  innoextract_works || fail "innoextract is needed to unpack the installer but could not be run:" "${innoextract:-<none>}"
  rm -rf "$WORK_DIR/installer"
  mkdir -p "$WORK_DIR/installer"
  if ! "$innoextract" --extract --silent --output-dir "$WORK_DIR/installer" "$installer_file" >> "$LOG_FILE" 2>&1; then
    fail "innoextract could not unpack the installer; see the log for its message."
  fi
  found="$(find "$WORK_DIR/installer" -maxdepth 3 -name lithtech.exe -print -quit)"
  [ -n "$found" ] || fail "The installer unpacked, but it holds no lithtech.exe."
  source_dir="$(dirname "$found")"
  say "Unpacked $(find "$WORK_DIR/installer" -type f | wc -l) files"
else
  step 2 "Reading the game folder"
  say "$(find "$source_dir" -type f | wc -l) files in the game folder"
fi
pause 1

step 3 "Copying the game into the working folder"
# Compared resolved: the copy under another spelling (a trailing slash, a link, "/./") is still
# the copy, and removing it would remove the source.
if [ "$(resolved "$source_dir")" = "$(resolved "$GAME_COPY")" ]; then
  say "The chosen game folder is the game copy; it is used in place."
else
  rm -rf "$GAME_COPY" || fail "The earlier copy of the game could not be removed:" "$GAME_COPY"
  mkdir -p "$GAME_COPY"
  cp -R "$source_dir/." "$GAME_COPY/" 2>> "$LOG_FILE" || fail "The game could not be copied into:" "$GAME_COPY"
fi
# Only what this build unpacked; a chosen folder is never removed.
[ -z "$installer_file" ] || rm -rf "$WORK_DIR/installer"
say "Game copy ready in $GAME_COPY"
pause 1

step 4 "Downloading the build tools (about 0.8 GB)"
for tool in "LLVM toolchain" "Ghidra 11" "Java runtime" "SDL 2 and OpenAL"; do
  say "  $tool ... demo: nothing downloaded"
  pause 4
done

if [ "${KSTN_FFMPEG_DOWNLOAD:-0}" = 1 ]; then
  step 5 "Downloading ffmpeg for the intro movies (about 28 MB)"
  say "  demo: nothing downloaded"
else
  step 5 "Skipping ffmpeg (intro movies not requested)"
fi
pause 1

step 6 "Preparing the Ghidra project"
say "  5 modules to analyse"
pause 1

step 7 "Analysing the code with Ghidra (5 modules, 3 at a time; the longest step)"
# Each module runs in a worker of its own, three at a time, as the real analysis does.
analyse() {
  local module="$1" share="$2" seconds="$3"
  sleep "$(awk -v s="$step_seconds" -v f="$share" 'BEGIN { printf "%.3f", s * f }')"
  say "$(printf '%-13s import+analysis %3ss' "$module" "$seconds")"
}
analyse lithtech.exe 1.0 112 &
analyse d3d.ren 0.4 38 &
analyse cshell.dll 0.7 71 &
wait
analyse object.lto 0.6 64 &
analyse clientfx.fxd 0.3 29 &
wait

step 8 "Recovering the engine's data structures"
pause 2
say "  412 structures, 2,318 functions named"
pause 2

step 9 "Generating the native sources"
pause 1

step 10 "Compiling the engine for this computer"
for unit in renderer sound input network; do
  say "  compiling $unit"
  pause 4
done

step 11 "Compiling the game modules"
for module in cshell object clientfx; do
  say "  compiling $module"
  pause 3
done

step 12 "Bundling Kestrune Native.app"
bundle="$WORK_DIR/Kestrune Native.app"
rm -rf "$bundle"
mkdir -p "$bundle/Contents/MacOS"
cat > "$bundle/Contents/README.txt" <<'TEXT'
This folder was left by the Kestrune Native DEMO builder.
It is not a game: the demo builder shows the steps of a build but builds nothing.
TEXT
cat > "$bundle/Contents/MacOS/Kestrune Native" <<'TEXT'
#!/bin/sh
echo "This is a placeholder left by the Kestrune Native demo builder; it is not a game."
TEXT
chmod +x "$bundle/Contents/MacOS/Kestrune Native"
# On Linux the application folder is an application directory: AppRun is what starts it, and
# .DirIcon its icon (the logo, shipped as a PNG since no image converter can be counted on).
placeholder_note="This is the demo builder's placeholder for Kestrune Native; a real builder puts the game here."
printf '%s\n' "$placeholder_note" > "$bundle/PLACEHOLDER.txt"
cat > "$bundle/AppRun" <<'TEXT'
#!/bin/sh
# Left by the Kestrune Native demo builder: it says it is a placeholder, in a window when it can.
here="${APPDIR:-${0%/*}}"
[ "$here" != "$0" ] || here=.
note="$here/PLACEHOLDER.txt"
text="This is the demo builder's placeholder for Kestrune Native; a real builder puts the game here."
[ -f "$note" ] || printf '%s\n' "$text" > "$note" 2>/dev/null
if command -v xdg-open >/dev/null 2>&1 && [ -f "$note" ]; then
  # Detached: the viewer outlives this script, and nothing of it reaches the caller.
  (xdg-open "$note" </dev/null >/dev/null 2>&1 &)
else
  printf '%s\n' "$text"
fi
TEXT
chmod +x "$bundle/AppRun"
icon="$(dirname "${BASH_SOURCE[0]}")/../placeholder/DirIcon.png"
cp "$icon" "$bundle/.DirIcon" 2>> "$LOG_FILE" || log "No icon for the placeholder application: $icon"
pause 1

step 13 "Installing into your Applications folder"
mkdir -p "$(dirname "$APP_PATH")"
# Only once the old one is gone: mv would put the new one inside a folder left there.
rm -rf "$APP_PATH" || fail "The earlier application could not be removed:" "$APP_PATH"
mv "$bundle" "$APP_PATH" || fail "The application could not be placed at:" "$APP_PATH"
pause 1

say "Done. This was a demo build: no game was built."
say "A placeholder application folder is at $APP_PATH"
exit 0
