# What the program needs beyond its sources: sanitizer or hardened builds, the release's
# names and date, the executable's resources (version resource, desktop entry, metadata,
# icons), its documents, install rules and the Debian package.
include(${CMAKE_CURRENT_LIST_DIR}/Sanitizers.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Release.cmake)
if(WIN32)
  # A Windows program: its resource script, a ZIP and an installer.
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsProgram.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/Resources.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/Packaging.cmake)
  return()
endif()
if(EMSCRIPTEN)
  # A page: the site's files and the single-file page.
  include(${CMAKE_CURRENT_LIST_DIR}/Resources.cmake)
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/Hardening.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Resources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Documentation.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Install.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Packaging.cmake)
