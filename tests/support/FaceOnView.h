// The view the pixel tests draw the solids in: model units -100 to 100 across both axes
// of the window, seen face-on with lighting off, in black on a freshly cleared white.
#pragma once

#include <GL/gl.h>

inline void BeginFaceOnPicture() {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-100, 100, -100, 100, -150, 150);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_LIGHTING);
  glColor3f(0, 0, 0);
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}
