// The program's one connection to the X server, shared with FLTK.
#pragma once

#include <X11/Xlib.h>

#include "platform/Display.h"

Display* PlatformDisplay();

// Collects the X protocol errors raised while it lives, instead of printing them.
class XErrorTrap {
public:
  XErrorTrap();
  ~XErrorTrap();
  XErrorTrap(const XErrorTrap&) = delete;
  XErrorTrap& operator=(const XErrorTrap&) = delete;

  // Waits for the server to answer every request sent so far; 0 when none failed,
  // otherwise the X error code of the first failure.
  unsigned char Sync();

private:
  XErrorTrap* outer_;
};
