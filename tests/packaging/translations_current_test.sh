#!/usr/bin/env bash
# The translations are kept current: lupdate, run over the sources into a copy of each .ts file,
# finds no text that the file lacks. A text added in the code and missing from a language fails
# here until `cmake --build build --target update-translations` has brought it in.
# Usage: translations_current_test.sh SOURCE_FOLDER LUPDATE
set -euo pipefail
source_folder="$1" lupdate="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
cd "$source_folder"
for ts in translations/kestrune_*.ts; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  report="$("$lupdate" -locations none src -ts "$copy" 2>&1)"
  found="$(grep -oE '\(([0-9]+) new' <<<"$report" | grep -oE '[0-9]+')"
  if [ "$found" != "0" ]; then
    echo "FAIL: $ts lacks $found text(s) of the code:"
    diff <(grep -oE '<source>.*</source>' "$ts" | sort -u) <(grep -oE '<source>.*</source>' "$copy" | sort -u) |
      grep '^>' || true
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || { echo "run: cmake --build build --target update-translations"; exit 1; }
echo "every .ts holds every text of the code"
