#!/usr/bin/env bash
# Builds the fuzz targets with clang into ./build-fuzz and runs each for a set time.
# Usage: scripts/fuzz.sh [seconds per target, default 30]
# The corpus grows in build-fuzz/corpus; a crash leaves its input in build-fuzz/crashes.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
targets=(progress_line_fuzz line_cutter_fuzz)

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DKESTRUNE_BUILD_TESTS=OFF -DKESTRUNE_BUILD_FUZZERS=ON -DKESTRUNE_WERROR=ON >/dev/null
cmake --build build-fuzz --target "${targets[@]}" -- --quiet

mkdir -p build-fuzz/crashes
for target in "${targets[@]}"; do
  corpus="build-fuzz/corpus/$target"
  mkdir -p "$corpus"
  echo "Fuzzing $target for $seconds s"
  # The seeds are read, never written: new inputs go to the corpus folder.
  if ! build-fuzz/tests/fuzz/"$target" -max_total_time="$seconds" -timeout=10 \
      -artifact_prefix=build-fuzz/crashes/"$target"- "$corpus" "tests/fuzz/seeds/${target%_fuzz}" \
      >"build-fuzz/$target.log" 2>&1; then
    tail -n 30 "build-fuzz/$target.log"
    echo "$target failed; its input is in build-fuzz/crashes" >&2
    exit 1
  fi
  tail -n 1 "build-fuzz/$target.log"
done
