/*
 * Opens the process's single X connection, shares it with FLTK and installs the handlers for X
 * errors. Protocol errors arrive late, when Xlib reads the server's answers; they go into one
 * record shared by the live traps, or to stderr when no trap lives. Traps chain through outer_, so
 * they must end in reverse order of creation.
 */
#include "platform/fltk/XDisplay.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include <FL/Fl.H>
#include <FL/x.H>

#include "platform/fltk/FormNative.h"

namespace {

Display* display = nullptr;
XErrorTrap* activeTrap = nullptr;
unsigned char trappedError = 0;

int OnXError(Display* dpy, XErrorEvent* event) {
  if (activeTrap) {
    if (trappedError == 0) trappedError = event->error_code;
    return 0;
  }
  char text[256];
  XGetErrorText(dpy, event->error_code, text, sizeof text);
  std::fprintf(stderr, "veirosa: X error ignored: %s (request %d.%d)\n", text, event->request_code,
               event->minor_code);
  return 0;
}

[[noreturn]] int OnLostConnection(Display* dpy) {
  // Nothing of the X connection can be used any more; leave at once, without atexit
  // handlers that might talk to the dead server.
  const char* name = dpy ? DisplayString(dpy) : nullptr;
  std::fprintf(stderr, "veirosa: lost the connection to the X server%s%s; exiting.\n",
               name ? " " : "", name ? name : "");
  _exit(1);
}

}  // namespace

bool OpenPlatformDisplay(std::string& problem, const char* name) {
  if (display) return true;  // one connection for the whole process
  if (!name) name = std::getenv("DISPLAY");
  if (!name || !*name) {
    problem = "no X display: the DISPLAY environment variable is not set; the program needs an X11 display";
    return false;
  }
  display = XOpenDisplay(name);
  if (!display) {
    problem = std::string("cannot open the X display \"") + name + "\"; the program needs an X11 display";
    return false;
  }
  fl_open_display(display);
  XSetErrorHandler(OnXError);
  XSetIOErrorHandler(OnLostConnection);
  KeepEventsPastClosingMenus();
  return true;
}

Display* PlatformDisplay() { return display; }

XErrorTrap::XErrorTrap() : outer_(activeTrap) {
  // Only an outermost trap clears the record, so a nested one also reports an error caught before
  // it began.
  if (!outer_) trappedError = 0;
  activeTrap = this;
}

// Does not sync: errors still on their way go to the outer trap or stderr, so call Sync() first.
XErrorTrap::~XErrorTrap() { activeTrap = outer_; }

unsigned char XErrorTrap::Sync() {
  if (display) XSync(display, False);
  return trappedError;
}

ServerGrab::ServerGrab(Display* display) : display_(display) {
  if (display_) XGrabServer(display_);
}

ServerGrab::~ServerGrab() {
  if (!display_) return;
  XUngrabServer(display_);
  // The ungrab is only buffered until flushed; other clients would stay frozen meanwhile.
  XFlush(display_);
}
