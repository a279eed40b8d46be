# Windows packages, one architecture per build folder: a ZIP and an installer made with
# NSIS (Debian's makensis works for this):
#   cpack --config build-win64/CPackConfig.cmake -G "ZIP;NSIS"
# scripts/build-windows does both architectures. The installer installs for all users
# under Program Files (the 64-bit one is itself a 64-bit program and uses the 64-bit
# folder and registry), adds a Start-menu shortcut and registers its uninstaller in the
# list of installed programs; /S makes it, and the uninstaller, silent.
# Included from cmake/Packaging.cmake; the program is installed by app/CMakeLists.txt.
if(CMAKE_VERSION VERSION_LESS 3.25)
  message(FATAL_ERROR "The Windows installers need CMake 3.25 or newer (makensis's target is set on its command line)")
endif()
# The installer is built for the program's architecture (makensis -XTarget ...; CPack
# splits its command line at spaces unless escaped).
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(VEIROSA_WINDOWS_ARCH win64)
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
  set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS "XTarget\\ amd64-unicode")
else()
  set(VEIROSA_WINDOWS_ARCH win32)
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES")
  set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS "XTarget\\ x86-unicode")
endif()

# Values reach CPack as written here.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_GENERATOR "ZIP;NSIS")
set(CPACK_PACKAGE_NAME veirosa)
set(CPACK_PACKAGE_VENDOR Veirosa)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_FILE_NAME veirosa-${PROJECT_VERSION}-${VEIROSA_WINDOWS_ARCH})
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)

# C:\Program Files\Veirosa, the Start-menu folder Veirosa with the shortcut Veirosa.
# The registry key has no version, so that a newer installer finds and removes an
# older installation first.
set(CPACK_PACKAGE_INSTALL_DIRECTORY Veirosa)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Veirosa)
set(CPACK_PACKAGE_EXECUTABLES veirosa Veirosa)
set(CPACK_NSIS_DISPLAY_NAME Veirosa)
set(CPACK_NSIS_PACKAGE_NAME Veirosa)
set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\veirosa.exe")
set(CPACK_NSIS_MUI_ICON ${VEIROSA_ICON_ICO})
set(CPACK_NSIS_MUI_UNIICON ${VEIROSA_ICON_ICO})
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The uninstaller removes Software\Veirosa\Veirosa; this takes the vendor's key with it
# (CPack puts these lines after that removal).
set(CPACK_NSIS_DELETE_ICONS_EXTRA "DeleteRegKey /ifempty SHCTX \"Software\\${CPACK_PACKAGE_VENDOR}\"")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)

include(CPack)
