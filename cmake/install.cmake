# What a user installs: the program, its manual page, and beside the README
# and the license the example scene with its answers. Tests, the fuzzer and
# the benchmarks stay in the build.
if(WIN32)
  # The zip holds everything in one folder; its text files get CR LF line
  # ends, so that Notepad shows them.
  function(install_with_crlf source destination name)
    file(READ ${source} text)
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE ${CMAKE_BINARY_DIR}/crlf/${name} "${text}")
    install(FILES ${CMAKE_BINARY_DIR}/crlf/${name} DESTINATION ${destination})
  endfunction()
  install(TARGETS framewise RUNTIME DESTINATION .)
  # The README for a Windows user: the console window and DOSBox, not the
  # Linux build.
  install_with_crlf(${PROJECT_SOURCE_DIR}/docs/windows-readme.txt . README.txt)
  install_with_crlf(${PROJECT_SOURCE_DIR}/LICENSE . LICENSE.txt)
  install_with_crlf(${PROJECT_SOURCE_DIR}/examples/ball.pov examples ball.pov)
  install_with_crlf(${PROJECT_SOURCE_DIR}/examples/ball-answers.txt examples ball-answers.txt)
  install_with_crlf(${PROJECT_SOURCE_DIR}/examples/ball-keys.toml examples ball-keys.toml)
  return()
endif()

include(GNUInstallDirs)
find_program(GZIP gzip REQUIRED)

# The manual page and the changelog carry the project's version; both are
# installed compressed, without a time stamp in the compressed file.
configure_file(docs/framewise.1.in ${CMAKE_BINARY_DIR}/framewise.1 @ONLY)
configure_file(docs/changelog.in ${CMAKE_BINARY_DIR}/changelog @ONLY)
foreach(name framewise.1 changelog)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${name}.gz
    COMMAND ${GZIP} -9nc ${CMAKE_BINARY_DIR}/${name} > ${CMAKE_BINARY_DIR}/${name}.gz
    DEPENDS ${CMAKE_BINARY_DIR}/${name} VERBATIM)
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/framewise.1.gz ${CMAKE_BINARY_DIR}/changelog.gz)

install(TARGETS framewise RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# As Debian's own packages: no compiler version notes in the program.
if(FRAMEWISE_PACKAGE_BUILD)
  install(CODE "execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/framewise\" COMMAND_ERROR_IS_FATAL ANY)")
endif()
install(FILES ${CMAKE_BINARY_DIR}/framewise.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md LICENSE docs/copyright ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES examples/ball.pov examples/ball-answers.txt examples/ball-keys.toml
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
# The README's pictures, where its links find them.
install(FILES docs/ball-frames.png docs/ball.gif docs/ball-keys.gif docs/ball-keys-plot.svg docs/guide.md docs/development.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
