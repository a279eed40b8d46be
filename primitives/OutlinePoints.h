// The points of the solids' outlines in the X-Y plane, without OpenGL: the solids draw
// from them, and the build's icon tools trace the emblem's front view from them.
#pragma once

#include <array>

#include "math/Pi.h"

struct OutlinePoint {
  double X;
  double Y;
};

// Angles reach the solids in degrees; each is converted once per call.
constexpr double kRadiansPerDegree = kPi / 180.0;

// Arcs and rings are ten segments; point 10 comes from the formula like the others, so
// a closing edge ends on it rather than on point 0.
constexpr int kOutlineSegments = 10;
using ArcPoints = std::array<OutlinePoint, kOutlineSegments + 1>;

// Point k of an arc lies at Start + Sweep * k / 10 (radians). Every point is computed
// once per call, so a point shared by several faces is the same double in each.
ArcPoints PointsOfArc(double CX, double CY, double R, double Start, double Sweep);

// The hub arc is centred on the origin. No centre is added, not even 0, so a zero
// coordinate keeps the sign that R * cos or R * sin gave it.
ArcPoints PointsOfHubArc(double R, double Start, double Sweep);

// A full turn about the origin at fixed angles, no degrees involved.
ArcPoints PointsOfRing(double R);
