# What this release is called and where it lives: the desktop id shared by the desktop
# entry, the AppStream metadata and the manual page, the project's address, and the
# release date. The date is the one of the newest entry of packaging/changelog, which
# must be the entry of this version.
set(VEIROSA_APP_ID io.github.veirosa.logo)
set(VEIROSA_HOMEPAGE https://github.com/veirosa/veirosa)
set(VEIROSA_SCREENSHOT_URL
    https://raw.githubusercontent.com/veirosa/veirosa/v${PROJECT_VERSION}/docs/screenshot-start.png)
set(VEIROSA_MAINTAINER "Veirosa maintainers <maintainers@veirosa.invalid>")

set(VEIROSA_CHANGELOG ${PROJECT_SOURCE_DIR}/packaging/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VEIROSA_CHANGELOG})
file(READ ${VEIROSA_CHANGELOG} changelog)
if(NOT changelog MATCHES "^${PROJECT_NAME} \\(([^)]+)\\)")
  message(FATAL_ERROR "packaging/changelog does not start with an entry \"${PROJECT_NAME} (VERSION) ...\"")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog's newest entry is version ${CMAKE_MATCH_1}, the project's is "
                      "${PROJECT_VERSION}: add an entry for this release")
endif()
# The entry's trailer: " -- Name <address>  Thu, 17 Dec 2026 03:16:23 +0000".
if(NOT changelog MATCHES "\n -- [^\n]+>  ([A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) [0-9:]+ [+-][0-9]+)\n")
  message(FATAL_ERROR "packaging/changelog's newest entry has no trailer \" -- NAME <ADDRESS>  DATE\"")
endif()
set(VEIROSA_RELEASE_TIME "${CMAKE_MATCH_1}")
set(day "${CMAKE_MATCH_2}")
set(month_name "${CMAKE_MATCH_3}")
set(year "${CMAKE_MATCH_4}")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months "${month_name}" month)
if(month EQUAL -1)
  message(FATAL_ERROR "packaging/changelog: \"${month_name}\" is no month")
endif()
math(EXPR month "${month} + 1")
string(REGEX REPLACE "^0" "" day "${day}")
foreach(part month day)
  if(${part} LESS 10)
    set(${part} "0${${part}}")
  endif()
endforeach()
set(VEIROSA_RELEASE_DATE "${year}-${month}-${day}")  # as AppStream and manual pages write it
