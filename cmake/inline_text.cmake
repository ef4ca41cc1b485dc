# Run as a script at build time: writes OUTPUT, a C++ header that holds each
# file of INPUTS ("NAME=PATH;...") as `inline constexpr std::string_view
# NAME_pieces[]`, its text in pieces that end at line ends, so that shell
# code stays a shell file in the tree that an editor and shellcheck read,
# and still goes whole into the program. A piece keeps below the 65536
# characters of a string literal that every compiler must take.
set(text "// Written at build time from the files named below; edit those.\n#pragma once\n\n")
string(APPEND text "#include <string_view>\n\nnamespace framewise {\n")
foreach(input ${INPUTS})
  string(REPLACE "=" ";" parts "${input}")
  list(GET parts 0 name)
  list(GET parts 1 path)
  file(READ "${path}" content)
  # A raw string's end may not stand inside it.
  if(content MATCHES "\\)framewise\"")
    message(FATAL_ERROR "${path} holds the raw string's end")
  endif()
  get_filename_component(file_name "${path}" NAME)
  string(APPEND text "\n// ${file_name}\ninline constexpr std::string_view ${name}_pieces[] = {\n")
  while(NOT content STREQUAL "")
    string(LENGTH "${content}" length)
    set(piece_length ${length})
    if(length GREATER 60000)
      string(SUBSTRING "${content}" 0 60000 head)
      string(FIND "${head}" "\n" last_end REVERSE)
      if(last_end LESS 0)
        message(FATAL_ERROR "${path} holds a line of more than 60000 characters")
      endif()
      math(EXPR piece_length "${last_end} + 1")
    endif()
    string(SUBSTRING "${content}" 0 ${piece_length} piece)
    string(SUBSTRING "${content}" ${piece_length} -1 content)
    string(APPEND text "    R\"framewise(${piece})framewise\",\n")
  endwhile()
  string(APPEND text "};\n")
endforeach()
string(APPEND text "\n}  // namespace framewise\n")
# Written only when it changes, so that an unchanged header compiles nothing again.
include(${CMAKE_CURRENT_LIST_DIR}/write_if_changed.cmake)
write_if_changed("${OUTPUT}" "${text}")
