# Dependencies run downhill: no file of the lower folders includes from app/ or platform/,
# and scene/ and controls/ are libraries of their own, not sources added to another
# folder's target. The platform layer knows nothing of the program: nothing under platform/
# (sources, headers, templates, the page's scripts and style) includes from the program's
# folders, and no template or page file there takes the program's caption, window size or
# keys, which the program hands over itself. Run as cmake -DSOURCE_DIR=<tree> -P
# CheckLayers.cmake; fails naming every breach.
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

# What the program's folders are to the platform layer: out of its sight.
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/platform/*.h ${SOURCE_DIR}/platform/*.hpp ${SOURCE_DIR}/platform/*.c ${SOURCE_DIR}/platform/*.cpp
  ${SOURCE_DIR}/platform/*.in ${SOURCE_DIR}/platform/*.js ${SOURCE_DIR}/platform/*.css)
foreach(file ${files})
  # Line by line, a ";" shown as "," (it would split the line as a CMake list).
  file(READ ${SOURCE_DIR}/${file} text)
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    # Emscripten's JavaScript libraries are preprocessed as C is: #include works there too.
    if(line MATCHES "^(#[ \t]*include[ \t]*[\"<]|import[^'\"]*['\"]|.*require\\([ \t]*['\"])[./]*(app|resources|model|scene|controls)/")
      list(APPEND breaches "${file} includes from the program: ${line}")
    endif()
    # The program's caption and window size reach a template only as placeholders of the
    # main window's design; its keys as the buttons that type them.
    if(line MATCHES "@(VEIROSA_WINDOW_[A-Z]+|CAPTION|OUTER_WIDTH|OUTER_HEIGHT)@|data-key=")
      list(APPEND breaches "${file} takes the program's design from a template: ${line}")
    endif()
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
message(STATUS "The layers hold: scene/, controls/, model/ and primitives/ include nothing from app/ or platform/; scene/ and controls/ are libraries; platform/ includes nothing of the program and takes none of its design from a template")
