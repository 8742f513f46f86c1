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
"$bundle/bin/kestrune-build-monitor" --game "$game" --no-movies "$@" "$bundle/Resources/builder/src/build.sh"
