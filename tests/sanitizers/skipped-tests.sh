# Tests left out of the sanitizer pass (a ctest -E pattern), each with the reason it cannot run
# there. Sourced by test.sh; keep the list short: a test belongs here only when the sanitizers
# themselves make it meaningless, never because it found a fault.
skipped_under_sanitizers_list=(
  # LeakSanitizer's own tracer dies of SIGSEGV at exit once Qt's JPEG plugin (libjpeg, loaded
  # with dlopen) has decoded the logo; with TLS left unscanned it reports false leaks instead.
  # The tests pass; only the sanitizer's exit-time check breaks.
  'LogoImage\.LoadsTheShippedJpegOnce'
  'Logo\.ShowsTheLogoPictureInItsSquare'
  # The same tracer crash ("DTLS 9 at 0x000000000fb8", then SIGSEGV) after the failed page's
  # log copies ran on their threads. Whether it strikes depends on the test binary's layout: it
  # came with an unrelated test added to wizard_tests. Both tests pass; only the exit check breaks.
  'InstallPages\.LogButtonsCopyAndRevealTheBuildLog'
  'InstallPages\.TheLogsNoticeShowsOnlyAfterCopyLogOrShowLogAndSaysWhatTheyDid'
  # Measures the process's resident memory against a bound; AddressSanitizer's quarantine keeps
  # freed memory resident on purpose (hundreds of MB), so the figure says nothing there.
  'BoundedOutput\.BuildersThatPrintWithoutEnd'
)
skipped_under_sanitizers="$(IFS='|'; echo "${skipped_under_sanitizers_list[*]}")"
