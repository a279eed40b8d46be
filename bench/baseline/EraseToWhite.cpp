#include "bench/baseline/EraseToWhite.h"

#include <FL/Fl_Window.H>
#include <FL/x.H>

void EraseToWhite(Fl_Window& window) {
  const Window xid = fl_xid(&window);
  if (!xid) return;
  // White in the window's own visual, which for an OpenGL window need not be the screen's.
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(fl_display, xid, &attributes)) return;
  const Visual* visual = attributes.visual;
  XSetWindowBackground(fl_display, xid, visual->red_mask | visual->green_mask | visual->blue_mask);
  XClearWindow(fl_display, xid);
}
