# A progress line, then lines whose counts say no progress.
printf '[2/5] Real step\n'
printf '[1/0] Zero steps\n'
printf '[5/3] Beyond the count\n'
printf '[0/0] \n'
