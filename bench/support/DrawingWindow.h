// The window a benchmarked program draws into, found from outside: the one viewable
// window of the drawing size on the display (the program's client area, a minimal
// window itself, or the surface Wine makes for a Windows program's OpenGL).
#pragma once

#include <X11/Xlib.h>

// The first viewable window of exactly width x height below `parent`, depth first; 0
// when there is none.
Window FindDrawingWindow(Display* display, Window parent, int width, int height);
// The top-level window (a child of the root: the test servers have no window manager)
// that holds `window`, or `window` itself; 0 when it has gone.
Window TopLevelOf(Display* display, Window window);
