# Ends as FIXTURE_STATUS says: a number to exit with, or "term" to be killed by SIGTERM.
echo "ending with $FIXTURE_STATUS"
if [ "$FIXTURE_STATUS" = term ]; then
  kill -TERM $$
  sleep 10
fi
exit "$FIXTURE_STATUS"
