# What the program needs beyond its sources: sanitizer builds, the executable's
# resources (version resource, icon for the desktop), install rules and the Debian package.
include(${CMAKE_CURRENT_LIST_DIR}/Sanitizers.cmake)
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsProgram.cmake)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/Resources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Packaging.cmake)
