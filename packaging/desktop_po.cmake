# Turns one .ts file into the gettext catalogue that msgfmt merges into the desktop entry and the
# AppStream metadata: its "DesktopEntry" messages alone, with no context, since desktop files and
# metainfo look their texts up by the English alone. A translation still marked unfinished counts,
# as it does in the program's own .qm.
# cmake -DTS=... -DPO=... -DLCONVERT=... -DMSGGREP=... -P desktop_po.cmake
execute_process(COMMAND ${LCONVERT} -i ${TS} -of po -o ${PO}.all COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${MSGGREP} --no-wrap -J -e ^DesktopEntry| ${PO}.all -o ${PO}.ctx COMMAND_ERROR_IS_FATAL ANY)
if(EXISTS ${PO}.ctx)
  file(STRINGS ${PO}.ctx lines ENCODING UTF-8)
else()
  set(lines "msgid \"\"" "msgstr \"Content-Type: text/plain; charset=UTF-8\\n\"")
endif()
set(catalogue "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^msgctxt ")
    string(APPEND catalogue "${line}\n")
  endif()
endforeach()
file(WRITE ${PO} "${catalogue}")
file(REMOVE ${PO}.all ${PO}.ctx)
