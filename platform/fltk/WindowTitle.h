// A window's name as every window manager reads it. FLTK writes WM_NAME and WM_ICON_NAME
// as the label's UTF-8 bytes typed STRING, which means Latin-1: window managers that read
// only those (twm and its kin) show "Ã§" for "ç". _NET_WM_NAME and _NET_WM_ICON_NAME, in
// UTF-8, are right as FLTK writes them.
#pragma once

#include <string>

#include <X11/Xlib.h>

class Fl_Window;

// Writes WM_NAME and WM_ICON_NAME as ICCCM clients decode them: STRING when the text is
// Latin-1, COMPOUND_TEXT when not, UTF8_STRING when even that cannot hold it. The names
// are UTF-8 in any locale.
void SetIcccmNames(Display* display, Window window, const std::string& name, const std::string& iconName);

// The same for a shown top-level FLTK window, from its label and icon label as FLTK takes
// them. FLTK writes its own on show() and on every label change of a shown window: call
// this after those.
void RenameShownWindow(Fl_Window& window);
