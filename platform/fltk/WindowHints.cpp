#include "platform/fltk/WindowHints.h"

#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace {

// _MOTIF_WM_HINTS, as Motif's MwmUtil.h lays it out: flags, functions, decorations, input
// mode, status. The functions and decorations are listed without their "all" bit, so they
// are the only ones: FLTK lists what to take away from "all", which some window managers
// (openbox among them) read as all.
constexpr long kMwmHintsFunctions = 1L << 0;
constexpr long kMwmHintsDecorations = 1L << 1;
constexpr long kMwmFunctionMove = 1L << 2;
constexpr long kMwmFunctionClose = 1L << 5;
constexpr long kMwmDecorationBorder = 1L << 1;
constexpr long kMwmDecorationTitle = 1L << 3;
constexpr long kMwmDecorationMenu = 1L << 4;

}  // namespace

void MarkPositionChosenByProgram(Fl_Window& window) {
  if (!window.shown() || window.parent()) return;
  const Window xid = fl_xid(&window);
  XSizeHints* hints = XAllocSizeHints();
  if (!hints) return;
  long supplied = 0;
  if (!XGetWMNormalHints(fl_display, xid, hints, &supplied)) hints->flags = 0;
  hints->flags = (hints->flags & ~USPosition) | PPosition;
  hints->x = window.x();
  hints->y = window.y();
  XSetWMNormalHints(fl_display, xid, hints);
  XFree(hints);
}

void MarkAsDialog(Fl_Window& box, Window owner) {
  if (!box.shown() || box.parent()) return;
  Display* display = fl_display;
  const Window xid = fl_xid(&box);

  // FLTK makes a modal window transient for whichever of its windows was shown last, or
  // for none.
  if (owner != None) XSetTransientForHint(display, xid, owner);
  else XDeleteProperty(display, xid, XA_WM_TRANSIENT_FOR);

  const Atom dialog = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
  XChangeProperty(display, xid, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&dialog), 1);

  const long motif[5] = {kMwmHintsFunctions | kMwmHintsDecorations, kMwmFunctionMove | kMwmFunctionClose,
                         kMwmDecorationBorder | kMwmDecorationTitle | kMwmDecorationMenu, 0, 0};
  const Atom motifHints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  XChangeProperty(display, xid, motifHints, motifHints, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(motif), 5);
}
