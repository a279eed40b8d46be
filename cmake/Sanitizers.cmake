# AddressSanitizer and UndefinedBehaviorSanitizer for every target of ours. They all link
# veirosa_warnings; the link flag travels on through the static libraries, so executables
# that only link those get the runtime too.
option(VEIROSA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(VEIROSA_SANITIZE)
  # Undefined behaviour stops the program instead of scrolling past. Floating-point
  # division by zero is not in the set: it is meant to give infinities.
  # GCC's maybe-uninitialized analysis gives false alarms on instrumented code (inside
  # std::regex and std::function, for one).
  target_compile_options(veirosa_warnings INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
    -Wno-maybe-uninitialized)
  target_link_libraries(veirosa_warnings INTERFACE -fsanitize=address,undefined)
endif()
