# The executable's resources: the version resource compiled into the program, and what
# desktops and software centres read about it once installed: the desktop entry, the
# AppStream metadata and the theme icons.
set(VEIROSA_FILE_DESCRIPTION "${PROJECT_DESCRIPTION}")
set(VEIROSA_PRODUCT_VERSION_TEXT "1.0.0.0")

configure_file(${PROJECT_SOURCE_DIR}/resources/VersionInfo.h.in
               ${VEIROSA_GENERATED_DIR}/resources/VersionInfo.h @ONLY)

# The icon's vector artwork, drawn from the emblem's outlines, and its pictures: the
# build's icon tools use these sources, and the desktop program draws its window icon with them.
set(VEIROSA_ICON_ARTWORK_SOURCES
  ${PROJECT_SOURCE_DIR}/resources/IconDrawing.cpp ${PROJECT_SOURCE_DIR}/resources/IconArtwork.cpp
  ${PROJECT_SOURCE_DIR}/resources/IconPalette.cpp ${PROJECT_SOURCE_DIR}/model/EmblemOutlines.cpp
  ${PROJECT_SOURCE_DIR}/model/LogoModel.cpp ${PROJECT_SOURCE_DIR}/primitives/OutlinePoints.cpp)
set(VEIROSA_ICON_ARTWORK_HEADERS
  ${PROJECT_SOURCE_DIR}/resources/IconDrawing.h ${PROJECT_SOURCE_DIR}/resources/IconArtwork.h
  ${PROJECT_SOURCE_DIR}/resources/IconPalette.h ${PROJECT_SOURCE_DIR}/model/EmblemOutlines.h
  ${PROJECT_SOURCE_DIR}/model/LogoModel.h ${PROJECT_SOURCE_DIR}/primitives/OutlinePoints.h
  ${PROJECT_SOURCE_DIR}/math/Pi.h ${PROJECT_SOURCE_DIR}/resources/IconTool.h)

# The model's and primitives' own libraries bring OpenGL code along; the artwork needs
# only their outlines, so it is built from its sources, as the Windows build's host tool is.
# The desktop program hands it to the window system as its icon (app/StartUp.cpp), which draws
# it at run time (Linux at 32, 16 and 48 pixels, Windows at the sizes of the window's DPI); the
# page does not, and its size is limited.
if(NOT EMSCRIPTEN)
  add_library(veirosa_icon_artwork STATIC ${VEIROSA_ICON_ARTWORK_SOURCES})
  target_include_directories(veirosa_icon_artwork PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(veirosa_icon_artwork PRIVATE veirosa_warnings)
  target_link_libraries(veirosa_form PRIVATE veirosa_icon_artwork)
endif()

# Windows: the resource script instead.
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsResources.cmake)
  return()
endif()
# The web: the page's icon, in the page itself.
if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/WebPage.cmake)
  return()
endif()

target_sources(veirosa PRIVATE ${PROJECT_SOURCE_DIR}/resources/VersionResource.cpp)
target_include_directories(veirosa PRIVATE ${VEIROSA_GENERATED_DIR})

# Named after the desktop id (cmake/Release.cmake), as software centres look them up.
set(VEIROSA_DESKTOP_ENTRY ${PROJECT_BINARY_DIR}/resources/${VEIROSA_APP_ID}.desktop)
set(VEIROSA_METAINFO ${PROJECT_BINARY_DIR}/resources/${VEIROSA_APP_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/resources/${VEIROSA_APP_ID}.desktop.in ${VEIROSA_DESKTOP_ENTRY} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/${VEIROSA_APP_ID}.metainfo.xml.in ${VEIROSA_METAINFO} @ONLY)

# Writing PNG files, for the icon tools below and the tests' pictures.
find_package(PNG REQUIRED)
add_library(veirosa_png STATIC ${PROJECT_SOURCE_DIR}/resources/PngWriter.cpp)
target_include_directories(veirosa_png PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(veirosa_png PRIVATE PNG::PNG veirosa_warnings)

foreach(format Png Svg Xpm)
  string(TOLOWER ${format} suffix)
  add_executable(veirosa-icon-${suffix} ${PROJECT_SOURCE_DIR}/resources/Icon${format}.cpp
    ${PROJECT_SOURCE_DIR}/resources/IconTool.cpp)
  target_link_libraries(veirosa-icon-${suffix} PRIVATE veirosa_icon_artwork veirosa_warnings)
endforeach()
target_link_libraries(veirosa-icon-png PRIVATE veirosa_png)

# Laid out as the hicolor theme is: icons/<N>x<N>/apps/veirosa.png, icons/scalable/apps/veirosa.svg.
set(VEIROSA_ICON_SIZES 16 24 32 48 64 128 256)
set(VEIROSA_ICON_DIR ${PROJECT_BINARY_DIR}/resources/icons)
set(VEIROSA_ICON_PNG ${VEIROSA_ICON_DIR}/32x32/apps/veirosa.png)
set(icons)
foreach(size ${VEIROSA_ICON_SIZES})
  set(icon ${VEIROSA_ICON_DIR}/${size}x${size}/apps/veirosa.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VEIROSA_ICON_DIR}/${size}x${size}/apps
    COMMAND veirosa-icon-png ${icon} ${size}
    DEPENDS veirosa-icon-png
    COMMENT "Writing the ${size} x ${size} icon")
  list(APPEND icons ${icon})
endforeach()
set(VEIROSA_ICON_SVG ${VEIROSA_ICON_DIR}/scalable/apps/veirosa.svg)
add_custom_command(OUTPUT ${VEIROSA_ICON_SVG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VEIROSA_ICON_DIR}/scalable/apps
  COMMAND veirosa-icon-svg ${VEIROSA_ICON_SVG}
  DEPENDS veirosa-icon-svg
  COMMENT "Writing the scalable icon")
# The pixmap for share/pixmaps: 32 x 32 in 16 colours, the Windows icon's picture.
set(VEIROSA_ICON_XPM ${PROJECT_BINARY_DIR}/resources/veirosa.xpm)
add_custom_command(OUTPUT ${VEIROSA_ICON_XPM}
  COMMAND veirosa-icon-xpm ${VEIROSA_ICON_XPM}
  DEPENDS veirosa-icon-xpm
  COMMENT "Writing the icon as XPM")
add_custom_target(veirosa_icons ALL DEPENDS ${icons} ${VEIROSA_ICON_SVG} ${VEIROSA_ICON_XPM})
