#!/usr/bin/env bash
# Builds and runs the wizard's benchmark: the installing screen idle, redrawn at 2x, and under a
# flood of a million output lines (CPU, paint gaps, memory). Extra arguments go to the benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build --target kestrune_wizard_bench -- --quiet
exec build/bench/wizard/kestrune_wizard_bench "$@"
