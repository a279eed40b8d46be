# Dependencies run downhill: no file of the lower folders includes from app/ or platform/,
# and scene/ and controls/ are libraries of their own, not sources added to another
# folder's target. Run as cmake -DSOURCE_DIR=<tree> -P CheckLayers.cmake; fails naming
# every breach.
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayers.cmake needs -DSOURCE_DIR=<the source tree>")
endif()

set(breaches "")

foreach(folder scene controls model primitives)
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.hpp
    ${SOURCE_DIR}/${folder}/*.c ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](app|platform)/")
    foreach(line ${includes})
      string(STRIP "${line}" line)
      list(APPEND breaches "${file} includes from a higher layer: ${line}")
    endforeach()
  endforeach()
endforeach()

foreach(folder scene controls)
  set(lists ${SOURCE_DIR}/${folder}/CMakeLists.txt)
  if(NOT EXISTS ${lists})
    list(APPEND breaches "${folder}/ has no CMakeLists.txt")
    continue()
  endif()
  file(READ ${lists} text)
  if(NOT text MATCHES "add_library\\([ \t\r\n]*veirosa_${folder}[ \t\r\n]")
    list(APPEND breaches "${folder}/CMakeLists.txt does not make the library veirosa_${folder}")
  endif()
  if(text MATCHES "target_sources\\([ \t\r\n]*(veirosa_[a-z_]+)")
    if(NOT CMAKE_MATCH_1 STREQUAL "veirosa_${folder}")
      list(APPEND breaches "${folder}/CMakeLists.txt adds sources to ${CMAKE_MATCH_1}, another folder's target")
    endif()
  endif()
endforeach()

if(breaches)
  list(JOIN breaches "\n  " text)
  message(FATAL_ERROR "The layers are broken:\n  ${text}")
endif()
message(STATUS "The layers hold: scene/, controls/, model/ and primitives/ include nothing from app/ or platform/; scene/ and controls/ are libraries")
