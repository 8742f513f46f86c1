#!/usr/bin/env bash
# Builds and runs the engine benchmark: output flood throughput, responsiveness and memory.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
exec build/bench/engine/kestrune_engine_bench "$@"
