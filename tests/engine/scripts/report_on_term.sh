# Answers SIGTERM with a failure report and exit 1, as a builder cleaning up might.
trap 'echo "The build stopped at step 2 of 13: it was told to stop."; exit 1' TERM
echo "ready $$"
sleep 60 &
wait
