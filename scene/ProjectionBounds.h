#pragma once

// The orthographic volume for a window of the given outer size: the shorter side spans
// -100 to 100, the longer one proportionally more. Sizes of 0 give infinities or NaNs,
// never a trap.
struct ProjectionBounds {
  double left, right, bottom, top;
};

ProjectionBounds ProjectionBoundsFor(int width, int height);

constexpr double kProjectionNear = -150;
constexpr double kProjectionFar = 150;
