#include "scene/ProjectionBounds.h"

#include <cstdint>

ProjectionBounds ProjectionBoundsFor(int width, int height) {
  // Integer products, exact for any window size, divided in floating point.
  const auto w = static_cast<int64_t>(width);
  const auto h = static_cast<int64_t>(height);
  if (h < w) {
    return {static_cast<double>(w * -100) / static_cast<double>(h),
            static_cast<double>(w * 100) / static_cast<double>(h), -100, 100};
  }
  return {-100, 100, static_cast<double>(h * -100) / static_cast<double>(w),
          static_cast<double>(h * 100) / static_cast<double>(w)};
}
