# The executable's resources: the version resource compiled into the program, and the
# desktop entry and icon that go with it when installed.
set(VEIROSA_WINDOW_CAPTION "KT 318 - Computação Gráfica")
set(VEIROSA_FILE_DESCRIPTION "${PROJECT_DESCRIPTION}")
set(VEIROSA_PRODUCT_VERSION_TEXT "1.0.0.0")

set(VEIROSA_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${PROJECT_SOURCE_DIR}/resources/VersionInfo.h.in
               ${VEIROSA_GENERATED_DIR}/resources/VersionInfo.h @ONLY)

# Windows: the resource script instead.
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsResources.cmake)
  return()
endif()

target_sources(veirosa PRIVATE ${PROJECT_SOURCE_DIR}/resources/VersionResource.cpp)
target_include_directories(veirosa PRIVATE ${VEIROSA_GENERATED_DIR})

configure_file(${PROJECT_SOURCE_DIR}/resources/veirosa.desktop.in
               ${PROJECT_BINARY_DIR}/resources/veirosa.desktop @ONLY)

# Writing PNG files, for the icon tool below and the tests' pictures.
find_package(PNG REQUIRED)
add_library(veirosa_png STATIC ${PROJECT_SOURCE_DIR}/resources/PngWriter.cpp)
target_include_directories(veirosa_png PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(veirosa_png PRIVATE PNG::PNG veirosa_warnings)

# The icon theme wants a PNG; it is made from the same artwork the program carries.
add_executable(veirosa-icon-png ${PROJECT_SOURCE_DIR}/resources/IconPng.cpp)
target_link_libraries(veirosa-icon-png PRIVATE veirosa_png veirosa_warnings)
set(VEIROSA_ICON_PNG ${PROJECT_BINARY_DIR}/resources/veirosa.png)
add_custom_command(OUTPUT ${VEIROSA_ICON_PNG}
  COMMAND veirosa-icon-png ${VEIROSA_ICON_PNG}
  DEPENDS veirosa-icon-png ${PROJECT_SOURCE_DIR}/resources/veirosa.xpm
  COMMENT "Writing the icon as PNG")
add_custom_target(veirosa_icon_png ALL DEPENDS ${VEIROSA_ICON_PNG})
