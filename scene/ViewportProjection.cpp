#include <GL/gl.h>

#include "app/Logo.h"
#include "scene/ProjectionBounds.h"

void TForm1::FormResize(TObject*) {
  // The outer size, read once: viewport and volume must agree even if the window
  // manager's frame changes meanwhile.
  const int width = Width();
  const int height = Height();
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  const ProjectionBounds bounds = ProjectionBoundsFor(width, height);
  glOrtho(bounds.left, bounds.right, bounds.bottom, bounds.top, kProjectionNear, kProjectionFar);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  Form1->Repaint();
}
