// What every solid shares: a point of an outline in double precision, and the one
// way it reaches OpenGL, rounded to single precision with the face's z.
#pragma once

#include <GL/gl.h>

struct OutlinePoint {
  double X;
  double Y;
};

inline void EmitVertex(const OutlinePoint& point, float z) {
  glVertex3f(static_cast<float>(point.X), static_cast<float>(point.Y), z);
}

// Angles reach the solids in degrees; each is converted once per call.
constexpr double kPi = 3.14159265358979323846;
constexpr double kRadiansPerDegree = kPi / 180.0;
