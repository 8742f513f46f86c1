#!/usr/bin/env bash
# The desktop entry and the AppStream metadata made from translations as the package's build
# makes them (.ts -> gettext catalogue -> msgfmt), from two small filled-in .ts files: every
# translated text lands under its language, the untranslated ones stay English, and the files
# still pass desktop-file-validate and appstreamcli.
# Usage: desktop_translations_test.sh SOURCE_FOLDER ENGLISH_FOLDER APP_ID LCONVERT MSGGREP
set -euo pipefail
source_folder="$1" english="$2" app_id="$3" lconvert="$4" msggrep="$5"
fixtures="$source_folder/tests/packaging/translations"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/po"
for code in de he; do
  cmake -DTS="$fixtures/kestrune_$code.ts" -DPO="$work/po/$code.po" -DLCONVERT="$lconvert" -DMSGGREP="$msggrep" \
    -P "$source_folder/packaging/desktop_po.cmake"
done
printf 'de\nhe\n' >"$work/po/LINGUAS"
desktop="$work/$app_id.desktop" metainfo="$work/$app_id.metainfo.xml"
msgfmt --desktop --use-fuzzy --template="$english/$app_id.desktop" -d "$work/po" -o "$desktop"
msgfmt --xml --use-fuzzy --template="$english/$app_id.metainfo.xml" -d "$work/po" -o "$metainfo"

expect_line() { grep -qxF "$2" "$1" || fail "$(basename "$1") lacks: $2"; }
expect_line "$desktop" 'Name[de]=Kestrune-Native-Installationsprogramm'
expect_line "$desktop" 'GenericName[de]=Spiel-Ersteller'
expect_line "$desktop" 'Keywords[de]=Kestrune;Installation;GOG;erstellen;installer;build;'
expect_line "$desktop" 'Comment[de]=Erstellt aus Ihrer eigenen Kopie des Spiels Kestrune eine native Version'
expect_line "$desktop" 'Name[he]=תוכנית ההתקנה של Kestrune Native'
grep -q '^Comment\[he\]' "$desktop" && fail "an untranslated Comment got a Hebrew line"
expect_line "$desktop" 'Name=Kestrune Native Installer'
# The program's own texts in the .ts are no business of the desktop entry's.
grep -q 'Weiter' "$desktop" "$metainfo" && fail "a text of another context was merged"

grep -qF '<name xml:lang="de">Kestrune-Native-Installationsprogramm</name>' "$metainfo" || fail "no German name"
grep -qF '<summary xml:lang="he">בניית גרסה מקורית של Kestrune מהעותק שלך של המשחק</summary>' "$metainfo" ||
  fail "no Hebrew summary"
grep -qF '<p xml:lang="de">Ein Setup-Assistent' "$metainfo" || fail "no German description"
[ "$(grep -c '<li xml:lang="de">' "$metainfo")" -eq 4 ] || fail "not every feature line in German"

desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
[ "$failures" -eq 0 ] || { cat "$desktop" "$metainfo"; exit 1; }
echo "the desktop entry and the metainfo carry both languages"
