/*
 * Reads the four frame widths from a window's _NET_FRAME_EXTENTS property; they stay zero when it
 * is absent or has another form.
 */
#include "platform/fltk/FrameExtents.h"

#include <X11/Xatom.h>

FrameExtents ReadFrameExtents(Display* display, Window window) {
  FrameExtents extents;
  if (!display || !window) return extents;
  // True looks the atom up without creating it, so None means that the name is unknown to the
  // server.
  const Atom property = XInternAtom(display, "_NET_FRAME_EXTENTS", True);
  if (property == None) return extents;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, property, 0, 4, False, XA_CARDINAL, &type, &format, &count, &remaining,
                         &data) == Success &&
      data && format == 32 && count == 4) {
    // Xlib hands out format 32 items as longs, even where a long has 64 bits.
    const long* values = reinterpret_cast<const long*>(data);
    extents = {static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
               static_cast<int>(values[3])};
  }
  if (data) XFree(data);
  return extents;
}
