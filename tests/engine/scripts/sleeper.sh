# Runs until cancelled.
echo "sleeper $$"
sleep 60 &
wait
