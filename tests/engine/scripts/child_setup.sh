# Reports what the child was given: environment, descriptors, signals, standard input.
echo "variable ${FIXTURE_VARIABLE-unset}"
echo "inherited ${KESTRUNE_TEST_PARENT_ONLY-unset}"
if [ -e "/proc/$$/fd/$FIXTURE_LEAKY_FD" ]; then echo "leaky fd open"; else echo "leaky fd closed"; fi
grep -E '^(SigIgn|SigBlk):' "/proc/$$/status"
if read -r line; then echo "stdin gave $line"; else echo "stdin empty"; fi
