/*
 * Keeps a running list of the view angles at each buffer swap by defining glXSwapBuffers itself,
 * then passes the swap on so the frame still appears; readers get a reference to the live list,
 * which grows until it is cleared.
 */
#include "tests/controls/PresentedFrames.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include <GL/glx.h>

#include "app/Logo.h"

namespace {
std::vector<TViewAngles> frames;
}

const std::vector<TViewAngles>& PresentedFrames() { return frames; }

void ForgetPresentedFrames() { frames.clear(); }

extern "C" void glXSwapBuffers(Display* dpy, GLXDrawable drawable) {
  using Swap = void (*)(Display*, GLXDrawable);
  // RTLD_NEXT searches the libraries after this binary; calling the function by its plain name
  // would come straight back here and recurse. The lookup is done once.
  static const Swap next = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
  if (!next) {
    std::fprintf(stderr, "glXSwapBuffers not found behind the test's stand-in\n");
    std::abort();
  }
  frames.push_back(ViewAngles);
  next(dpy, drawable);
}
