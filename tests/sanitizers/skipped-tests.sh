# Tests left out of the sanitizer pass (a ctest -E pattern), each with the reason it cannot run
# there. Sourced by test.sh; keep the list short: a test belongs here only when the sanitizers
# themselves make it meaningless, never because it found a fault.
skipped_under_sanitizers_list=(
)
skipped_under_sanitizers="$(IFS='|'; echo "${skipped_under_sanitizers_list[*]}")"
