#!/usr/bin/env bash
# Installs what is missing, builds, and runs the installer's build engine on the demo builder.
# (The wizard's window is not part of the build yet; this shows the engine at work.)
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh

bundle="$PWD/build/bundle"
game="$(mktemp -d)"
trap 'rm -rf "$game"' EXIT
echo "placeholder, not a game" > "$game/lithtech.exe"

echo "Running the demo build (about 45 seconds; KSTN_DEMO_STEP_SECONDS sets the pace)..." >&2
KSTN_GAME="$game" KSTN_DIALOGS=0 KSTN_FFMPEG_DOWNLOAD=0 \
KSTN_INNOEXTRACT="$bundle/Resources/builder/bin/innoextract" \
  "$bundle/bin/kestrune-build-monitor" "$@" "$bundle/Resources/builder/src/build.sh"
