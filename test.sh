#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once as built for use, once built with
# AddressSanitizer and UBSan (build-asan), then each fuzz target for a short while.
# Warnings are errors here, as in CI.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

./scripts/build.sh build -DKESTRUNE_WERROR=ON
(cd build && ctest --output-on-failure --timeout 600)

./scripts/build.sh build-asan -DKESTRUNE_WERROR=ON -DKESTRUNE_SANITIZE=ON
# Tests that cannot run under the sanitizers, each with its reason.
source tests/sanitizers/skipped-tests.sh
sanitizers="$PWD/tests/sanitizers"
(
  cd build-asan
  export ASAN_OPTIONS="detect_leaks=1"
  export LSAN_OPTIONS="suppressions=$sanitizers/leaks.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  ctest --output-on-failure --timeout 900 -j2 ${skipped_under_sanitizers:+-E "$skipped_under_sanitizers"}
)

./scripts/fuzz.sh 30
