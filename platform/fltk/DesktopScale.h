// The scale the desktop asks X11 programs to draw at, as GTK, Qt and FLTK 1.4 read it.
#pragma once

#include <X11/Xlib.h>

// Xft.dpi from the display's resource database (the root window's RESOURCE_MANAGER)
// divided by 96; 1 where it is not set, not a number, or below 96, so that a window is
// never smaller than designed. Read each time it is asked.
double DesktopScale(Display* display);

