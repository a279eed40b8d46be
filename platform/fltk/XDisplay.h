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

// Holds every other client's requests back while it lives. A window manager reads a new
// window's properties when it sees the map request; under a grab it reads them only once
// the ones set right after FLTK's show() are in place too. Nothing may wait for another
// client meanwhile.
class ServerGrab {
public:
  explicit ServerGrab(Display* display);
  ~ServerGrab();
  ServerGrab(const ServerGrab&) = delete;
  ServerGrab& operator=(const ServerGrab&) = delete;

private:
  Display* display_;
};
