/*
 * Keeps an X window made for one GLX configuration, created hidden under the root and later moved
 * into a host window. Creation and host may come in either order: both end in Attach, which acts
 * once both are there and not yet joined. Geometry set before creation is remembered and used by
 * it.
 */
#include "platform/fltk/ClientSurface.h"

#include <algorithm>

#include "platform/fltk/XDisplay.h"

namespace {
// X refuses windows of zero size, and a negative size would turn into a huge unsigned one.
unsigned Positive(int size) { return static_cast<unsigned>(std::max(size, 1)); }
}

ClientSurface::~ClientSurface() { Destroy(); }

unsigned char ClientSurface::Create(GLXFBConfig config) {
  Display* dpy = PlatformDisplay();
  XVisualInfo* visual = glXGetVisualFromFBConfig(dpy, config);
  if (!visual) return 255;

  XErrorTrap trap;
  const Window root = RootWindow(dpy, visual->screen);
  XSetWindowAttributes attributes{};
  // The visual may differ from the parent's; X then refuses an inherited colormap or border with
  // BadMatch, so both are set explicitly.
  colormap_ = XCreateColormap(dpy, root, visual->visual, AllocNone);
  attributes.colormap = colormap_;
  attributes.background_pixel = visual->red_mask | visual->green_mask | visual->blue_mask;  // white
  attributes.border_pixel = 0;
  attributes.override_redirect = True;  // no window manager business while it waits, hidden, on the root
  attributes.event_mask = ExposureMask;
  const Window window =
      XCreateWindow(dpy, root, x_, y_, Positive(width_), Positive(height_), 0, visual->depth, InputOutput,
                    visual->visual, CWColormap | CWBackPixel | CWBorderPixel | CWOverrideRedirect | CWEventMask,
                    &attributes);
  XFree(visual);
  // The members are set only past this check, so HasConfig() stays false after a failed creation.
  if (const unsigned char error = trap.Sync()) {
    XFreeColormap(dpy, colormap_);
    colormap_ = 0;
    return error;
  }
  window_ = window;
  config_ = config;
  Attach();
  return 0;
}

void ClientSurface::SetHost(Window host) {
  if (host_ == host) return;
  host_ = host;
  // A different host needs a new reparenting, which Attach skips while this flag is set.
  attached_ = false;
  Attach();
}

void ClientSurface::Attach() {
  if (!window_ || !host_ || attached_) return;
  Display* dpy = PlatformDisplay();
  XReparentWindow(dpy, window_, host_, x_, y_);
  XMapWindow(dpy, window_);
  attached_ = true;
}

void ClientSurface::SetGeometry(int x, int y, int width, int height) {
  x_ = x;
  y_ = y;
  width_ = width;
  height_ = height;
  if (window_) XMoveResizeWindow(PlatformDisplay(), window_, x, y, Positive(width), Positive(height));
}

void ClientSurface::Erase() {
  if (window_) XClearWindow(PlatformDisplay(), window_);
}

void ClientSurface::Destroy() {
  Display* dpy = PlatformDisplay();
  if (window_ && dpy) XDestroyWindow(dpy, window_);
  if (colormap_ && dpy) XFreeColormap(dpy, colormap_);
  // Cleared ids make a second call do nothing, as when the destructor follows an explicit Destroy.
  window_ = 0;
  colormap_ = 0;
  host_ = 0;
  attached_ = false;
}
