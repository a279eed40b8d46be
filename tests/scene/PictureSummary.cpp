/*
 * Scans a picture pixel by pixel to find its ink, the greys in it and their bounding box, and
 * counts the pixels in which two pictures differ.
 */
#include "tests/scene/PictureSummary.h"

#include <algorithm>
#include <cstring>

int PictureSummary::UniformGrey() const {
  // Needs at least one ink pixel, no coloured one and a single grey level; otherwise the result is
  // -1.
  if (ink == 0 || coloured != 0 || greys.size() != 1) return -1;
  return greys.begin()->first;
}

bool IsWhite(const RgbImage& picture, int column, int row) {
  const unsigned char* p = picture.At(column, row);
  return p[0] == 255 && p[1] == 255 && p[2] == 255;
}

PictureSummary Summarise(const RgbImage& picture) {
  PictureSummary summary;
  // Starting past the far edges lets the first ink pixel set the box; without ink, right stays -1.
  summary.left = picture.width;
  summary.top = picture.height;
  for (int row = 0; row < picture.height; ++row) {
    for (int column = 0; column < picture.width; ++column) {
      if (IsWhite(picture, column, row)) continue;
      const unsigned char* p = picture.At(column, row);
      ++summary.ink;
      if (p[0] != p[1] || p[1] != p[2]) {
        ++summary.coloured;
      } else {
        ++summary.greys[p[0]];
      }
      summary.left = std::min(summary.left, column);
      summary.right = std::max(summary.right, column);
      summary.top = std::min(summary.top, row);
      summary.bottom = std::max(summary.bottom, row);
    }
  }
  return summary;
}

std::size_t UnequalPixels(const RgbImage& a, const RgbImage& b) {
  // The largest size_t makes pictures of different sizes fail any upper limit on the count.
  if (a.width != b.width || a.height != b.height) return static_cast<std::size_t>(-1);
  std::size_t count = 0;
  for (std::size_t i = 0; i < a.rgb.size(); i += 3) count += std::memcmp(&a.rgb[i], &b.rgb[i], 3) != 0;
  return count;
}
