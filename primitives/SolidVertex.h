// What every solid shares: the one way a point of an outline reaches OpenGL, rounded to
// single precision with the face's z.
#pragma once

#include <GL/gl.h>

#include "primitives/OutlinePoints.h"

inline void EmitVertex(const OutlinePoint& point, float z) {
  glVertex3f(static_cast<float>(point.X), static_cast<float>(point.Y), z);
}
