// The program's icon as RGBA pixels, drawn from its vector artwork (resources/IconDrawing.h)
// at any size, for the build tools that write it in the desktop's formats and for the
// window icon.
#pragma once

#include <cstddef>
#include <vector>

#include "resources/IconDrawing.h"

struct Rgba {
  unsigned char r = 0, g = 0, b = 0, a = 0;
};
static_assert(sizeof(Rgba) == 4, "a row of pixels is written as it lies in memory");
inline bool operator==(const Rgba& a, const Rgba& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

struct Artwork {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;  // top row first, colours not premultiplied

  const Rgba& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// The drawing at `size` x `size` pixels with smooth edges: each pixel's opacity is the
// share of its area each layer covers, measured exactly across and in 16 rows per pixel
// down, and the layers are laid over each other in order.
Artwork RenderedIcon(const IconDrawing& drawing, int size);
