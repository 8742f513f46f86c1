printf 'a\n\n\nb\n   \n\t\n'
