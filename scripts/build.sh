#!/usr/bin/env bash
# Configures (once) and builds the project into ./build; the bundle lands in build/bundle.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build -- --quiet
