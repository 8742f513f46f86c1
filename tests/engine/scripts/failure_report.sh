# A failure report as the builder writes it, then exit 1 at once.
echo "[4/12] Compiling the engine"
echo "The build stopped at step 4 of 12: Compiling the engine."
echo "  The compiler could not find the game's headers."
echo
echo "  Full log: $HOME/Library/Application Support/Kestrune Native/logs/build.log"
echo "  If you ask for help, send the log along."
exit 1
