#include "platform/fltk/ApplicationIcon.h"

#include <FL/Fl_Pixmap.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Window.H>

#include "resources/veirosa.xpm"

const Fl_RGB_Image& ApplicationIcon() {
  static const Fl_Pixmap artwork(veirosa_xpm);
  static const Fl_RGB_Image icon(&artwork);
  return icon;
}

void UseApplicationIcon() {
  Fl_Window::default_icon(&ApplicationIcon());
}
