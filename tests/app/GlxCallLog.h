// Counts the GLX calls that make a context current and destroy one, by standing in for
// them in this test binary and passing each call on to the real libGL. It can also make
// a step fail, as a server that refuses it would.
#pragma once

#include <GL/glx.h>

#include <vector>

struct GlxCallLog {
  std::vector<GLXContext> madeCurrent;  // nullptr for "no context current"
  std::vector<GLXContext> destroyed;
  bool refuseCreate = false;       // glXCreateNewContext gives null
  bool refuseMakeCurrent = false;  // glXMakeCurrent with a context gives False

  // Runs whenever the thread is left without a current context.
  void (*onReleased)() = nullptr;
};

extern GlxCallLog glxCalls;
