#include "tests/e2e/Picture.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The same frame drawn twice matches to the bit; pictures that differ at all differ by far more.
constexpr int kChannelTolerance = 24;

bool Covered(const Picture& picture, int x, int y) {
  return std::any_of(picture.covered.begin(), picture.covered.end(),
                     [&](const PixelRect& r) { return r.Contains(x, y); });
}

bool White(const unsigned char* pixel) { return pixel[0] >= 250 && pixel[1] >= 250 && pixel[2] >= 250; }

bool Alike(const unsigned char* p, const unsigned char* q) {
  for (int c = 0; c < 3; ++c)
    if (std::abs(p[c] - q[c]) > kChannelTolerance) return false;
  return true;
}

// Whether `b` has a pixel like a's at (x, y) within one pixel of it.
bool HasAlikeNeighbour(const Picture& a, const Picture& b, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int nx = x + dx, ny = y + dy;
      if (nx >= 0 && ny >= 0 && nx < b.image.width && ny < b.image.height && Alike(a.image.At(x, y), b.image.At(nx, ny)))
        return true;
    }
  return false;
}

}  // namespace

long ClearlyDifferingPixelsBeyondOneEdgePixel(const Picture& a, const Picture& b) {
  if (a.image.width != b.image.width || a.image.height != b.image.height) return ClearlyDifferingPixels(a, b);
  long differing = 0;
  for (int y = 0; y < a.image.height; ++y)
    for (int x = 0; x < a.image.width; ++x)
      if (!Covered(a, x, y) && !Covered(b, x, y) && (!HasAlikeNeighbour(a, b, x, y) || !HasAlikeNeighbour(b, a, x, y)))
        ++differing;
  return differing;
}

long ClearlyDifferingPixels(const Picture& a, const Picture& b) {
  if (a.image.width != b.image.width || a.image.height != b.image.height)
    return static_cast<long>(std::max(a.image.width * a.image.height, b.image.width * b.image.height));
  long differing = 0;
  for (int y = 0; y < a.image.height; ++y) {
    for (int x = 0; x < a.image.width; ++x) {
      if (Covered(a, x, y) || Covered(b, x, y)) continue;
      const unsigned char* p = a.image.At(x, y);
      const unsigned char* q = b.image.At(x, y);
      for (int c = 0; c < 3; ++c) {
        if (std::abs(p[c] - q[c]) > kChannelTolerance) {
          ++differing;
          break;
        }
      }
    }
  }
  return differing;
}

long NonWhitePixels(const Picture& picture, const PixelRect& within) {
  const RgbImage& image = picture.image;
  long count = 0;
  for (int y = std::max(within.y, 0); y < std::min(within.y + within.height, image.height); ++y)
    for (int x = std::max(within.x, 0); x < std::min(within.x + within.width, image.width); ++x)
      if (!Covered(picture, x, y) && !White(image.At(x, y))) ++count;
  return count;
}

long NonWhitePixels(const RgbImage& image) {
  return NonWhitePixels(Picture{image, {}}, {0, 0, image.width, image.height});
}

Picture LowerLeft(const Picture& picture, int width, int height) {
  Picture part;
  const RgbImage& image = picture.image;
  if (width > image.width || height > image.height) return part;
  part.image.width = width;
  part.image.height = height;
  for (int y = image.height - height; y < image.height; ++y)
    part.image.rgb.insert(part.image.rgb.end(), image.At(0, y), image.At(0, y) + 3 * width);
  for (PixelRect rect : picture.covered) {
    rect.y -= image.height - height;
    part.covered.push_back(rect);
  }
  return part;
}
