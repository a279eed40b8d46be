/*
 * Steps an angle evenly through eleven points and turns each into X and Y by cosine and sine.
 */
#include "primitives/OutlinePoints.h"

#include <cmath>

namespace {

double AngleOfPoint(double Start, double Sweep, int k) {
  // From 0 with a sweep of pi / 2, point 5 lies at pi / 4; a negative sweep runs clockwise.
  return Start + Sweep * k / kOutlineSegments;
}

}  // namespace

ArcPoints PointsOfArc(double CX, double CY, double R, double Start, double Sweep) {
  ArcPoints points;
  for (int k = 0; k <= kOutlineSegments; ++k) {
    const double angle = AngleOfPoint(Start, Sweep, k);
    points[k] = {CX + R * std::cos(angle), CY + R * std::sin(angle)};
  }
  return points;
}

ArcPoints PointsOfHubArc(double R, double Start, double Sweep) {
  ArcPoints points;
  for (int k = 0; k <= kOutlineSegments; ++k) {
    const double angle = AngleOfPoint(Start, Sweep, k);
    points[k] = {R * std::cos(angle), R * std::sin(angle)};
  }
  return points;
}

ArcPoints PointsOfRing(double R) {
  ArcPoints ring;
  for (int k = 0; k <= kOutlineSegments; ++k) {
    // Point 10 lies at 2 pi, whose computed sine is not exactly 0, so it can differ from point 0
    // in the last bits.
    const double angle = 2.0 * kPi * k / kOutlineSegments;
    ring[k] = {R * std::cos(angle), R * std::sin(angle)};
  }
  return ring;
}
