// The erase the program must do before each paint (its client area is white first), done
// the same way for the minimal FLTK windows, so that they measure the same required work.
#pragma once

class Fl_Window;

// Gives the shown window a white background and clears it to that, as the X server does
// for the program's client area before it paints.
void EraseToWhite(Fl_Window& window);
