/*
 * Rebuilds the projection from the identity on each call, because glOrtho multiplies the current
 * matrix and volumes would otherwise accumulate over resizes.
 */
#include "scene/ViewportProjection.h"

#include <GL/gl.h>

#include "scene/ProjectionBounds.h"

void SetViewportProjection(int width, int height) {
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  const ProjectionBounds bounds = ProjectionBoundsFor(width, height);
  glOrtho(bounds.left, bounds.right, bounds.bottom, bounds.top, kProjectionNear, kProjectionFar);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}
