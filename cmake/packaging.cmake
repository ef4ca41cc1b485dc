# The packages: a Debian package of the install tree under /usr, and from
# the Windows build a zip to unpack anywhere.
set(CPACK_PACKAGE_NAME framewise)
set(CPACK_PACKAGE_VENDOR "The Framewise authors")
set(CPACK_PACKAGE_CONTACT "The Framewise authors <framewise@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interview for a POV-Ray animation, written out as a render script")
# The long description, wrapped for an 80-column terminal.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Framewise asks at the keyboard about an animation job for the POV ray"
  "tracer: the scene, the include file the scene reads, the names of the"
  "script and of the frame images, the resolution, the renderer's switches,"
  "the number of frames and up to 16 animated variables, each moving in even"
  "steps or ping-pong through a mid value."
  ""
  "It shows a summary, asks for confirmation and writes a DOS batch script"
  "that renders the animation frame by frame: before every frame the script"
  "rewrites the include file with that frame's values, runs the renderer and"
  "calls a per-frame batch with the image name. With --shell=sh it writes a"
  "POSIX shell script for POV-Ray 3.7 instead, whose frames render side by"
  "side (xargs -P, GNU parallel, a batch scheduler's job array) and which"
  "resumes where a run stopped. A manual page and an example scene with its"
  "answers are included.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-win64)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # The shell script it writes runs the renderer.
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS povray)
endif()
# Every time stamp in a package is the last commit's (read when cpack runs),
# unless SOURCE_DATE_EPOCH already names one.
set(CPACK_FRAMEWISE_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/package_time.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/staged_folders.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/normalized_packages.cmake)
include(CPack)
