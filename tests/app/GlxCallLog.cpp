/*
 * Defines GLX functions under their own names, so calls in this binary reach the log first and
 * then the real library. The shared glxCalls decides whether a step is refused.
 */
#include "tests/app/GlxCallLog.h"

#include <dlfcn.h>

GlxCallLog glxCalls;

namespace {
template <class Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}
}  // namespace

extern "C" {

Bool glXMakeCurrent(Display* display, GLXDrawable drawable, GLXContext context) {
  static const auto real = Real<Bool (*)(Display*, GLXDrawable, GLXContext)>("glXMakeCurrent");
  // Logged before any refusal, so a refused attempt counts as well.
  glxCalls.madeCurrent.push_back(context);
  if (context && glxCalls.refuseMakeCurrent) return False;
  // The hook runs before the real call, while the old context is still current.
  if (!context && glxCalls.onReleased) glxCalls.onReleased();
  return real(display, drawable, context);
}

void glXDestroyContext(Display* display, GLXContext context) {
  static const auto real = Real<void (*)(Display*, GLXContext)>("glXDestroyContext");
  glxCalls.destroyed.push_back(context);
  real(display, context);
}

GLXContext glXCreateNewContext(Display* display, GLXFBConfig config, int renderType, GLXContext share,
                               Bool direct) {
  static const auto real = Real<GLXContext (*)(Display*, GLXFBConfig, int, GLXContext, Bool)>("glXCreateNewContext");
  // A refused creation never reaches the real library.
  if (glxCalls.refuseCreate) return nullptr;
  return real(display, config, renderType, share, direct);
}

}  // extern "C"
