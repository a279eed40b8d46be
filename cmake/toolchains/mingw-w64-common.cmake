# Shared part of the MinGW-w64 cross toolchains (Debian's g++-mingw-w64-*-posix packages).
# The including file sets VEIROSA_MINGW_TRIPLET and CMAKE_SYSTEM_PROCESSOR first.
set(CMAKE_SYSTEM_NAME Windows)

# The posix thread model: std::thread and std::mutex work; winpthread is linked
# statically with the rest of the runtime (cmake/WindowsProgram.cmake).
set(CMAKE_C_COMPILER ${VEIROSA_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VEIROSA_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${VEIROSA_MINGW_TRIPLET}-windres)

# Headers and libraries come from the target's tree only; programs (the build's own
# tools, makensis, zip) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${VEIROSA_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
