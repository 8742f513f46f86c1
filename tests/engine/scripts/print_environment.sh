# Prints the variables the installer sets, and one it should pass on untouched: NAME=value, or
# "NAME unset".
for name in KSTN_GAME KSTN_INSTALLER KSTN_FFMPEG_DOWNLOAD KSTN_DIALOGS KSTN_INNOEXTRACT PATH KEPT; do
  if [ -n "${!name+set}" ]; then
    echo "$name=${!name}"
  else
    echo "$name unset"
  fi
done
