#!/usr/bin/env bash
# Renders every screen of the wizard and the application icon into a folder, with no display:
#   scripts/preview.sh DIR   ->  DIR/1-welcome.png ... DIR/7-failed.png, DIR/icon.png
# Uses the installer in build/bundle (run scripts/build.sh first), which names its screens.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 FOLDER" >&2; exit 2; }
out=$1
installer="$(cd "$(dirname "$0")/.." && pwd)/build/bundle/bin/kestrune-installer"
[ -x "$installer" ] || { echo "$0: no installer at $installer; run scripts/build.sh first" >&2; exit 1; }
mkdir -p "$out"

# The screens in the order a user meets them, as the installer's page list has them.
mapfile -t screens < <("$installer" --list-previews)
[ ${#screens[@]} -gt 0 ] || { echo "$0: the installer names no screens" >&2; exit 1; }
for i in "${!screens[@]}"; do
  screen=${screens[i]}
  KSTI_PAGE=$screen "$installer" --render-page "$out/$((i + 1))-$screen.png"
done
"$installer" --render-icon "$out/icon.png"
