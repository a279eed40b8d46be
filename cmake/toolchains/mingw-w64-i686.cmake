# Cross-compiling for 32-bit Windows with MinGW-w64: cmake --preset win32
set(VEIROSA_MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR x86)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
