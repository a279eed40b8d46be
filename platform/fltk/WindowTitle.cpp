/*
 * Stores a window's names as X text properties in an encoding that can hold them.
 * RenameShownWindow takes the labels from FLTK, SetIcccmNames passes each to SetText with its Xlib
 * setter, and SetText owns the buffer that a successful Encode fills.
 */
#include "platform/fltk/WindowTitle.h"

#include <FL/Fl_Window.H>
#include <FL/filename.H>
#include <FL/x.H>
#include <X11/Xutil.h>

namespace {

// Xutf8TextListToTextProperty reads UTF-8 whatever the locale; a positive result counts
// characters it could not convert.
bool Encode(Display* display, const std::string& text, XICCEncodingStyle style, XTextProperty& property) {
  char* list[] = {const_cast<char*>(text.c_str())};
  property = XTextProperty{};
  const int result = Xutf8TextListToTextProperty(display, list, 1, style, &property);
  if (result == Success) return true;
  // A partial conversion still allocates a value, which must go before the next style reuses the
  // property.
  if (result > 0 && property.value) XFree(property.value);
  property = XTextProperty{};
  return false;
}

template <class Setter>
void SetText(Display* display, Window window, const std::string& text, Setter set) {
  XTextProperty property;
  // The second style is tried only when the first fails; if both fail, the window keeps the
  // property it had.
  if (!Encode(display, text, XStdICCTextStyle, property) && !Encode(display, text, XUTF8StringStyle, property))
    return;
  set(display, window, &property);
  XFree(property.value);
}

}  // namespace

void SetIcccmNames(Display* display, Window window, const std::string& name, const std::string& iconName) {
  if (!display || !window) return;
  SetText(display, window, name, XSetWMName);
  SetText(display, window, iconName, XSetWMIconName);
}

void RenameShownWindow(Fl_Window& window) {
  if (!window.shown() || window.parent()) return;
  const char* name = window.label() ? window.label() : "";
  // FLTK's own choice for the icon name.
  const char* iconName = window.iconlabel() ? window.iconlabel() : fl_filename_name(name);
  SetIcccmNames(fl_display, fl_xid(&window), name, iconName ? iconName : "");
}
