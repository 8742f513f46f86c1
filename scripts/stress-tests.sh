#!/usr/bin/env bash
# Runs the normal test pass several times in a row with two busy loops beside it, to show tests
# that pass only on an idle machine. Optionally runs the sanitizer pass the same way afterwards.
# Usage: scripts/stress-tests.sh [passes, default 5] [--sanitizers] [--jobs N, default 4] [--folder F]
# Builds into F (default build; build-asan with --sanitizers) first; every failing test is named at the end.
# Leave the sources alone while it runs: the package test rebuilds its build folder from them,
# and a program relinked under a running test fails it ("Permission denied").
set -euo pipefail
cd "$(dirname "$0")/.."

passes=5
sanitizers=0
jobs=4
folder=build
while [ $# -gt 0 ]; do
  case "$1" in
    --sanitizers) sanitizers=1 ;;
    --jobs) jobs="$2"; shift ;;
    --folder) folder="$2"; shift ;;
    *[!0-9]* | '') echo "usage: $0 [passes] [--sanitizers] [--jobs N] [--folder F]" >&2; exit 2 ;;
    *) passes="$1" ;;
  esac
  shift
done

./scripts/build.sh "$folder" -DKESTRUNE_WERROR=ON
if [ "$sanitizers" = 1 ]; then
  ./scripts/build.sh build-asan -DKESTRUNE_WERROR=ON -DKESTRUNE_SANITIZE=ON
fi

busy=()
stop_busy() {
  for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${busy[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap stop_busy EXIT
yes >/dev/null &
busy+=($!)
yes >/dev/null &
busy+=($!)

failures=()
run_pass() {  # name, folder, ctest options...
  local name="$1" folder="$2"
  shift 2
  local log
  log="$(mktemp)"
  local started=$SECONDS
  if (cd "$folder" && ctest -j"$jobs" --output-on-failure "$@") >"$log" 2>&1; then
    echo "$name: passed in $((SECONDS - started)) s"
  else
    echo "$name: FAILED in $((SECONDS - started)) s"
    # ctest's own list, whatever the kind (Failed, Timeout, SEGFAULT, BAD_COMMAND...).
    local failed
    failed="$(sed -n '/^The following tests FAILED:/,/^Errors while running CTest/{/^[[:space:]]*[0-9]* - /p}' "$log")"
    [ -n "$failed" ] && printf '%s\n' "$failed"
    failures+=("$name: $(grep -c . <<<"$failed" || true) failed, log $log")
    return 0
  fi
  rm -f "$log"
}

for ((pass = 1; pass <= passes; pass++)); do
  run_pass "normal pass $pass of $passes" "$folder" --timeout 600
done

if [ "$sanitizers" = 1 ]; then
  source tests/sanitizers/skipped-tests.sh
  sanitizer_rules="$PWD/tests/sanitizers"
  export ASAN_OPTIONS="detect_leaks=1"
  export LSAN_OPTIONS="suppressions=$sanitizer_rules/leaks.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  run_pass "sanitizer pass" build-asan --timeout 900 ${skipped_under_sanitizers:+-E "$skipped_under_sanitizers"}
fi

if [ ${#failures[@]} -gt 0 ]; then
  printf '%s\n' "${failures[@]}"
  exit 1
fi
echo "every pass passed"
