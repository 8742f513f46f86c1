#!/usr/bin/env bash
# Installs the Debian packages this project builds, runs and tests with.
# Quiet and quick when everything is already there; apt-get update runs at most once.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libicu-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wine fonts-dejavu-core fonts-paratype fonts-noto-core innoextract procps time
  xvfb xdotool imagemagick openbox xcompmgr x11-utils
  weston qt6-wayland
  dbus python3 python3-dbusmock python3-dbus
  at-spi2-core python3-pyatspi dbus-x11 orca speech-dispatcher pulseaudio
  clang libfuzzer-14-dev libclang-rt-14-dev
  help2man dpkg-dev file lintian desktop-file-utils appstream libglib2.0-bin util-linux
  qt6-l10n-tools gettext qt6-translations-l10n
  fonts-noto-cjk fonts-wqy-microhei fonts-ipafont-gothic fonts-nanum fonts-noto-ui-core
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq >/dev/null
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
