# Run as a script at build time: writes OUTPUT, the files of INPUTS (a
# list of paths) one after another, byte for byte, so that code kept in
# files by concern goes out as one.
set(text "")
foreach(input ${INPUTS})
  file(READ "${input}" content)
  string(APPEND text "${content}")
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/write_if_changed.cmake)
write_if_changed("${OUTPUT}" "${text}")
