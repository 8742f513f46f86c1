# Builders that make stopping their tree hard, chosen by FIXTURE_MODE. Each prints "ready" once
# its tree is up (the fork modes go on forking after it). FIXTURE_FILE: where a clean-up writes.
# FIXTURE_PIPE: a FIFO every process of the build holds open, so that its end tells a watcher
# exactly when the last of them is gone; "group N" then names the build's process group first.
if [ -n "$FIXTURE_PIPE" ]; then
    exec 9>"$FIXTURE_PIPE"
    echo "group $$"
fi
case "$FIXTURE_MODE" in
workers)  # 300 workers, still being forked when the cancel comes
    echo ready
    for i in $(seq 300); do sleep 600 & done
    wait ;;
fork_loop)  # short-lived children, forked without end
    echo ready
    while :; do
        for i in 1 2 3 4; do sleep 0.2 & done
        sleep 0.02
    done ;;
double_fork)  # a worker whose parent is gone at once
    ( sleep 600 & )
    echo ready
    sleep 600 ;;
setsid_double_fork)  # the same, in a session of its own
    ( setsid sleep 601 & )
    echo ready
    sleep 600 ;;
ignores_term)  # the script and its worker both ignore SIGTERM
    trap '' TERM
    sleep 600 &
    echo ready
    while :; do sleep 0.1; done ;;
term_handler)  # a clean-up that writes to its output and to a file
    trap 'echo "cleaning up"; echo cleaned > "$FIXTURE_FILE"; exit 3' TERM
    sleep 600 &
    echo ready
    wait ;;
every_kind)  # in the background: a worker, one in a session of its own, a double-forked one,
            # one that ignores SIGTERM, and a spawner that keeps starting workers
    sleep 600 &
    setsid sleep 601 &
    ( sleep 602 & )
    ( trap '' TERM; while :; do sleep 0.1; done ) &
    ( while :; do sleep 603 & sleep 0.05; done ) &
    echo ready
    wait ;;
in_group)  # the kinds of every_kind that stay in the build's process group
    sleep 600 &
    ( sleep 602 & )
    ( trap '' TERM; while :; do sleep 0.1; done ) &
    ( while :; do sleep 603 & sleep 0.05; done ) &
    echo ready
    wait ;;
worker_ignores_term)  # the script ends on SIGTERM; its worker does not
    ( trap '' TERM; while :; do sleep 0.1; done ) &
    echo ready
    wait ;;
slow_cleanup)  # a clean-up that takes far longer than any grace
    trap 'sleep 30; exit 1' TERM
    sleep 600 &
    echo ready
    wait ;;
fork_chain)  # a process that forks a child and exits, over and over, as fast as it can
    perl -e 'while (1) { exit 0 if fork }' &
    echo ready
    sleep 600 ;;
fork_chain_done)  # the same chain left behind by a build that succeeds
    perl -e 'while (1) { exit 0 if fork }' &
    echo ready ;;
leaves_worker)  # a successful build that leaves a worker running
    sleep 600 &
    echo ready ;;
esac
