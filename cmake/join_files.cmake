# Run as a script at build time: writes OUTPUT, the files of INPUTS (a
# list of paths) one after another, byte for byte, so that code kept in
# files by concern goes out as one. Written only when it changes, so that
# what is made from it is not made again for nothing.
set(text "")
foreach(input ${INPUTS})
  file(READ "${input}" content)
  string(APPEND text "${content}")
endforeach()
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${text}")
