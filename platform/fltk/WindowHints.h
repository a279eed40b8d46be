// What window managers learn of our windows beyond FLTK's hints: who placed the main
// window, and which boxes are dialogs of which window. Each call rewrites what FLTK wrote
// when it showed the window, so it comes right after show().
#pragma once

#include <X11/Xlib.h>

class Fl_Window;

// The program chose the window's position (PPosition). FLTK claims USPosition, the user's
// choice, for every window placed with position(), and window managers then keep it
// there even against their own placement rules.
void MarkPositionChosenByProgram(Fl_Window& window);

// A box of `owner` (None when it belongs to no window): transient for it, typed as a
// dialog, and offered only moving and closing, without minimise, maximise or resize.
void MarkAsDialog(Fl_Window& box, Window owner);
