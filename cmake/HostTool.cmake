# Tools that run during the build are built for the build machine. Cross-compiling, CMake's
# compilers make Windows programs, so the build machine's C++ compiler (VEIROSA_HOST_CXX,
# found on PATH) builds such a tool instead, with the project's warnings, in the build step.
#
#   veirosa_host_tool(NAME OUT SOURCES source... [DEPENDS file...] [LIBS library...])
#
# OUT receives what a custom command runs: the tool's target, or the file built for the host.
# DEPENDS names the headers and data the tool is built from, which the host build cannot scan.
# LIBS names the build machine's libraries the tool links (as -lNAME).
function(veirosa_host_tool name out)
  cmake_parse_arguments(PARSE_ARGV 2 tool "" "" "SOURCES;DEPENDS;LIBS")
  if(NOT CMAKE_CROSSCOMPILING)
    add_executable(${name} ${tool_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE veirosa_warnings ${tool_LIBS})
    set(${out} ${name} PARENT_SCOPE)
    return()
  endif()

  find_program(VEIROSA_HOST_CXX NAMES c++ g++ clang++
               DOC "The build machine's C++ compiler, for the tools that run during the build")
  if(NOT VEIROSA_HOST_CXX)
    message(FATAL_ERROR "No C++ compiler for the build machine (c++, g++ or clang++) on PATH; "
                        "set VEIROSA_HOST_CXX or install build-essential")
  endif()
  set(flags ${VEIROSA_WARNING_FLAGS})
  if(VEIROSA_WARNINGS_AS_ERRORS)
    list(APPEND flags -Werror)
  endif()
  set(libraries)
  foreach(library ${tool_LIBS})
    list(APPEND libraries -l${library})
  endforeach()
  set(tool ${PROJECT_BINARY_DIR}/host-tools/${name})
  add_custom_command(OUTPUT ${tool}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/host-tools
    COMMAND ${VEIROSA_HOST_CXX} -std=c++17 -O2 ${flags} -I${PROJECT_SOURCE_DIR} ${tool_SOURCES} ${libraries} -o ${tool}
    DEPENDS ${tool_SOURCES} ${tool_DEPENDS}
    COMMENT "Building ${name} for the build machine"
    VERBATIM)
  set(${out} ${tool} PARENT_SCOPE)
endfunction()
