#!/usr/bin/env bash
# Configures and builds the project into a build folder; the bundle lands in <folder>/bundle.
# Usage: scripts/build.sh [folder, default build] [extra cmake options...]
# For example: scripts/build.sh build-asan -DKESTRUNE_SANITIZE=ON
set -euo pipefail
cd "$(dirname "$0")/.."
folder="${1:-build}"
shift || true
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
cmake --build "$folder" -- --quiet
