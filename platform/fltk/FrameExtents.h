#pragma once

#include <X11/Xlib.h>

// The frame a window manager puts around a top-level window; all zero without one.
struct FrameExtents {
  int left = 0, right = 0, top = 0, bottom = 0;
};

FrameExtents ReadFrameExtents(Display* display, Window window);
