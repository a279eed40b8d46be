/*
 * Turns the desktop's Xft.dpi text into a factor, kept once a display is open, that scales logical
 * lengths.
 */
#include "platform/fltk/DesktopScale.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include <FL/x.H>
#include <X11/Xresource.h>

double DesktopScale(Display* display) {
  const char* resources = display ? XResourceManagerString(display) : nullptr;
  if (!resources) return 1;
  XrmInitialize();
  XrmDatabase database = XrmGetStringDatabase(resources);
  if (!database) return 1;
  double dpi = 0;
  char* type = nullptr;
  XrmValue value{};
  if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr) {
    // The C locale's number, whatever the program's locale is.
    const char* text = value.addr;
    if (std::from_chars(text, text + std::strlen(text), dpi).ec != std::errc()) dpi = 0;
  }
  // The parsed text lies inside the database, so this comes after the parsing.
  XrmDestroyDatabase(database);
  return dpi > 96 ? dpi / 96 : 1;
}

double ProgramScale() {
  static double scale = 0;
  // Zero means not read yet; DesktopScale returns at least 1.
  if (scale == 0 && fl_display) scale = DesktopScale(fl_display);
  return scale == 0 ? 1 : scale;
}

// At 144 dpi the scale is 1.5: 15 gives 22.5, rounded to 23.
int ProgramScaled(int logical) { return static_cast<int>(std::lround(logical * ProgramScale())); }
