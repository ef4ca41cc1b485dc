# Run by cpack once the files are staged, before they are packed. Folders
# made under a strict umask (077) are 0700, and would go into the package so:
# unreadable for other users once installed, and another package than the
# same commit gives under umask 022. Each staged folder is made 0755.
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(path ${staged})
  if(IS_DIRECTORY "${path}")
    file(CHMOD "${path}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                     WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
