# Run by cpack after each package is made. CPack adds the zip's members in
# the order the staging folder lists them, which differs between file
# systems, and gives the .deb's ar members the modes the umask left on its
# own temporary files. Debian's strip-nondeterminism (the reproducible-builds
# project's tool) sorts the zip's members and sets their times to
# SOURCE_DATE_EPOCH, and sets the ar members' modes and times to fixed ones.
find_program(STRIP_NONDETERMINISM strip-nondeterminism)
if(NOT STRIP_NONDETERMINISM)
  message(WARNING "strip-nondeterminism not found: the package may differ from another build of the same commit")
  return()
endif()
set(timestamp)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(timestamp --timestamp $ENV{SOURCE_DATE_EPOCH})
endif()
foreach(package ${CPACK_PACKAGE_FILES})
  if(package MATCHES "\\.zip$")
    set(type zip)
  elseif(package MATCHES "\\.deb$")
    # Its ar handler is off unless asked for.
    set(type ar --normalizers=+ar)
  else()
    continue()
  endif()
  execute_process(COMMAND ${STRIP_NONDETERMINISM} --type ${type} ${timestamp} ${package} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
