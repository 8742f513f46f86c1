# Both streams go to one pipe, in the order written.
echo out1
echo err1 >&2
echo out2
echo err2 >&2
