/*
 * Asks FLTK for the full rectangle of its screen number 0.
 */
#include <FL/Fl.H>

#include "platform/Screen.h"

ScreenRect PrimaryScreen() {
  ScreenRect screen{};
  Fl::screen_xywh(screen.x, screen.y, screen.width, screen.height, 0);
  return screen;
}
