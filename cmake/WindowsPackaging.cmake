# Windows packages, one architecture per build folder, both in build-winXX/packages/:
#   cpack --config build-win64/CPackConfig.cmake -G ZIP    # veirosa-VERSION-win64.zip
#   cmake --build build-win64 --target installer          # veirosa-VERSION-win64.exe
# scripts/build-windows does both architectures. The ZIP holds the folder
# veirosa-VERSION-win64 with the program, the licence and a Portuguese readme; the
# installer (packaging/windows/veirosa.nsi, made with Debian's makensis) installs the same
# files. Included from cmake/Packaging.cmake; the program is installed by app/CMakeLists.txt.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(VEIROSA_WINDOWS_ARCH win64)
  set(VEIROSA_WINDOWS_BITS 64)
else()
  set(VEIROSA_WINDOWS_ARCH win32)
  set(VEIROSA_WINDOWS_BITS 32)
endif()

# --- The files beside the program -----------------------------------------------------
# Windows' own editors expect CRLF lines, and UTF-8 text says so with a byte order mark.
function(veirosa_windows_text source destination)
  file(READ "${source}" text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  string(ASCII 239 187 191 byte_order_mark)
  file(WRITE "${destination}" "${byte_order_mark}${text}")
endfunction()

set(VEIROSA_WINDOWS_DOCS_DIR ${PROJECT_BINARY_DIR}/generated/windows)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/LEIA-ME.txt.in
               ${VEIROSA_WINDOWS_DOCS_DIR}/LEIA-ME.utf8 @ONLY)
veirosa_windows_text(${VEIROSA_WINDOWS_DOCS_DIR}/LEIA-ME.utf8 ${VEIROSA_WINDOWS_DOCS_DIR}/LEIA-ME.txt)
veirosa_windows_text(${PROJECT_SOURCE_DIR}/LICENSE ${VEIROSA_WINDOWS_DOCS_DIR}/LICENSE.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
install(FILES ${VEIROSA_WINDOWS_DOCS_DIR}/LICENSE.txt ${VEIROSA_WINDOWS_DOCS_DIR}/LEIA-ME.txt
        DESTINATION ${CMAKE_INSTALL_BINDIR})

# --- The ZIP --------------------------------------------------------------------------
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME veirosa)
set(CPACK_PACKAGE_VENDOR Veirosa)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(VEIROSA_WINDOWS_PACKAGE veirosa-${PROJECT_VERSION}-${VEIROSA_WINDOWS_ARCH})
set(CPACK_PACKAGE_FILE_NAME ${VEIROSA_WINDOWS_PACKAGE})
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)
include(CPack)

# --- The installer --------------------------------------------------------------------
# Made from the files a stripped install puts in installer/files, so that it holds what
# the ZIP holds.
find_program(VEIROSA_MAKENSIS makensis)
if(NOT VEIROSA_MAKENSIS)
  message(STATUS "makensis not found (Debian package nsis): no target installer")
  return()
endif()
set(VEIROSA_INSTALLER_FILES ${PROJECT_BINARY_DIR}/installer/files)
set(VEIROSA_INSTALLER_SCRIPT ${PROJECT_SOURCE_DIR}/packaging/windows/veirosa.nsi)
set(VEIROSA_INSTALLER ${PROJECT_BINARY_DIR}/packages/${VEIROSA_WINDOWS_PACKAGE}.exe)

# The wizard's picture, drawn from the icon's artwork for each common desktop scale (in %);
# the installer shows the one for the desktop's DPI, at its own size.
set(VEIROSA_WIZARD_SCALES 100 125 150 175 200 225 250 300)
set(VEIROSA_WIZARD_PICTURES ${VEIROSA_WINDOWS_DOCS_DIR}/wizard)
veirosa_host_tool(veirosa-wizard-picture wizard_picture_tool
  SOURCES ${PROJECT_SOURCE_DIR}/packaging/windows/WizardPicture.cpp ${PROJECT_SOURCE_DIR}/resources/IconTool.cpp
          ${VEIROSA_ICON_ARTWORK_SOURCES}
  DEPENDS ${VEIROSA_ICON_ARTWORK_HEADERS})
set(wizard_pictures)
foreach(scale ${VEIROSA_WIZARD_SCALES})
  set(picture ${VEIROSA_WIZARD_PICTURES}/${scale}.bmp)
  add_custom_command(OUTPUT ${picture}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VEIROSA_WIZARD_PICTURES}
    COMMAND ${wizard_picture_tool} ${picture} ${scale}
    DEPENDS ${wizard_picture_tool}
    COMMENT "Drawing the installer's picture at ${scale} %"
    VERBATIM)
  list(APPEND wizard_pictures ${picture})
endforeach()
add_custom_command(OUTPUT ${VEIROSA_INSTALLER}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${VEIROSA_INSTALLER_FILES}
  COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${VEIROSA_INSTALLER_FILES} --strip
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packages
  COMMAND ${VEIROSA_MAKENSIS} -V2 -INPUTCHARSET UTF8
          -DARCH=${VEIROSA_WINDOWS_ARCH} -DVERSION=${PROJECT_VERSION} -DFILES=${VEIROSA_INSTALLER_FILES}
          -DICON=${VEIROSA_ICON_ICO} -DPICTURES=${VEIROSA_WIZARD_PICTURES} -DOUTFILE=${VEIROSA_INSTALLER}
          ${VEIROSA_INSTALLER_SCRIPT}
  DEPENDS veirosa ${VEIROSA_INSTALLER_SCRIPT} ${VEIROSA_ICON_ICO} ${wizard_pictures}
          ${VEIROSA_WINDOWS_DOCS_DIR}/LICENSE.txt ${VEIROSA_WINDOWS_DOCS_DIR}/LEIA-ME.txt
  COMMENT "Making the installer ${VEIROSA_WINDOWS_PACKAGE}.exe"
  VERBATIM)
add_custom_target(installer DEPENDS ${VEIROSA_INSTALLER})
