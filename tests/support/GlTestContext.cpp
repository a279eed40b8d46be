/*
 * Opens an X display, creates a window with a GLX visual that has colour, depth and two buffers,
 * and makes a context current on it. Drawing goes to the back buffer, where ReadPixelsRGB picks it
 * up.
 */
#include "tests/support/GlTestContext.h"

#include <stdexcept>

#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

GlTestContext::GlTestContext(const std::string& display, int width, int height)
    : width_(width), height_(height) {
  Display* dpy = XOpenDisplay(display.c_str());
  if (!dpy) throw std::runtime_error("cannot open test display " + display);
  display_ = dpy;

  // The sizes are minimums, and None ends the list.
  int attributes[] = {GLX_RGBA, GLX_DOUBLEBUFFER, GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8,
                      GLX_BLUE_SIZE, 8, GLX_DEPTH_SIZE, 24, None};
  XVisualInfo* visual = glXChooseVisual(dpy, DefaultScreen(dpy), attributes);
  if (!visual) throw std::runtime_error("no GLX visual on " + display);

  XSetWindowAttributes wa{};
  // The chosen visual may differ from the root window's, so the window needs a colormap made for
  // it and an explicit border pixel; inheriting either can make XCreateWindow fail with BadMatch.
  wa.colormap = XCreateColormap(dpy, RootWindow(dpy, visual->screen), visual->visual, AllocNone);
  wa.border_pixel = 0;
  window_ = XCreateWindow(dpy, RootWindow(dpy, visual->screen), 0, 0,
                          static_cast<unsigned>(width), static_cast<unsigned>(height), 0,
                          visual->depth, InputOutput, visual->visual, CWColormap | CWBorderPixel, &wa);
  context_ = glXCreateContext(dpy, visual, nullptr, True);
  XFree(visual);
  if (!context_) throw std::runtime_error("glXCreateContext failed on " + display);
  if (!glXMakeCurrent(dpy, window_, static_cast<GLXContext>(context_)))
    throw std::runtime_error("glXMakeCurrent failed on " + display);
  glViewport(0, 0, width, height);
}

GlTestContext::~GlTestContext() {
  Display* dpy = static_cast<Display*>(display_);
  // Releases the context from this thread before it is destroyed.
  glXMakeCurrent(dpy, None, nullptr);
  if (context_) glXDestroyContext(dpy, static_cast<GLXContext>(context_));
  if (window_) XDestroyWindow(dpy, window_);
  XCloseDisplay(dpy);
}

std::vector<unsigned char> GlTestContext::ReadPixelsRGB() const {
  std::vector<unsigned char> pixels(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 3);
  // Rows are packed without padding to fit the vector: at a width of 101 a row is 303 bytes, where
  // the default alignment of 4 would write 304.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Read before Swap, which leaves the back buffer's content undefined.
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width_, height_, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

void GlTestContext::Swap() { glXSwapBuffers(static_cast<Display*>(display_), window_); }
