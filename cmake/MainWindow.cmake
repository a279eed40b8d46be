# The main window's design, written once: its caption and its design bounds (left, top and
# outer size). The program takes them from platform/MainWindowDesign.h, written here; the web
# page's HTML and CSS (cmake/WebPage.cmake), the desktop entry and the metadata
# (cmake/Resources.cmake) from these variables.
set(VEIROSA_WINDOW_CAPTION "KT 318 - Computação Gráfica")
set(VEIROSA_WINDOW_LEFT 196)
set(VEIROSA_WINDOW_TOP 109)
set(VEIROSA_WINDOW_WIDTH 398)
set(VEIROSA_WINDOW_HEIGHT 408)

set(VEIROSA_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${PROJECT_SOURCE_DIR}/platform/MainWindowDesign.h.in
               ${VEIROSA_GENERATED_DIR}/platform/MainWindowDesign.h @ONLY)
add_library(veirosa_main_window_design INTERFACE)
target_include_directories(veirosa_main_window_design INTERFACE ${VEIROSA_GENERATED_DIR})
