/*
 * Takes the primary screen's rectangle from FLTK and centres windows on it: a 1000-wide window on
 * an 800-wide screen at x 0 gets left 0, not -100.
 */
#include "platform/Screen.h"

#include <algorithm>

#include <FL/Fl.H>

ScreenRect PrimaryScreen() {
  ScreenRect screen{};
  Fl::screen_xywh(screen.x, screen.y, screen.width, screen.height, 0);
  return screen;
}

int CentredLeft(const ScreenRect& screen, int width) { return screen.x + std::max((screen.width - width) / 2, 0); }

int CentredTop(const ScreenRect& screen, int height) { return screen.y + std::max((screen.height - height) / 2, 0); }
