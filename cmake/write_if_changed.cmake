# write_if_changed(PATH TEXT): PATH holds TEXT, written only when it
# differs, so that what is made from the file is not made again for nothing.
function(write_if_changed path text)
  if(EXISTS "${path}")
    file(READ "${path}" old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE "${path}" "${text}")
endfunction()
