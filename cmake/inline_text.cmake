# Run as a script at build time: writes OUTPUT, a C++ header that holds each
# file of INPUTS ("NAME=PATH;...") as `inline constexpr std::string_view
# NAME`, so that shell code stays a shell file in the tree that an editor
# and shellcheck read, and still goes whole into the program.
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
  string(APPEND text "\n// ${file_name}\ninline constexpr std::string_view ${name} = R\"framewise(${content})framewise\";\n")
endforeach()
string(APPEND text "\n}  // namespace framewise\n")
# Written only when it changes, so that an unchanged header compiles nothing again.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${text}")
