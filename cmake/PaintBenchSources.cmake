# What the cross-built paint benchmarks (Windows, web) share with the Linux one: the replay
# frame, the main form's start-up, and the logo's vertex stream as data, captured as the
# Linux benchmark's is (bench/paint), by the same tool built for the build machine
# (cmake/HostTool.cmake), the recording stand-in taking the place of OpenGL.
#
#   veirosa_paint_bench_sources(OUT)   OUT receives the sources, the generated one included
function(veirosa_paint_bench_sources out)
  set(capture_sources
    ${PROJECT_SOURCE_DIR}/bench/paint/CaptureLogoVertices.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/GlRecorder.cpp)
  foreach(library veirosa_model veirosa_primitives)
    get_target_property(folder ${library} SOURCE_DIR)
    get_target_property(sources ${library} SOURCES)
    foreach(source ${sources})
      list(APPEND capture_sources ${folder}/${source})
    endforeach()
  endforeach()
  file(GLOB capture_headers ${PROJECT_SOURCE_DIR}/model/*.h ${PROJECT_SOURCE_DIR}/primitives/*.h
       ${PROJECT_SOURCE_DIR}/math/*.h)
  list(APPEND capture_headers ${PROJECT_SOURCE_DIR}/tests/support/GlRecorder.h)

  veirosa_host_tool(veirosa-capture-logo-vertices capture_tool
    SOURCES ${capture_sources} DEPENDS ${capture_headers})

  set(captured ${CMAKE_CURRENT_BINARY_DIR}/CapturedLogoVertices.cpp)
  add_custom_command(OUTPUT ${captured}
    COMMAND ${capture_tool} ${captured}
    DEPENDS ${capture_tool}
    COMMENT "Capturing the logo's vertex stream for the replay bound"
    VERBATIM)
  set(${out}
    ${PROJECT_SOURCE_DIR}/bench/paint/ReplayFrame.cpp
    ${PROJECT_SOURCE_DIR}/bench/paint/ReplayLogoVertices.cpp
    ${PROJECT_SOURCE_DIR}/bench/support/MainForm.cpp
    ${captured}
    PARENT_SCOPE)
endfunction()
