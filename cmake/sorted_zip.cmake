# Run by cpack after the Windows zip is made. CPack adds the zip's members in
# the order the staging folder lists them, which differs between file
# systems; Debian's strip-nondeterminism (the reproducible-builds project's
# tool) sorts them and sets each member's time to SOURCE_DATE_EPOCH.
find_program(STRIP_NONDETERMINISM strip-nondeterminism)
if(NOT STRIP_NONDETERMINISM)
  message(WARNING "strip-nondeterminism not found: the zip's members stay in the staging folder's order")
  return()
endif()
set(timestamp)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(timestamp --timestamp $ENV{SOURCE_DATE_EPOCH})
endif()
foreach(package ${CPACK_PACKAGE_FILES})
  execute_process(COMMAND ${STRIP_NONDETERMINISM} --type zip ${timestamp} ${package} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
