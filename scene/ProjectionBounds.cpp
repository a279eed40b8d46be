#include "scene/ProjectionBounds.h"

#include <cstdint>
#include <limits>

namespace {

// numerator / denominator as IEEE division defines it. A size of 0 gives an infinity
// or a NaN without dividing by zero, so no floating-point trap can fire whatever the
// environment has unmasked.
double Quotient(int64_t numerator, int64_t denominator) {
  if (denominator != 0) return static_cast<double>(numerator) / static_cast<double>(denominator);
  if (numerator == 0) return std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  return numerator < 0 ? -infinity : infinity;
}

}  // namespace

ProjectionBounds ProjectionBoundsFor(int width, int height) {
  // Integer products, exact for any window size, divided in floating point.
  const auto w = static_cast<int64_t>(width);
  const auto h = static_cast<int64_t>(height);
  if (h < w) return {Quotient(w * -100, h), Quotient(w * 100, h), -100, 100};
  return {-100, 100, Quotient(h * -100, w), Quotient(h * 100, w)};
}
