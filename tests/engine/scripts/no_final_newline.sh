printf 'one\ntwo'
