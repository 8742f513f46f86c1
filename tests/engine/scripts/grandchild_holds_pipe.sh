# Exits at once while a grandchild keeps the output pipe open for a minute.
echo before
sleep 60 &
echo "grandchild $!"
echo after
exit 0
