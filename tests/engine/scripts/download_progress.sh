# A download as curl or wget prints it: a percentage overwritten by '\r', quickly, then held a
# while with no newline, then the finished line.
printf 'Fetching the game data\n'
for percent in $(seq 1 60); do
    printf '\r%3d%%' "$percent"
    sleep 0.02
done
sleep 1.5
printf '\r100%% done\n'
