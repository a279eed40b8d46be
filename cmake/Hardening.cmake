# Debian's hardening of the program and of everything built with it: fortified C library
# calls, stack protector, format checks, relocations read-only and bound at start-up. The
# flags come from dpkg-buildflags, as a Debian package build passes them; optimisation and
# debug information stay with the build type. They all link veirosa_warnings, like the
# sanitizers, which are not combined with fortified calls.
find_program(VEIROSA_DPKG_BUILDFLAGS dpkg-buildflags)
if(VEIROSA_DPKG_BUILDFLAGS AND NOT VEIROSA_SANITIZE)
  set(hardening_default ON)
else()
  set(hardening_default OFF)
endif()
option(VEIROSA_DEB_HARDENING "Build with the hardening flags of dpkg-buildflags (as the Debian package wants)"
       ${hardening_default})

if(VEIROSA_DEB_HARDENING)
  if(NOT VEIROSA_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "VEIROSA_DEB_HARDENING needs dpkg-buildflags: install the Debian package dpkg-dev, "
                        "or configure with -DVEIROSA_DEB_HARDENING=OFF")
  endif()
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env
              "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
              "DEB_CXXFLAGS_MAINT_STRIP=-g -O2"
              ${VEIROSA_DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
    endif()
    separate_arguments(hardening_${kind} UNIX_COMMAND "${flags}")
  endforeach()
  message(STATUS "Hardening flags from dpkg-buildflags: ${hardening_CPPFLAGS} ${hardening_CXXFLAGS} "
                 "${hardening_LDFLAGS}")
  # Fortified calls need optimisation; unoptimised debug builds leave them out.
  target_compile_options(veirosa_warnings INTERFACE
    "$<$<NOT:$<CONFIG:Debug>>:${hardening_CPPFLAGS}>" ${hardening_CXXFLAGS})
  target_link_options(veirosa_warnings INTERFACE ${hardening_LDFLAGS})
endif()
