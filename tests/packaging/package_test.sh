#!/usr/bin/env bash
# The Debian package as a user gets it: scripts/package.sh makes it from this build folder,
# lintian finds no error and no warning, and unpacked into a temporary root the program answers
# --version and draws a page through its bin/ link, with its desktop files and icons in place.
# Usage: package_test.sh SOURCE_FOLDER BUILD_FOLDER VERSION APP_ID
set -euo pipefail
source_folder="$1" build_folder="$2" version="$3" app_id="$4"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# A command that ends the test (set -e) says which it was, rather than leaving no output at all.
trap 'echo "FAIL: line $LINENO: \"$BASH_COMMAND\" exited with status $?" >&2' ERR

deb="$("$source_folder/scripts/package.sh" "$build_folder" | tail -n 1)"
[ -f "$deb" ] || { echo "FAIL: package.sh printed no .deb: $deb"; exit 1; }
echo "package: $deb"

# lintian: nothing at error or warning level (the informational tags are shown, not failed on).
lintian_report="$(lintian --fail-on none "$deb" 2>&1)"
printf '%s\n' "$lintian_report"
if grep -E '^[EW]: ' <<<"$lintian_report" >/dev/null; then fail "lintian reports errors or warnings"; fi

fields="$(dpkg-deb -f "$deb" Package Version Section Depends Recommends Description)"
printf '%s\n' "$fields"
grep -qx "Version: $version" <<<"$fields" || fail "the package's version is not $version"
grep -q '^Depends:.*\binnoextract\b' <<<"$fields" || fail "innoextract is not a dependency"
grep -q '^Depends:.*libqt6widgets6' <<<"$fields" || fail "dpkg-shlibdeps found no Qt dependency"
grep -q '^Depends:.*\bqt6-translations-l10n\b' <<<"$fields" || fail "Qt's own translations are no dependency"
grep -q '^Depends:.*\bbash\b' <<<"$fields" && fail "depends on bash, which every system has"

root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
usr="$root/usr"

for command in kestrune-installer kestrune-build-monitor; do
  link="$(readlink "$usr/bin/$command" || true)"
  [ "$link" = "../lib/kestrune-installer/bin/$command" ] || fail "bin/$command links to '$link'"
  [ -f "$usr/share/man/man1/$command.1.gz" ] || fail "no manual page for $command"
  file -L "$usr/bin/$command" | grep -q ', stripped' || fail "$command is not stripped"
done
# A compiled translation for every shipped language, in the bundle where the program looks.
for ts in "$source_folder"/translations/kestrune_*.ts; do
  qm="$(basename "$ts" .ts).qm"
  [ -s "$usr/lib/kestrune-installer/Resources/translations/$qm" ] || fail "no $qm in the bundle"
done
extractor="$(readlink "$usr/lib/kestrune-installer/Resources/builder/bin/innoextract" || true)"
[ "$extractor" = "../../../../../bin/innoextract" ] || fail "the bundle's innoextract links to '$extractor'"

# The program runs from the unpacked tree, through its link, finding its Resources beside it.
out="$("$usr/bin/kestrune-installer" --version)" || fail "--version failed"
[ "$out" = "kestrune-installer $version" ] || fail "--version printed '$out'"
"$usr/bin/kestrune-installer" --render-page "$root/page.png" || fail "--render-page failed"
file "$root/page.png" | grep -q 'PNG image data, 1040 x 800' || fail "no 1040 x 800 page: $(file "$root/page.png")"
"$usr/bin/kestrune-build-monitor" --version | grep -qx "kestrune-build-monitor $version" ||
  fail "the build monitor's --version"

desktop-file-validate "$usr/share/applications/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$usr/share/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"
grep -q "<release version=\"$version\"" "$usr/share/metainfo/$app_id.metainfo.xml" || fail "no release $version"
for size in 16 24 32 48 64 128 256 512; do
  icon="$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  file "$icon" | grep -q "PNG image data, $size x $size" || fail "no $size px icon: $(file "$icon")"
done
for doc in copyright changelog.gz; do
  [ -f "$usr/share/doc/kestrune-installer/$doc" ] || fail "no $doc"
done

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
