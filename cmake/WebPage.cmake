# The web: the site scripts/build-web writes (index.html with veirosa.js and veirosa.wasm
# beside it, and what makes it an installable app that runs offline: its web app manifest,
# its icons and its service worker) and the same page as one file (veirosa-single.html)
# that opens from disk.
# Included from cmake/Resources.cmake once VersionInfo.h is configured.
target_include_directories(veirosa PRIVATE ${VEIROSA_GENERATED_DIR})

# The same program with its module inside its script, for the single file.
add_executable(veirosa-single ${PROJECT_SOURCE_DIR}/app/main.cpp)
target_include_directories(veirosa-single PRIVATE ${VEIROSA_GENERATED_DIR})
target_link_libraries(veirosa-single PRIVATE veirosa_form veirosa_command_line veirosa_warnings)
target_link_options(veirosa-single PRIVATE -sSINGLE_FILE=1)

# --- The page's icon: the program's artwork drawn at 32 x 32 as PNG, from the build machine's tool --
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(VEIROSA_ICON_PNG ${VEIROSA_GENERATED_DIR}/resources/veirosa.png)
veirosa_host_tool(veirosa-icon-png icon_tool
  SOURCES ${PROJECT_SOURCE_DIR}/resources/IconPng.cpp ${PROJECT_SOURCE_DIR}/resources/IconTool.cpp
          ${PROJECT_SOURCE_DIR}/resources/PngWriter.cpp ${VEIROSA_ICON_ARTWORK_SOURCES}
  DEPENDS ${PROJECT_SOURCE_DIR}/resources/PngWriter.h ${VEIROSA_ICON_ARTWORK_HEADERS}
  LIBS png)
add_custom_command(OUTPUT ${VEIROSA_ICON_PNG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VEIROSA_GENERATED_DIR}/resources
  COMMAND ${icon_tool} ${VEIROSA_ICON_PNG} 32
  DEPENDS ${icon_tool}
  COMMENT "Writing the page's icon"
  VERBATIM)

# --- The site ---------------------------------------------------------------------------
set(VEIROSA_SITE_DIR ${PROJECT_BINARY_DIR}/site)
set(page_dir ${PROJECT_SOURCE_DIR}/platform/web/page)
set(page_inputs ${page_dir}/index.html.in ${page_dir}/page.css ${page_dir}/make_page.py ${VEIROSA_ICON_PNG})
set(make_page ${Python3_EXECUTABLE} ${page_dir}/make_page.py --template ${page_dir}/index.html.in
    --style ${page_dir}/page.css --icon ${VEIROSA_ICON_PNG} --title ${VEIROSA_WINDOW_CAPTION}
    --panel-size ${VEIROSA_WINDOW_WIDTH}x${VEIROSA_WINDOW_HEIGHT})
# The app's icons, drawn from the artwork at the sizes a home screen and a splash screen
# take, and its manifest (the caption, the page's colours).
set(site_icons)
set(manifest_icons)
foreach(size 192 512)
  add_custom_command(OUTPUT ${VEIROSA_SITE_DIR}/veirosa-${size}.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VEIROSA_SITE_DIR}
    COMMAND ${icon_tool} ${VEIROSA_SITE_DIR}/veirosa-${size}.png ${size}
    DEPENDS ${icon_tool}
    COMMENT "Writing the app's ${size} x ${size} icon"
    VERBATIM)
  list(APPEND site_icons veirosa-${size}.png)
  list(APPEND manifest_icons --icon ${size}=veirosa-${size}.png)
endforeach()
set(manifest manifest.webmanifest)
add_custom_command(OUTPUT ${VEIROSA_SITE_DIR}/${manifest}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VEIROSA_SITE_DIR}
  COMMAND ${Python3_EXECUTABLE} ${page_dir}/make_manifest.py --caption ${VEIROSA_WINDOW_CAPTION}
          --style ${page_dir}/page.css ${manifest_icons} --output ${VEIROSA_SITE_DIR}/${manifest}
  DEPENDS ${page_dir}/make_manifest.py ${page_dir}/page.css
  COMMENT "Writing the app's manifest"
  VERBATIM)

set(worker sw.js)
add_custom_command(OUTPUT ${VEIROSA_SITE_DIR}/index.html ${VEIROSA_SITE_DIR}/veirosa.js ${VEIROSA_SITE_DIR}/veirosa.wasm
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VEIROSA_SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:veirosa> $<TARGET_FILE_DIR:veirosa>/veirosa.wasm ${VEIROSA_SITE_DIR}
  COMMAND ${make_page} --script-src veirosa.js --output ${VEIROSA_SITE_DIR}/index.html
          --manifest ${manifest} --worker ${worker} --registration ${page_dir}/register-worker.js.in
  DEPENDS veirosa ${page_inputs} ${page_dir}/register-worker.js.in
  COMMENT "Writing the site"
  VERBATIM)
# The worker keeps every file of the site but itself and the single file, and is named
# after their contents.
set(kept_files index.html veirosa.js veirosa.wasm ${manifest} ${site_icons})
list(TRANSFORM kept_files PREPEND ${VEIROSA_SITE_DIR}/ OUTPUT_VARIABLE kept_paths)
add_custom_command(OUTPUT ${VEIROSA_SITE_DIR}/${worker}
  COMMAND ${Python3_EXECUTABLE} ${page_dir}/make_worker.py --template ${page_dir}/worker.js.in
          --site ${VEIROSA_SITE_DIR} --cache-prefix veirosa- --output ${VEIROSA_SITE_DIR}/${worker} ${kept_files}
  DEPENDS ${page_dir}/make_worker.py ${page_dir}/worker.js.in ${kept_paths}
  COMMENT "Writing the site's service worker"
  VERBATIM)
add_custom_command(OUTPUT ${VEIROSA_SITE_DIR}/veirosa-single.html
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VEIROSA_SITE_DIR}
  COMMAND ${make_page} --inline-script $<TARGET_FILE:veirosa-single> --output ${VEIROSA_SITE_DIR}/veirosa-single.html
  DEPENDS veirosa-single ${page_inputs}
  COMMENT "Writing the single-file page"
  VERBATIM)
add_custom_target(veirosa_site ALL
  DEPENDS ${VEIROSA_SITE_DIR}/index.html ${VEIROSA_SITE_DIR}/${worker} ${VEIROSA_SITE_DIR}/veirosa-single.html)

# --- The paint benchmark's page (bench/web), when that folder is part of the build -------
# The same page around the benchmark's module, in a folder of its own; built when named.
if(TARGET veirosa_paint_page)
  set(bench_site ${PROJECT_BINARY_DIR}/bench-site)
  add_custom_command(OUTPUT ${bench_site}/index.html
    COMMAND ${CMAKE_COMMAND} -E make_directory ${bench_site}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:veirosa_paint_page>
            $<TARGET_FILE_DIR:veirosa_paint_page>/veirosa_paint_page.wasm ${bench_site}
    COMMAND ${make_page} --script-src veirosa_paint_page.js --output ${bench_site}/index.html
    DEPENDS veirosa_paint_page ${page_inputs}
    COMMENT "Writing the paint benchmark's page"
    VERBATIM)
  add_custom_target(veirosa_paint_page_site DEPENDS ${bench_site}/index.html)
endif()
