# The Debian package, made by CPack from the install layout (cmake/Install.cmake):
#   cpack --config build/CPackConfig.cmake -G DEB -B build/packages
# It is what Debian's tools expect of a package: stripped, hardened program
# (cmake/Hardening.cmake), manual page, copyright and changelog. It is reproducible: the
# same commit gives the same bytes whatever the time or locale of the one packing, under
# umask 022 as dpkg-buildpackage packs (packaging/CPackProjectConfig.cmake.in,
# packaging/CPackStaging.cmake).

# Windows: a ZIP and an installer instead.
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackaging.cmake)
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veirosa)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${VEIROSA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/CPackStaging.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VEIROSA_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "The Veirosa logo - thirteen curved rays around an open hub above the word
VEIROSA - drawn as an extruded solid lit by one light with OpenGL, turned
about its axes from the keyboard. Coursework for a computer graphics course.")
# Depends come from the libraries the program really links (libfltk1.3, libgl1,
# libglu1-mesa, libx11-6, libstdc++6, libc6, ...).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# Every time stamp in the package is SOURCE_DATE_EPOCH, which cpack takes from the
# environment; when unset, the project configuration sets it to the commit's date, or
# without git to the date of the changelog's newest entry.
execute_process(COMMAND date -u -d "${VEIROSA_RELEASE_TIME}" +%s
                OUTPUT_VARIABLE VEIROSA_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
if(failed OR NOT VEIROSA_RELEASE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "date cannot read the changelog's date \"${VEIROSA_RELEASE_TIME}\"")
endif()
configure_file(${PROJECT_SOURCE_DIR}/packaging/CPackProjectConfig.cmake.in
               ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake)

include(CPack)
