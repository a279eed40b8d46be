// A window's picture with the parts other windows covered when it was taken, and the
// measures the end-to-end tests compare pictures by.
#pragma once

#include <vector>

#include "scripts/tools/XScreenshot.h"

// Not the header: Xlib, which some includers take first, defines None, a name GoogleTest uses.
namespace testing {
class AssertionResult;
}

// A rectangle of pixels, in the coordinates of the picture it belongs to.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool Contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

struct Picture {
  RgbImage image;
  std::vector<PixelRect> covered;
};

// Pixels that differ clearly (by more than 24 in a channel), outside what either picture
// leaves covered; pictures of different sizes differ everywhere.
long ClearlyDifferingPixels(const Picture& a, const Picture& b);

// The same, but a pixel counts only where the other picture has no pixel like it within one
// pixel's distance either: two rasterisers that place edges a pixel apart agree.
long ClearlyDifferingPixelsBeyondOneEdgePixel(const Picture& a, const Picture& b);

// Pixels that are not white: of the whole image, or of a rectangle of the picture outside
// what it leaves covered.
long NonWhitePixels(const RgbImage& image);
long NonWhitePixels(const Picture& picture, const PixelRect& within);

// The lower-left `width` x `height` part of `picture` (with what it leaves covered there);
// empty when the picture is smaller. After a resize a program whose client area is smaller
// than its outer size shows this part of the picture drawn into the whole outer size.
Picture LowerLeft(const Picture& picture, int width, int height);

// The part of a picture at (x, y) of `width` x `height` (in its pixels, fractions allowed) as
// a picture of `toWidth` x `toHeight`: the pixel under the middle of each of its pixels;
// covered where any part of a pixel was.
Picture Resampled(const Picture& picture, double x, double y, double width, double height, int toWidth, int toHeight);
// A picture of device pixels as one of `width` x `height` logical (CSS) pixels.
Picture ReducedTo(const Picture& picture, int width, int height);

// Whether a picture is `reference` up to its edges: a picture drawn finer and reduced, or by
// another rasteriser, places some edges a pixel away (about a hundred pixels of the logo's
// outline); beyond one edge pixel, at most 60 pixels may differ.
testing::AssertionResult SameUpToEdges(const Picture& picture, const Picture& reference);

// Whether a picture of the logo on white was drawn at `ratio` device pixels per logical pixel
// rather than drawn at one and enlarged (see Picture.cpp).
testing::AssertionResult DrawnAtTheDevicesPixels(const RgbImage& image, int ratio);
