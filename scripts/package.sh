#!/usr/bin/env bash
# Makes the Debian package with CPack from a build folder (built first when it is not yet), and
# prints the .deb's path as its last line. lintian it with: lintian "$(scripts/package.sh)".
# Usage: scripts/package.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
folder="${1:-build}"
[ -f "$folder/CPackConfig.cmake" ] || ./scripts/build.sh "$folder"
cmake --build "$folder" -j2 -- --quiet
folder="$(cd "$folder" && pwd -P)"
out="$folder/packages"
report="$(cpack --config "$folder/CPackConfig.cmake" -B "$out")" || { printf '%s\n' "$report" >&2; exit 1; }
deb="$(printf '%s\n' "$report" | sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p')"
[ -n "$deb" ] || { printf '%s\n' "$report" >&2; echo "package.sh: CPack named no .deb" >&2; exit 1; }
printf '%s\n' "$deb"
