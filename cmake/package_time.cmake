# Read by cpack before each package is made: the packages' time stamps are
# the last commit's, as the reproducible-builds convention SOURCE_DATE_EPOCH
# says, so that two builds of one commit give the same bytes. Outside a git
# clone (a source tarball) the files' own times are used.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "${CPACK_FRAMEWISE_SOURCE_DIR}" log -1 --format=%ct
                  OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE git_status ERROR_QUIET)
  if(git_status EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} "${commit_time}")
  endif()
endif()
