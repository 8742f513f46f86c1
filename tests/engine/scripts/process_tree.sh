# Three levels of bash, the deepest running sleep. Each level ends only through its SIGTERM,
# which it notes in FIXTURE_MARKS.
note() { echo "$1" >> "$FIXTURE_MARKS"; exit 0; }
idle() { while :; do wait; sleep 0.05; done; }
level3() { trap 'note level3' TERM; sleep 300 & echo "ready level3 $BASHPID $!"; idle; }
level2() { trap 'note level2' TERM; level3 & echo "ready level2 $BASHPID"; idle; }
trap 'note level1' TERM
level2 &
echo "ready level1 $$"
idle
