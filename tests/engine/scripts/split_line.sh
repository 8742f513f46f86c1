# One line whose bytes arrive in two reads.
printf 'hel'
sleep 0.3
printf 'lo\n'
