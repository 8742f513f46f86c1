#!/usr/bin/env bash
# Installs what is missing, builds, and opens the installer's wizard on your display with the
# demo builder. With no display it renders the wizard's screens into build/previews/ instead.
# Arguments go to the installer (e.g. ./run.sh --render-page page.png).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh

installer="$PWD/build/bundle/bin/kestrune-installer"

# Which of Qt's platforms reaches the user's screen: Wayland where its plugin is installed,
# else X11. Empty when there is no display to reach.
platform() {
  if [ -n "${WAYLAND_DISPLAY:-}" ]; then
    local plugins
    plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
    if compgen -G "$plugins/platforms/libqwayland*.so" >/dev/null; then
      echo wayland
      return
    fi
  fi
  if [ -n "${DISPLAY:-}" ] && { ! command -v xdpyinfo >/dev/null || xdpyinfo >/dev/null 2>&1; }; then
    echo xcb
  fi
}

qpa=$(platform)
if [ -z "$qpa" ]; then
  echo "No display to open the wizard on (DISPLAY and WAYLAND_DISPLAY name none that answers): rendering its screens and icon into build/previews/ instead." >&2
  exec ./scripts/preview.sh build/previews
fi

# A stand-in game for the demo builder: choose this folder on the source page.
demo_game="$PWD/build/demo-game"
mkdir -p "$demo_game"
[ -f "$demo_game/lithtech.exe" ] || echo "placeholder, not a game" > "$demo_game/lithtech.exe"
echo "Opening the wizard. For the demo build, choose the game folder $demo_game" >&2

QT_QPA_PLATFORM=$qpa exec "$installer" "$@"
