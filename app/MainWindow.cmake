# The main window's design, written once: its caption and its design bounds (left, top and
# outer size, frame, caption and menu bar included). The program's main window (app/Logo.cpp)
# takes them from app/MainWindowDesign.h, written here, and hands them to the window system
# (on the web, the page) as it runs. What shows before the program runs takes them from these
# variables: the desktop entry and the metadata (cmake/Resources.cmake), and the web page's
# title and the panel's size until the program sets it (cmake/WebPage.cmake).
set(VEIROSA_WINDOW_CAPTION "KT 318 - Computação Gráfica")
set(VEIROSA_WINDOW_LEFT 196)
set(VEIROSA_WINDOW_TOP 109)
set(VEIROSA_WINDOW_WIDTH 398)
set(VEIROSA_WINDOW_HEIGHT 408)

set(VEIROSA_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
# Written beside it first and copied only when it changed, so that configuring again does
# not rebuild the window.
file(WRITE ${PROJECT_BINARY_DIR}/MainWindowDesign.h.new
"// The main window's design, written by the build from app/MainWindow.cmake.
#pragma once

constexpr char kMainWindowCaption[] = \"${VEIROSA_WINDOW_CAPTION}\";
constexpr int kMainWindowLeft = ${VEIROSA_WINDOW_LEFT};
constexpr int kMainWindowTop = ${VEIROSA_WINDOW_TOP};
constexpr int kMainWindowWidth = ${VEIROSA_WINDOW_WIDTH};
constexpr int kMainWindowHeight = ${VEIROSA_WINDOW_HEIGHT};
")
configure_file(${PROJECT_BINARY_DIR}/MainWindowDesign.h.new ${VEIROSA_GENERATED_DIR}/app/MainWindowDesign.h COPYONLY)
add_library(veirosa_main_window_design INTERFACE)
target_include_directories(veirosa_main_window_design INTERFACE ${VEIROSA_GENERATED_DIR})
