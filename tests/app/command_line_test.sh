#!/usr/bin/env bash
# The command-line rules of both programs, as a table: --help on standard output with status 0,
# --version as "NAME X.Y.Z", an unknown option named in one line plus a pointer to --help with
# status 2 — and none of them opens a window (a window on the offscreen platform would wait
# here until the time limit).
# Usage: command_line_test.sh INSTALLER BUILD_MONITOR VERSION
set -uo pipefail
installer="$1" monitor="$2" version="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen HOME="$work"
unset DISPLAY WAYLAND_DISPLAY KSTI_PAGE
failures=0

# program | arguments | status | standard output (a grep -E pattern, "" for empty) | standard error
while IFS='|' read -r program arguments status out err; do
  [ -n "$program" ] || continue
  name="$(basename "${!program}")"
  # shellcheck disable=SC2086  # the arguments are words
  timeout 20 "${!program}" $arguments >"$work/out" 2>"$work/err" </dev/null
  got=$?
  ok=1
  [ "$got" = "$status" ] || ok=0
  expected_out="${out//NAME/$name}" expected_out="${expected_out//VERSION/$version}"
  expected_err="${err//NAME/$name}"
  if [ -z "$expected_out" ]; then [ ! -s "$work/out" ] || ok=0; else grep -Eq -e "$expected_out" "$work/out" || ok=0; fi
  if [ -z "$expected_err" ]; then [ ! -s "$work/err" ] || ok=0; else
    [ "$(cat "$work/err")" = "$(printf "$expected_err")" ] || ok=0
  fi
  if [ "$ok" = 1 ]; then echo "ok   $name $arguments"; else
    echo "FAIL $name $arguments: status $got (want $status)"
    sed 's/^/  out: /' "$work/out" | head -5
    sed 's/^/  err: /' "$work/err" | head -5
    failures=$((failures + 1))
  fi
done <<'TABLE'
installer|--help|0|^Usage: NAME |
installer|--help --bogus|0|--render-page PATH|
installer|--render-page page.png --help|0|KSTN_DEMO_STEP_SECONDS|
installer|--version|0|^NAME VERSION$|
installer|--list-previews --version|0|^NAME VERSION$|
installer|--bogus|2||NAME: unrecognized option '--bogus'\nTry 'NAME --help' for more information.
installer|-x --help|2||NAME: unrecognized option '-x'\nTry 'NAME --help' for more information.
installer|--render-page=page.png|2||NAME: unrecognized option '--render-page=page.png'\nTry 'NAME --help' for more information.
installer|--render-icon icon.png --icon-size 7|2||NAME: --icon-size takes a number of pixels from 16 to 1024
installer|--list-previews|0|^welcome$|
monitor|--help|0|^Usage: NAME |
monitor|--help|0|KSTN_DEMO_FAIL_AT|
monitor|--version|0|^NAME VERSION$|
monitor|--verbose x.sh|2||NAME: unrecognized option '--verbose'\nTry 'NAME --help' for more information.
monitor|--game --bogus x.sh|2||NAME: not a folder: --bogus\nusage: NAME [--game FOLDER | --installer FILE] [--no-movies] [--cancel-after SECONDS] SCRIPT\nTry 'NAME --help' for more information.
TABLE

# Every option that --help lists is one the program takes: none is refused as unknown. (One
# that opens the wizard is stopped after a moment: the answer to an unknown option comes first.)
cd "$work" || exit 1
for program in installer monitor; do
  for option in $("${!program}" --help | grep -Eo '^  --[a-z-]+'); do
    timeout 5 "${!program}" "$option" 16 2>&1 </dev/null | grep -q 'unrecognized option' && {
      echo "FAIL $program lists $option but refuses it"
      failures=$((failures + 1))
    }
  done
done

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
echo "PASS"
