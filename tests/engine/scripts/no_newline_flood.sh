# 2.5 MB without a single newline.
head -c 2500000 /dev/zero | tr '\0' x
