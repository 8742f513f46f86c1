# Windows-style line ends, as tools run under Wine write them.
printf '[3/9] Copying the game\r\n'
printf 'plain\r\n'
