// The scale the desktop asks X11 programs to draw at, as GTK, Qt and FLTK 1.4 read it, and
// the scale this run of the program draws at.
#pragma once

#include <X11/Xlib.h>

// Xft.dpi from the display's resource database (the root window's RESOURCE_MANAGER)
// divided by 96; 1 where it is not set, not a number, or below 96, so that a window is
// never smaller than designed. Read each time it is asked.
double DesktopScale(Display* display);

// The scale this run of the program draws at: its display's (FLTK's, which it shares), read
// the first time it is asked once the display is open, and kept. The main window, its menus,
// the boxes and the window icon all take it from here; a change of Xft.dpi while the program
// runs takes effect at its next start.
double ProgramScale();
// A length in the desktop's logical pixels, in device pixels at that scale (rounded as
// TForm::Scaled rounds): for what shows without a form, such as the boxes and the icon.
int ProgramScaled(int logical);
