#include <GL/gl.h>

#include "app/Logo.h"
#include "scene/ProjectionBounds.h"

void TForm1::FormResize(TObject*) {
  glViewport(0, 0, Width(), Height());
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  const ProjectionBounds bounds = ProjectionBoundsFor(Width(), Height());
  glOrtho(bounds.left, bounds.right, bounds.bottom, bounds.top, kProjectionNear, kProjectionFar);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  Form1->Repaint();
}
