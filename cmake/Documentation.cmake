# The documents a Debian package carries: the manual page, the copyright file in the
# machine-readable form (its terms read from LICENSE) and the changelog. Compressed with
# gzip -9n: no name or time in the header, so the same text gives the same bytes.
find_program(VEIROSA_GZIP gzip)
if(NOT VEIROSA_GZIP)
  message(FATAL_ERROR "gzip not found: install the Debian package gzip")
endif()
set(VEIROSA_DOC_DIR ${PROJECT_BINARY_DIR}/packaging)

configure_file(${PROJECT_SOURCE_DIR}/docs/veirosa.1.in ${VEIROSA_DOC_DIR}/veirosa.1 @ONLY)
set(VEIROSA_MANPAGE ${VEIROSA_DOC_DIR}/veirosa.1.gz)
add_custom_command(OUTPUT ${VEIROSA_MANPAGE}
  COMMAND ${VEIROSA_GZIP} -9nkf ${VEIROSA_DOC_DIR}/veirosa.1
  DEPENDS ${VEIROSA_DOC_DIR}/veirosa.1
  COMMENT "Compressing the manual page")

configure_file(${VEIROSA_CHANGELOG} ${VEIROSA_DOC_DIR}/changelog COPYONLY)
set(VEIROSA_CHANGELOG_GZ ${VEIROSA_DOC_DIR}/changelog.gz)
add_custom_command(OUTPUT ${VEIROSA_CHANGELOG_GZ}
  COMMAND ${VEIROSA_GZIP} -9nkf ${VEIROSA_DOC_DIR}/changelog
  DEPENDS ${VEIROSA_DOC_DIR}/changelog
  COMMENT "Compressing the changelog")

add_custom_target(veirosa_docs ALL DEPENDS ${VEIROSA_MANPAGE} ${VEIROSA_CHANGELOG_GZ})

# LICENSE: a title, "Copyright (c) YEAR HOLDER", then the terms. In the copyright file the
# terms are a field's continuation lines: one space in front, and " ." for an empty line.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
if(NOT license MATCHES "\nCopyright \\(c\\) ([^\n]+)\n\n(.+)$")
  message(FATAL_ERROR "LICENSE has no line \"Copyright (c) YEAR HOLDER\" followed by the terms")
endif()
set(VEIROSA_COPYRIGHT "${CMAKE_MATCH_1}")
string(STRIP "${CMAKE_MATCH_2}" terms)
string(REPLACE "\n" "\n " terms "${terms}")
string(REPLACE "\n \n" "\n .\n" VEIROSA_LICENSE_TERMS "${terms}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${VEIROSA_DOC_DIR}/copyright @ONLY)
