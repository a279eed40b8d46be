// Test X servers of a given screen size, and the texts the program shows on them.
#pragma once

#include <string>

#include "tests/support/XvfbServer.h"

inline XvfbServer::Options ServerWithScreen(int width, int height, bool glx = true) {
  XvfbServer::Options options;
  options.glx = glx;
  options.width = width;
  options.height = height;
  return options;
}

// The main window's caption in UTF-8: "KT 318 - Computação Gráfica".
inline const std::string kCaption = "KT 318 - Computa\xC3\xA7\xC3\xA3o Gr\xC3\xA1\x66ica";

// The client area the program asks for, below a menu bar of this height.
constexpr int kClientWidth = 600;
constexpr int kClientHeight = 480;
constexpr int kMenuBarHeight = 25;
